/*
 * Pins down the byte layout in which the social lists are stored, and how strictly data about
 * other players is read. Lists are written as binary and wrapped in base64; the tests unwrap them
 * to compare bytes, or pass them to the matching reader. Entries from JSON go through bounds on
 * text and numbers first, and the result must fit through the same writer and reader. The last
 * test settles which picture addresses may be fetched.
 */
#include "game/core/picture_download.h"
#include "game/social/peer_reading.h"
#include "game/social/social_list_blob.h"
#include "platform/base64.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Takes off the base64 so that layouts can be compared byte by byte.
std::string bytesOf(const std::string& stored) {
    return platform::base64Decode(stored).value();
}

TEST(SocialListBlob, StoresTheWritersWholeBufferButScoresExactly) {
    // An empty list still fills the first buffer of 64 bytes, all zero, so its count reads as 0.
    // Scores store the four count bytes and nothing more.
    EXPECT_EQ(bytesOf(writeChallengeTimes({})), std::string(64, '\0'));
    EXPECT_EQ(bytesOf(writeScores({})), std::string(4, '\0'));

    const std::string giftTime = bytesOf(writeGiftTimes({SocialData{.userId = 7, .giftTime = 300}}));
    ASSERT_EQ(giftTime.size(), 64u);
    // Low byte first: the count 1, the user id 7 in four bytes, then the time in eight, where 300
    // is 0x012c and so begins 2c 01. The explicit length of 16 is needed because the literal
    // contains zero bytes.
    EXPECT_EQ(giftTime.substr(0, 16), std::string("\x01\0\0\0\x07\0\0\0\x2c\x01\0\0\0\0\0\0", 16));
    // Base64 turns each started group of three bytes into four characters: 64 bytes make 22 groups
    // and so 88 characters.
    EXPECT_EQ(writeGiftTimes({SocialData{.userId = 7, .giftTime = 300}}).size(), 88u);

    // 4 + 5 * 12 bytes fill the first 64 exactly, so the buffer has grown to 96.
    const std::vector<ChallengeTimeHolder> five(5, ChallengeTimeHolder{.userId = 1, .challengeTime = 2});
    EXPECT_EQ(bytesOf(writeChallengeTimes(five)).size(), 96u);

    const std::string score = bytesOf(writeScores({ScoreInfo{.userId = 7, .winAmount = 50, .myWonMatches = 1}}));
    // Four bytes of count and 16 for the entry: 7, then 50 as 0x32, then 1, and four bytes that
    // stay zero.
    EXPECT_EQ(score, std::string("\x01\0\0\0\x07\0\0\0\x32\0\0\0\x01\0\0\0\0\0\0\0", 20));
}

TEST(SocialListBlob, ReadsBackWhatItWroteAndSurvivesDamage) {
    const SocialData asked{.userId = 42,
                           .playerName = "Asha ஆஷா",
                           .coins = 10,
                           .masterXpLevel = 3,
                           .playerUrl = "https://a/b",
                           .playerimagevalue = -1,
                           .countryFlag = 5,
                           .winnings = -50,
                           .totalWins = 1,
                           .totalLost = 2,
                           .friendAPIStatus = FRIEND_API_STATUS::ONLINE_ADDED,
                           .isSearchedData = true,
                           .notificationId = "token"};
    // The same entry is written twice and the second is checked. Its texts vary in length, so a
    // reader that stopped a byte off in the first would garble it.
    const std::vector<SocialData> read = readSearchedFriends(writeSearchedFriends({asked, asked}));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].playerName, asked.playerName);
    EXPECT_EQ(read[1].friendAPIStatus, FRIEND_API_STATUS::ONLINE_ADDED);
    EXPECT_EQ(read[1].notificationId, "token");
    EXPECT_TRUE(read[1].isSearchedData);

    const PlayerInfo info{.userId = 9,
                          .playerName = "B",
                          .giftId = GIFT_ITEM_TYPE::CHALLENGE,
                          .giftAutoId = 4,
                          .playerChallengeTime = 1'700'000'000,
                          .isReadAlready = true};
    const std::vector<PlayerInfo> infos = readPlayerInfos(writePlayerInfos({info}));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].playerChallengeTime, info.playerChallengeTime);
    // The flag is checked along with the wide time value, so both have to come back from the right
    // place in the entry.
    EXPECT_TRUE(infos[0].isReadAlready);

    EXPECT_TRUE(readSearchedFriends("").empty());
    EXPECT_TRUE(readChallengeTimes("not base64 !").empty());
    // A count that promises more than there is keeps what was there.
    EXPECT_EQ(
        readScores(platform::base64Encode(std::string("\x05\0\0\0\x07\0\0\0\x32\0\0\0\x01\0\0\0\0\0\0\0", 20))).size(),
        1u);
}

TEST(PeerReading, BoundsTextsAndChecksNumbers) {
    // Nearly every field breaks a bound, so that one entry shows how each is handled; only the id,
    // the level and the default picture are ordinary.
    const platform::Json entry = platform::Json::object({{"userId", 5},
                                                         {"playerName", std::string(5000, 'x')},
                                                         {"coins", -7},
                                                         {"countryFlag", 1'000'000},
                                                         {"masterXpLevel", 12},
                                                         {"playerimagevalue", 150},
                                                         {"player_default_image_value", 4},
                                                         {"PlayerUrl", std::string(5000, 'u')},
                                                         {"android_notificaion_id", std::string(5000, 't')}});
    const SocialData data = readFriendEntry(entry);
    // Three treatments: the name is cut to its bound, coins of -7 and a flag of 1,000,000 become
    // 0, and the picture value 150 gives way to the default 4. The overlong address is dropped
    // whole, since a shortened one would point elsewhere.
    EXPECT_EQ(data.playerName.size(), PeerBounds::nameCharacters);
    EXPECT_EQ(data.coins, 0);
    EXPECT_EQ(data.countryFlag, 0);
    EXPECT_EQ(data.masterXpLevel, 12);
    EXPECT_EQ(data.playerimagevalue, 4);
    EXPECT_TRUE(data.playerUrl.empty());
    EXPECT_LE(data.notificationId.size(), PeerBounds::tokenBytes);
    // Whatever was read can always be stored again.
    EXPECT_EQ(readSearchedFriends(writeSearchedFriends({data})).size(), 1u);

    // A value of -1 alone does not decide: with an address beside it the picture is a social one,
    // without it there is none.
    EXPECT_EQ(peerPicture(platform::Json(-1), {}, ""), PictureValue::noPicture);
    EXPECT_EQ(peerPicture(platform::Json(-1), {}, "https://x"), PictureValue::socialPicture);
    std::string emoji;
    for (int i = 0; i < 26; ++i)
        emoji += "😀";
    // The limit counts characters, not bytes: 24 of the 26 remain at four bytes each, 96 in all,
    // and none is split.
    EXPECT_EQ(peerName(platform::Json(emoji)), emoji.substr(0, 24 * 4));

    // A direction override, a space, a zero-width space and a bell leave nothing to show, so the
    // id takes the name's place. When visible letters remain, as in the next check, just the marks
    // around them go.
    const platform::Json blank = platform::Json::object({{"userId", 42}, {"playerName", "\u202E \u200B\a"}});
    EXPECT_EQ(readFriendEntry(blank).playerName, "42");
    EXPECT_EQ(readFriendEntry(platform::Json::object({{"userId", 7}, {"playerName", "\u202Elive\u202C"}})).playerName,
              "live");
    // The nested card says 42, but the fallback name comes from the sender's id on the outer
    // entry, 9.
    EXPECT_EQ(readInboxEntry(platform::Json::object({{"fromUserId", 9}, {"giftOtherInformation", blank}})).playerName,
              "9");
}

TEST(PictureDownload, FetchesOnlyHttps) {
    EXPECT_TRUE(isFetchablePictureAddress("https://pictures.example/a.png"));
    // A scheme with no host behind it is refused as well, and so are other schemes and an empty
    // text.
    for (const char* refused : {"http://pictures.example/a.png", "file:///etc/passwd", "https://", "", "ftp://x"})
        EXPECT_FALSE(isFetchablePictureAddress(refused)) << refused;
    // The scheme is right here, so it is the length of 2,010 characters that gets the address
    // refused.
    EXPECT_FALSE(isFetchablePictureAddress("https://x/" + std::string(2000, 'a')));
}

} // namespace
} // namespace game
