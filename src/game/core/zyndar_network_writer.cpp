/*
 * Encodes values into a record that does not mark their types, so a reader must ask for the same
 * types in the same order. Numbers end in writeLittleEndian, while text and blocks are copied to
 * the buffer unchanged. Overlong text throws, but an oversized block is only logged and leaves the
 * record as it was.
 */
#include "game/core/zyndar_network_writer.h"

#include "game/core/debug.h"
#include "platform/text.h"

#include <array>
#include <bit>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

// The limit is 65535, the largest count that a 16-bit length can hold, so a block of 65536 bytes
// is refused.
bool fitsInBlock(std::size_t count, std::string_view operation) {
    if (count <= std::numeric_limits<std::uint16_t>::max())
        return true;
    Debug::LogError("NetworkWriter {}: buffer is too large ({}) bytes. The maximum buffer size is 64K bytes.",
                    operation, count);
    return false;
}

} // namespace

void ZyndarNetworkWriter::writeLittleEndian(std::uint64_t value, std::size_t width) {
    std::array<std::uint8_t, sizeof value> bytes{};
    // Stores the lowest byte first: 0x1234 at width 2 becomes 0x34, 0x12.
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    m_Buffer.WriteBytes(std::span(bytes).first(width));
}

// Bit for bit: a replayed shot must end exactly where the recorded one did.
void ZyndarNetworkWriter::Write(float value) {
    Write(std::bit_cast<std::uint32_t>(value));
}

void ZyndarNetworkWriter::Write(double value) {
    Write(std::bit_cast<std::int64_t>(value));
}

void ZyndarNetworkWriter::Write(const glm::vec3& value) {
    Write(value.x);
    Write(value.y);
    Write(value.z);
}

void ZyndarNetworkWriter::Write(std::string_view text) {
    // Tested before the length is written, so a failed call leaves no stray prefix in the record.
    if (text.size() >= ZyndarNetBuffer::k_MaxStringLength)
        throw std::out_of_range(fmt::format("Serialize(string) too long: {}", platform::characterCount(text)));
    Write(static_cast<std::uint16_t>(text.size()));
    m_Buffer.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ZyndarNetworkWriter::Write(std::span<const std::uint8_t> bytes, std::size_t count) {
    if (!fitsInBlock(count, "Write"))
        return;
    // The span must really hold the bytes asked for, since first(count) has undefined behaviour
    // beyond its size.
    if (count > bytes.size())
        throw std::out_of_range(fmt::format("NetworkWriter Write: {} bytes asked of {}", count, bytes.size()));
    m_Buffer.WriteBytes(bytes.first(count));
}

void ZyndarNetworkWriter::WriteBytesFull(std::span<const std::uint8_t> bytes) {
    if (!fitsInBlock(bytes.size(), "WriteBytes"))
        return;
    // The cast picks the 16-bit overload, which matches the ReadUInt16 in the reader's
    // ReadBytesAndSize.
    Write(static_cast<std::uint16_t>(bytes.size()));
    m_Buffer.WriteBytes(bytes);
}

std::vector<std::uint8_t> ZyndarNetworkWriter::ToArray() const {
    // Takes the bytes up to the position only, so the spare capacity stays out of the copy.
    const auto written = m_Buffer.AsArraySegment();
    return {written.begin(), written.end()};
}

} // namespace game
