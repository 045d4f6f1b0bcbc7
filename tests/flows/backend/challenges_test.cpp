#include "flows/backend/backend_flow.h"

#include "game/events/challenges_handler.h"
#include "game/match/match_stakes.h"
#include "platform/compression.h"

// The challenge progress in the backend: uploaded as the stored document "ChallengeData", and restored from it.

namespace game {
namespace {

using ChallengeProgress = BackendFlow;

ChallengesHandler& levels() {
    return *ChallengesHandler::instance;
}

TEST_F(ChallengeProgress, IsUploadedAsItsStoredDocument) {
    startRegistered();
    levels().level(0)->noOfStar = 2;
    levels().level(0)->isPlayed = levels().level(1)->isUnlock = true;
    const int version = SaveLoad::savedGames.localVersion;
    levels().SaveData(true);
    drainQueue();
    EXPECT_EQ(SaveLoad::savedGames.localVersion, version + 1);
    const Json item = wire->sent(STORE_CHALLENGES_DATA).at(0).body["data"][0];
    EXPECT_EQ(item["key"], "ChallengeData");
    EXPECT_EQ(HttpRequestHandler::UnzipData(item["data"].asString()), levels().GetChallengesDataString());
}

TEST_F(ChallengeProgress, AFirstLossGoesUpWithItsXp) {
    startRegistered();
    const int xp = economy().MasterXp;
    levels().keepResult(0, {.won = false});
    drainQueue();
    ASSERT_EQ(economy().MasterXp, xp + MatchStakes::loseXpForChallengeGamePlay);
    EXPECT_EQ(serverProfile(userId())["masterXp"].asInt(), economy().MasterXp) << "no coin change carries it";
}

/// The upload of a document as it travels.
Json uploadOf(const std::string& document) {
    const std::string data = HttpRequestHandler::ZipData(document);
    return Json::array({Json::object(
        {{"key", "ChallengeData"}, {"data", data}, {"checksum", std::to_string(platform::crc32(data))}})});
}

TEST_F(ChallengeProgress, IsRestoredFromANewerServerCopyWithItsStarsBounded) {
    startRegistered();
    const std::string document = R"({"boardUnlockedCounter":3,"ChallengeData":[)"
                                 R"({"noOfStar":3,"isUnlock":true,"isPlayed":true,"hasTakenCrown":true},)"
                                 R"({"noOfStar":12,"isUnlock":true,"isPlayed":true},)"
                                 R"({"noOfStar":0,"isUnlock":true,"isPlayed":false}]})";
    const Json items = uploadOf(document);
    int serverVersion = 0;
    while (serverVersion <= SaveLoad::savedGames.localVersion)
        serverVersion = askBackend(ALL_STORE_DATA_API, {{"userId", userId()}, {"data", items}})["Data"]["GlobalVersion"]
                            .toInt()
                            .value();
    perform(WELCOME_API);

    EXPECT_EQ(levels().level(0)->noOfStar, 3);
    EXPECT_TRUE(levels().level(0)->hasTakenCrown);
    EXPECT_EQ(levels().level(1)->noOfStar, 3);
    EXPECT_TRUE(levels().level(2)->isUnlock);
    EXPECT_FALSE(levels().level(3)->isUnlock);
    EXPECT_EQ(ChallengesHandler::boardUnlockedCounter, 3);
}

// The server then holds the other device's progress beside this one's documents; the reply to this one's upload must
// not pass for the server's copy being all its own.
TEST_F(ChallengeProgress, ThatAnotherDeviceUploadedJustBeforeThisOnesUploadReachesItAtTheNextWelcome) {
    startRegistered();
    askBackend(STORE_CHALLENGES_DATA,
               {{"userId", userId()},
                {"data", uploadOf(R"({"boardUnlockedCounter":0,"ChallengeData":[{"noOfStar":3,"isUnlock":true}]})")}});
    // As a reset does, which sends the strikers, pucks, boards and season.
    perform(ALL_STORE_DATA_API);
    perform(WELCOME_API);
    EXPECT_EQ(levels().level(0)->noOfStar, 3);
}

} // namespace
} // namespace game
