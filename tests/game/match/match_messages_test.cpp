#include "game/match/match_messages.h"

#include "platform/compression.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using namespace std::string_literals;

std::string inflated(const std::vector<std::uint8_t>& message) {
    return platform::decompress(std::string(message.begin(), message.end()), platform::Compression::RawDeflate).value();
}

std::vector<std::uint8_t> deflated(const std::string& record) {
    const std::string packed = platform::compress(record, platform::Compression::RawDeflate);
    return {packed.begin(), packed.end()};
}

TEST(MatchMessages, KeepTheLayoutsThatPeersExpect) {
    const std::vector<ScoreHelperNew> scores{{3, PieceColor::RED_PIECE_ID}};
    EXPECT_EQ(inflated(writeScoreList(scores)), "\1\0\0\0\3\2"s);
    EXPECT_EQ(readScoreList(writeScoreList(scores)), scores);

    EXPECT_EQ(inflated(writeAim({.angle = 1, .distance = 2, .released = true})), "\0\0\x80\x3f\0\0\0\x40\0\1"s);

    const SyncTimerRequest request{1, 7, 2.0, 1.0f, {0}};
    EXPECT_EQ(inflated(writeTurnRequest(request)), "\0\0\0\0\0\0\0\x40\0\0\x80\x3f\1\0\0\0\7\0\0\0\1\0\0"s);
    EXPECT_EQ(readTurnRequest(writeTurnRequest(request)).value().onlyTurnSyncCounter, 7);
}

TEST(MatchMessages, RefuseDamagedRecords) {
    EXPECT_FALSE(readScoreList(deflated("\2\0\0\0\3\2"s)));
    EXPECT_FALSE(readAim(std::vector<std::uint8_t>{0xff, 0xff}));
    EXPECT_FALSE(readAim(writeAim({.angle = std::numeric_limits<float>::quiet_NaN()})));
    EXPECT_FALSE(readTurnRequest(writeTurnRequest({.networkTime = std::numeric_limits<double>::infinity()})));
}

} // namespace
} // namespace game
