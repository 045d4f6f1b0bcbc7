#include "flows/backend/backend_flow.h"

#include "game/events/challenges_handler.h"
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

TEST_F(ChallengeProgress, IsRestoredFromANewerServerCopyWithItsStarsBounded) {
    startRegistered();
    const std::string document = R"({"boardUnlockedCounter":3,"ChallengeData":[)"
                                 R"({"noOfStar":3,"isUnlock":true,"isPlayed":true,"hasTakenCrown":true},)"
                                 R"({"noOfStar":12,"isUnlock":true,"isPlayed":true},)"
                                 R"({"noOfStar":0,"isUnlock":true,"isPlayed":false}]})";
    const std::string data = HttpRequestHandler::ZipData(document);
    const Json items = Json::array({Json::object(
        {{"key", "ChallengeData"}, {"data", data}, {"checksum", std::to_string(platform::crc32(data))}})});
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

} // namespace
} // namespace game
