/*
 * Pins the uncompressed bytes of the match payloads, reads two of them back, and feeds the readers
 * records they must refuse. The helpers below add or strip the raw deflate layer.
 */
#include "game/match/match_messages.h"

#include "platform/compression.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using namespace std::string_literals;

// Layouts are compared after inflating, so they do not depend on how the compressor packs them.
std::string inflated(const std::vector<std::uint8_t>& message) {
    return platform::decompress(std::string(message.begin(), message.end()), platform::Compression::RawDeflate).value();
}

std::vector<std::uint8_t> deflated(const std::string& record) {
    const std::string packed = platform::compress(record, platform::Compression::RawDeflate);
    return {packed.begin(), packed.end()};
}

TEST(MatchMessages, KeepTheLayoutsThatPeersExpect) {
    const std::vector<ScoreHelperNew> scores{{3, PieceColor::RED_PIECE_ID}};
    // A four-byte little-endian count of 1 comes first, then one byte for the 3 and one for the
    // colour.
    EXPECT_EQ(inflated(ScoreHelpersPayload::write(scores)), "\1\0\0\0\3\2"s);
    EXPECT_EQ(ScoreHelpersPayload::read(ScoreHelpersPayload::write(scores)), scores);

    EXPECT_EQ(inflated(StrikerStretchPayload::write({.angle = 1, .distance = 2, .released = true})),
              "\0\0\x80\x3f\0\0\0\x40\0\1"s);

    const SyncTimerRequest request{1, 7, 2.0, 1.0f, {0}};
    // The double 2.0 leads, followed by the float 1.0 and the integers 1 and 7.
    EXPECT_EQ(inflated(TurnRequestPayload::write(request)), "\0\0\0\0\0\0\0\x40\0\0\x80\x3f\1\0\0\0\7\0\0\0\1\0\0"s);
    EXPECT_EQ(TurnRequestPayload::read(TurnRequestPayload::write(request)).value().onlyTurnSyncCounter, 7);
}

TEST(MatchMessages, RefuseDamagedRecords) {
    // The count promises two entries, but the bytes hold one.
    EXPECT_FALSE(ScoreHelpersPayload::read(deflated("\2\0\0\0\3\2"s)));
    EXPECT_FALSE(StrikerStretchPayload::read(std::vector<std::uint8_t>{0xff, 0xff}));
    EXPECT_FALSE(
        StrikerStretchPayload::read(StrikerStretchPayload::write({.angle = std::numeric_limits<float>::quiet_NaN()})));
    EXPECT_FALSE(
        TurnRequestPayload::read(TurnRequestPayload::write({.networkTime = std::numeric_limits<double>::infinity()})));
}

} // namespace
} // namespace game
