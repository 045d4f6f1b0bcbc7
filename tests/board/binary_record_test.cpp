/*
 * Pins the byte format shared by the network writer and reader. One byte table serves both
 * directions: the writer must produce it and the reader must take it apart in the same order, so
 * the two cannot drift together unnoticed. The other tests cover buffer growth, length limits and
 * malformed input.
 */
#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"

#include <gtest/gtest.h>

#include <bit>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Numbers are little-endian, and strings and sized blocks begin with a 16-bit count of bytes, not
// characters: "aé" counts 3, as é takes two bytes in UTF-8.
const Bytes everyField{
    0xAB, 0x01,                                                             // a byte, true
    0xFE, 0xFF, 0xFF, 0xFF,                                                 // -2
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,                         // 64 bits
    0x01, 0x00, 0xC0, 0x7F,                                                 // a NaN with a payload
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,                         // 1.5
    0x03, 0x00, 0x61, 0xC3, 0xA9,                                           // "aé"
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x3F, // (1, -2, 0.5)
    0x02, 0x00, 0x09, 0x08,                                                 // a block with its length
    0x09,                                                                   // a block without
};

TEST(BinaryRecord, IsWrittenAsFixedBytes) {
    ZyndarNetworkWriter writer;
    writer.Write(std::uint8_t{0xAB});
    writer.Write(true);
    writer.Write(-2);
    writer.Write(std::int64_t{0x0102030405060708});
    writer.Write(std::bit_cast<float>(0x7FC00001));
    writer.Write(1.5);
    writer.Write("aé");
    writer.Write(glm::vec3(1, -2, 0.5f));
    writer.WriteBytesFull(Bytes{9, 8});
    // Writes the first byte alone, with no length before it.
    writer.Write(Bytes{9, 8}, 1);
    EXPECT_EQ(writer.ToArray(), everyField);
}

TEST(BinaryRecord, IsReadFromFixedBytes) {
    ZyndarNetworkReader reader(everyField);
    EXPECT_EQ(reader.ReadByte(), 0xAB);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadInt32(), -2);
    EXPECT_EQ(reader.ReadInt64(), 0x0102030405060708);
    // Compared as bits, because a NaN equals nothing, itself included, and its payload must
    // survive.
    EXPECT_EQ(std::bit_cast<int>(reader.ReadSingle()), 0x7FC00001);
    EXPECT_EQ(reader.ReadDouble(), 1.5);
    EXPECT_EQ(reader.ReadString(), "aé");
    EXPECT_EQ(reader.ReadVector3(), glm::vec3(1, -2, 0.5f));
    EXPECT_EQ(reader.ReadBytesAndSize(), (Bytes{9, 8}));
    // Reads the final 0x09, which leaves the reader at its end for the next check.
    EXPECT_FALSE(reader.ReadBoolean()) << "only 1 is true";
    EXPECT_THROW(reader.ReadByte(), std::out_of_range);
}

TEST(BinaryRecord, TheUntrimmedArrayGrowsByHalvesAndKeepsASpareByte) {
    // The capacity starts at 64 and grows by half, rounded down, until it exceeds what is written.
    // 63 bytes still fit, 64 need 96, and 729 pass through 96, 144, 216, 324, 486 and 729 to reach
    // 1093.
    for (const auto [written, capacity] : {std::pair{5u, 64u}, {63, 64}, {64, 96}, {96, 144}, {729, 1093}}) {
        ZyndarNetworkWriter writer;
        writer.Write(Bytes(written, 1), written);
        EXPECT_EQ(writer.AsArray().size(), capacity);
        EXPECT_EQ(writer.AsArray().back(), 0);
    }
}

TEST(BinaryRecord, RefusesWhatIsTooLong) {
    ZyndarNetworkWriter writer;
    // One more than a 16-bit length can tell. The block is dropped silently while the string
    // throws, and the empty array below shows that neither left a partial record.
    writer.WriteBytesFull(Bytes(65536));
    EXPECT_THROW(writer.Write(std::string(32768, 'a')), std::out_of_range);
    EXPECT_TRUE(writer.ToArray().empty());
    writer.Write(std::string(32767, 'a'));
    EXPECT_EQ(ZyndarNetworkReader(writer.ToArray()).ReadString().size(), 32767u);
}

TEST(BinaryRecord, SurvivesHostileBytes) {
    EXPECT_THROW(ZyndarNetworkReader(Bytes{0x05, 0x00, 'a'}).ReadString(), std::out_of_range);
    // The first two bytes claim 0x8080 = 32896, above the limit of 32767, so it is refused
    // although enough bytes follow.
    EXPECT_THROW(ZyndarNetworkReader(Bytes(40000, 0x80)).ReadString(), std::out_of_range);
    EXPECT_THROW(ZyndarNetworkReader(Bytes{1}).ReadBytes(-1), std::out_of_range);
    EXPECT_EQ(ZyndarNetworkReader(Bytes{0x03, 0x00, 'a', 0xC3, 'b'}).ReadString(), "a\uFFFDb");

    // Skipping past the end does not throw by itself; the next read does, even one of zero bytes.
    ZyndarNetworkReader skippedTooFar(Bytes{1, 2});
    skippedTooFar.Skip(3);
    EXPECT_THROW(skippedTooFar.ReadBytes(0), std::out_of_range);
}

} // namespace
} // namespace game
