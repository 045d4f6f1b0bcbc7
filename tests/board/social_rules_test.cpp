/*
 * Checks the limits on gifts and invite links, and the stored form of the social lists. Gifts
 * outside their range must pay nothing, and a link must yield a card only if its size and content
 * are acceptable. For the searched friends the bytes are built by hand, which fixes the order of
 * the fields. The other lists are written and read back, which shows only that both directions
 * agree.
 */
#include "game/core/zyndar_network_writer.h"
#include "game/social/rules/social_bounds.h"
#include "game/social/social_list_blob.h"
#include "platform/base64.h"
#include "platform/compression.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// An amount beyond the bound is refused, not cut down: 501 coins pay 0, not 500. The bound depends
// on the kind, so 500 is paid in coins but not in diamonds.
TEST(GiftBounds, PaysOnlyFromOneToWhatTheScreenOffers) {
    using social_rules::giftPayout;
    struct Case {
        GIFT_ITEM_TYPE kind;
        int amount;
        int paid;
    };
    for (const Case& c :
         {Case{GIFT_ITEM_TYPE::COINS, 1, 1}, Case{GIFT_ITEM_TYPE::COINS, 500, 500}, Case{GIFT_ITEM_TYPE::COINS, 501, 0},
          Case{GIFT_ITEM_TYPE::COINS, 0, 0}, Case{GIFT_ITEM_TYPE::COINS, -5, 0},
          Case{GIFT_ITEM_TYPE::COINS, 1'000'000, 0}, Case{GIFT_ITEM_TYPE::DIAMONDS, 1, 1},
          Case{GIFT_ITEM_TYPE::DIAMONDS, 50, 50}, Case{GIFT_ITEM_TYPE::DIAMONDS, 51, 0},
          Case{GIFT_ITEM_TYPE::DIAMONDS, 500, 0}, Case{GIFT_ITEM_TYPE::DIAMONDS, 0, 0}})
        EXPECT_EQ(giftPayout(c.kind, c.amount), c.paid) << int(c.kind) << ": " << c.amount;
}

// Packs a card as the reader expects it: zlib first, then base64, then as the InvitedBy value with
// another parameter behind it. Without padding the trailing equals signs are dropped, and the
// reader has to manage without them.
std::string inviteLink(const std::string& card, bool padded = true) {
    std::string payload = platform::base64Encode(platform::compress(card, platform::Compression::Zlib));
    if (!padded)
        while (!payload.empty() && payload.back() == '=')
            payload.pop_back();
    return "https://links.example/?link=https://links.example/invite?InvitedBy=" + payload + "&DevId=App_Invite";
}

TEST(InviteCard, ReadsACardWithinItsBoundsAndNothingElse) {
    using social_rules::readInviteCard;
    const std::string card = R"({"Type":"App_Invite","UserId":42})";
    ASSERT_TRUE(readInviteCard(inviteLink(card)));
    EXPECT_EQ((*readInviteCard(inviteLink(card)))["UserId"].asInt(), 42);
    EXPECT_TRUE(readInviteCard(inviteLink(card, false)));

    // A card of 16 KiB inflated is read; one byte more is not, however small it travels.
    const std::string frame = R"({"Type":"App_Invite","Pad":""})";
    const std::string atMost(social_rules::mostInviteCardBytes - frame.size(), 'x');
    EXPECT_TRUE(readInviteCard(inviteLink(R"({"Type":"App_Invite","Pad":")" + atMost + "\"}")));
    // A run of one letter compresses to very little, so the length of the link says nothing about
    // this card. Only the inflated size can refuse it.
    EXPECT_FALSE(readInviteCard(inviteLink(R"({"Type":"App_Invite","Pad":")" + atMost + "x\"}")));

    // The four refusals differ: JSON that is not an object, text that is not JSON, a link without
    // the parameter, and a payload outside the base64 alphabet.
    EXPECT_FALSE(readInviteCard(inviteLink("[1,2]")));
    EXPECT_FALSE(readInviteCard(inviteLink("not json")));
    EXPECT_FALSE(readInviteCard("https://links.example/invite"));
    EXPECT_FALSE(readInviteCard("https://links.example/invite?InvitedBy=!!!"));
    std::string tooLong = inviteLink(card);
    // The letters land behind the last parameter and leave the payload as it was, so the length of
    // the link is the reason for the refusal.
    tooLong.append(social_rules::mostLinkBytes, 'x');
    EXPECT_FALSE(readInviteCard(tooLong));
}

// Turns the writer's bytes into the base64 text in which the lists are stored. The bytes stay in a
// local because the view does not own them.
std::string stored(ZyndarNetworkWriter& writer) {
    const std::vector<std::uint8_t> bytes = writer.AsArray();
    return platform::base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Every field differs from every other, so that two read in the wrong order cannot come out right.
TEST(StoredFriendList, KeepsItsFieldsInTheirStoredOrder) {
    const SocialData asked{.userId = 42,
                           .playerName = "Asha ஆஷா",
                           .coins = 11,
                           .masterXpLevel = 12,
                           .playerUrl = "https://a/b",
                           .playerimagevalue = 13,
                           .countryFlag = 14,
                           .winnings = -15,
                           .totalWins = 16,
                           .totalLost = 17,
                           .friendAPIStatus = FRIEND_API_STATUS::ONLINE_ADDED,
                           .isSearchedData = true,
                           .notificationId = "token"};
    ZyndarNetworkWriter writer;
    // The list starts with its number of entries. The explicit types matter, since they select the
    // overload and with it the width that is written.
    writer.Write(std::int32_t{1});
    writer.Write(std::int32_t{42});
    // Wrapped in a view because a bare literal is a pointer, which converts to bool more readily
    // than to a class. The Tamil letters take three bytes each in UTF-8, so a length counted in
    // letters would not fit.
    writer.Write(std::string_view("Asha ஆஷா"));
    writer.Write(std::int32_t{11});
    writer.Write(std::int32_t{12});
    writer.Write(std::string_view("https://a/b"));
    writer.Write(std::int32_t{13});
    writer.Write(std::int32_t{14});
    // This is the friend status. It is stored ahead of the winnings, although the struct declares
    // it after the wins and losses.
    writer.Write(std::int32_t{1});
    writer.Write(std::int32_t{-15});
    writer.Write(std::int32_t{16});
    writer.Write(std::int32_t{17});
    writer.Write(true);
    writer.Write(std::string_view("token"));
    const std::string layout = stored(writer);
    EXPECT_EQ(writeSearchedFriends({asked}), layout);

    // Reads the text built by hand, not the writer's output, so a mistake shared by writer and
    // reader cannot cancel itself out.
    const std::vector<SocialData> read = readSearchedFriends(layout);
    ASSERT_EQ(read.size(), 1u);
    const SocialData& got = read[0];
    EXPECT_EQ(got.userId, 42);
    EXPECT_EQ(got.playerName, asked.playerName);
    EXPECT_EQ(got.coins, 11);
    EXPECT_EQ(got.masterXpLevel, 12);
    EXPECT_EQ(got.playerUrl, asked.playerUrl);
    EXPECT_EQ(got.playerimagevalue, 13);
    EXPECT_EQ(got.countryFlag, 14);
    EXPECT_EQ(got.friendAPIStatus, FRIEND_API_STATUS::ONLINE_ADDED);
    EXPECT_EQ(got.winnings, -15);
    EXPECT_EQ(got.totalWins, 16);
    EXPECT_EQ(got.totalLost, 17);
    EXPECT_TRUE(got.isSearchedData);
    EXPECT_EQ(got.notificationId, "token");
}

TEST(StoredFriendList, TheOtherListsReadBackEveryField) {
    // The challenge time does not fit in 32 bits, so a narrower field would lose part of it. The
    // same goes for the times of the lists below.
    const PlayerInfo info{.userId = 9,
                          .playerName = "B",
                          .playerUrl = "https://c",
                          .giftId = GIFT_ITEM_TYPE::CHALLENGE,
                          .giftAutoId = 4,
                          .playerimagevalue = 5,
                          .playerXPLvl = 6,
                          .playerChallengeTime = 1'700'000'000'123,
                          .isReadAlready = true,
                          .notifyId = "n"};
    const std::vector<PlayerInfo> infos = readPlayerInfos(writePlayerInfos({info}));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].userId, 9);
    EXPECT_EQ(infos[0].playerName, "B");
    EXPECT_EQ(infos[0].playerUrl, "https://c");
    EXPECT_EQ(infos[0].giftId, GIFT_ITEM_TYPE::CHALLENGE);
    EXPECT_EQ(infos[0].giftAutoId, 4);
    EXPECT_EQ(infos[0].playerimagevalue, 5);
    EXPECT_EQ(infos[0].playerXPLvl, 6);
    EXPECT_EQ(infos[0].playerChallengeTime, info.playerChallengeTime);
    EXPECT_TRUE(infos[0].isReadAlready);
    EXPECT_EQ(infos[0].notifyId, "n");

    // The second entry is read properly only if the first was consumed to its exact end.
    const std::vector<ChallengeTimeHolder> sent =
        readChallengeTimes(writeChallengeTimes({{.userId = 3, .challengeTime = 5'000'000'000}, {.userId = 4}}));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].userId, 3);
    EXPECT_EQ(sent[0].challengeTime, 5'000'000'000);
    EXPECT_EQ(sent[1].userId, 4);

    const std::vector<SocialData> gifts = readGiftTimes(writeGiftTimes({{.userId = 7, .giftTime = 6'000'000'000}}));
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].userId, 7);
    EXPECT_EQ(gifts[0].giftTime, 6'000'000'000);

    const std::vector<ScoreInfo> scores =
        readScores(writeScores({{.userId = 1, .winAmount = 2, .myWonMatches = 3, .myLostMatches = 4}}));
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].userId, 1);
    EXPECT_EQ(scores[0].winAmount, 2);
    EXPECT_EQ(scores[0].myWonMatches, 3);
    EXPECT_EQ(scores[0].myLostMatches, 4);
}

} // namespace
} // namespace game
