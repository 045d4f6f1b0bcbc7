/*
 * Writes the records that players exchange, then reads them back whole, cut short, altered or with
 * values out of range. The player card tests pass a PlayerCardRecord inside a StrikerData through
 * toArguments and fromArguments. The payload tests share expectRobust for round trips and damage,
 * and a separate test covers well-formed payloads whose values must be refused. The first-turn
 * test needs no bytes and compares two cards directly.
 */
#include "game/core/peer_record.h"
#include "game/match/player_card.h"
#include "game/online/reconnect_snapshot.h"
#include "game/online/resync_payloads.h"
#include "platform/compression.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace game;
using platform::RoomValue;
using platform::RoomValues;
using Bytes = std::vector<std::uint8_t>;

class PlayerCard : public testing::Test {
protected:
    // Writes the record into the card anew on each call, so a test changes record or card first
    // and then calls this. A test that damages additionalData itself has to call fromArguments
    // directly, or the damage would be overwritten.
    std::optional<StrikerData> received(int ownSeason = 0) {
        card.additionalData = record.write();
        return StrikerData::fromArguments(card.toArguments(), ownSeason);
    }

    platform::Random random;
    platform::Provide<platform::Random> provided{random};
    PlayerCardRecord record{.picture = 3,
                            .trophies = 0x55,
                            .shields = 0x66,
                            .frame = 101,
                            .strikerSkin = 2,
                            .imageValue = 102,
                            .localFrame = 1,
                            .newerLayer = true};
    StrikerData card;
};

TEST_F(PlayerCard, TheRecordKeepsItsLayout) {
    const Bytes bytes = record.write();
    ASSERT_EQ(bytes.size(), 144u);
    // Fields get different values, such as 0x55 and 0x66, so that two swapped fields would show.
    for (auto [offset, value] : {std::pair{0, 4},
                                 {63, 3},
                                 {67, 9},
                                 {68, 0x55},
                                 {76, 0x66},
                                 {93, 101},
                                 {105, 102},
                                 {111, 1},
                                 {116, 1},
                                 {117, 0}})
        EXPECT_EQ(bytes[offset], value) << offset;
}

TEST_F(PlayerCard, SeasonItemsShowOnlyInTheSameSeasonAndOldRecordsKeepDefaults) {
    const auto looks = [](const StrikerData& read) {
        return std::tuple(read.playerImageValue, read.playerFrame, read.strikerSkinValue, read.newLogicMultilayer);
    };
    EXPECT_EQ(looks(*received(0)), std::tuple(102, 101, 2, true));
    // In another season the image 102 gives way to the picture 3, the frame 101 to the local frame
    // 1, and the skin to -1, while the layer flag stays.
    EXPECT_EQ(looks(*received(1)), std::tuple(3, 1, -1, true));
    // The record still sets its newer fields, but under this version the reader leaves them at
    // defaults; the shields are still read.
    record.recordVersion = PlayerCardRecord::WithShields;
    EXPECT_EQ(looks(*received(0)), std::tuple(3, 0, -1, false));
    EXPECT_EQ(received(0)->opponentShield, 0x66);
}

TEST_F(PlayerCard, AbsurdValuesFallBackAndBrokenCardsAreDropped) {
    // A single absurd value costs only itself: the id is emptied, the name cut from 5000
    // characters to 32, the game type replaced and the rotation set to 0.
    card.fbId = "file:///etc/passwd";
    card.playerName = std::string(5000, 'x');
    card.gameType = PlayType::CHALLANGES_TYPE;
    record.rotation = NAN;
    const StrikerData tamed = *received();
    EXPECT_EQ(tamed.fbId, "");
    EXPECT_EQ(tamed.playerName.size(), 32u);
    EXPECT_EQ(tamed.gameType, PlayType::POOL_TYPE);
    EXPECT_EQ(tamed.newRandomRotation, 0);

    RoomValues wrongType = card.toArguments();
    wrongType[1] = std::int64_t{1};
    EXPECT_FALSE(StrikerData::fromArguments(wrongType, 0));
    // A record cut from 144 bytes to 116 loses the whole card, but with 5 bytes the card is still
    // read and merely has no record.
    card.additionalData.resize(116);
    EXPECT_FALSE(StrikerData::fromArguments(card.toArguments(), 0));
    card.additionalData.resize(5);
    EXPECT_FALSE(StrikerData::fromArguments(card.toArguments(), 0)->record);
}

TEST(FirstTurn, GoesToWhoeverIsOwedIt) {
    const auto player = [](bool wishes, int counter) {
        StrikerData card;
        card.alternateTurnEnable = true;
        card.iNeedFirstTurn = wishes;
        card.sameTurnCounter = counter;
        return card;
    };
    // Without wishes the lower counter opens, 0 before 2; when both wish, the higher does, 2
    // before 1. Each pair is asked both ways round, because two players who both claimed the turn,
    // or both declined it, would disagree.
    for (const auto& [opener, other] : {std::pair{player(true, 0), player(false, 3)},
                                        {player(false, 0), player(false, 2)},
                                        {player(true, 2), player(true, 1)}}) {
        EXPECT_TRUE(takesFirstTurnFrom(opener, other));
        EXPECT_FALSE(takesFirstTurnFrom(other, opener));
    }
    EXPECT_FALSE(takesFirstTurnFrom(player(true, 1), player(false, 1)));
}

/// A payload reads back as written, no shorter form of it reads at all, and no damage to it throws.
template <class Payload>
void expectRobust(const Payload& payload) {
    const Bytes packed = payload.write();
    EXPECT_EQ(Payload::read(packed), payload);

    constexpr auto format = platform::Compression::RawDeflate;
    // Compresses the altered bytes again, so that the damage gets past the decompressor and
    // reaches the code that reads the fields.
    const auto readPlain = [&](const std::string& plain) {
        const std::string again = platform::compress(plain, format);
        return Payload::read(Bytes(again.begin(), again.end()));
    };
    const std::string plain = *platform::decompress(std::string(packed.begin(), packed.end()), format);
    for (std::size_t size = 0; size < plain.size(); ++size)
        EXPECT_FALSE(readPlain(plain.substr(0, size))) << size;
    for (std::size_t index = 0; index < plain.size(); ++index) {
        for (char value : {'\x08', '\x7f', '\xff'})
            readPlain(std::string(plain).replace(index, 1, 1, value));
    }
    // Four mebibytes of zeros pack into a few kilobytes, so the reader needs a limit on the
    // inflated size and not just on what arrives.
    EXPECT_FALSE(readPlain(plain + std::string(4 << 20, 0))) << "inflates without bound";
}

TEST(PeerRecords, SurviveTruncationDamageAndBombs) {
    // Mixes nine kinds of value, so the round trip covers the encoding of each.
    const RoomValues content{std::uint8_t{1}, "a", 2, 3.0f, Bytes{4}, std::int64_t{5}, 6.0, true, glm::vec3(7)};
    expectRobust(ReconnectSnapshot{.writerConnected = true,
                                   .timeLeft = 12,
                                   .serverTime = 5,
                                   .sent = {{12, "shot", content, MsgData::ALL, 7, "shot_#_1_7"}}});
    expectRobust(StateReplyPayload{.requestingUserId = 3, .connectionStates = {0, 1, 2, 3}, .timer = 4});
    expectRobust(TwoPlayerSyncPayload{.lastShot = {1, 2, 3}, .shootSyncCounter = 4, .whichUserHasTurn = 1});
}

TEST(PeerRecords, RefuseWhatNoMatchProduces) {
    RoomValues nested;
    // Each pass wraps the previous list in a new one, 50 levels deep. Writing accepts that depth,
    // so the refusal has to come from the reader.
    for (int depth = 0; depth < 50; ++depth)
        nested = RoomValues{RoomValue(nested)};
    EXPECT_FALSE(ReconnectSnapshot::read(ReconnectSnapshot{.sent = {{.data = nested}}}.write()));
    EXPECT_FALSE(ReconnectSnapshot::read(ReconnectSnapshot{.strikerPosition = glm::vec3(NAN)}.write()));
    // These values lie beyond ones accepted above: user 4 after 3, state 9 after 3, and turn 2
    // after 1.
    EXPECT_FALSE(StateReplyPayload::read(StateReplyPayload{.requestingUserId = 4}.write()));
    EXPECT_FALSE(StateReplyPayload::read(StateReplyPayload{.connectionStates = {9}}.write()));
    EXPECT_FALSE(TwoPlayerSyncPayload::read(TwoPlayerSyncPayload{.whichUserHasTurn = 2}.write()));
}

} // namespace
