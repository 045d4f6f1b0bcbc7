// Uploads that do not reach the server: each is owed until it has, across a restart too, or until a merge with the
// server's copy carries what it did.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/items/striker_store_data.h"
#include "platform/compression.h"
#include "services/facebook_stand_in.h"

namespace game {
namespace {

constexpr std::int64_t upgradeCost = 200;
/// The first profile of a new database.
constexpr int firstUser = 101;

class OwedUploads : public BackendFlow {
protected:
    Json serverStrikers() { return serverDocument(firstUser, "StrikerData")["Strikers"]; }

    /// What the server keeps of the first striker, and the coins.
    std::pair<int, std::int64_t> onServer() {
        return {serverStrikers()[0]["level"].asInt(-1), serverProfile(firstUser)["coins"].asLong()};
    }

    /// As a player who has logged in, whose later starts ask for the welcome.
    void startRegisteredAsFirst() {
        startRegistered();
        ASSERT_EQ(userId(), firstUser);
        app::enterMenu(*this);
    }

    /// An upgrade uploads the strikers alone.
    std::int64_t upgradesSent() const {
        return std::ranges::count_if(wire->sent(STRIKER_STORE_DATA_API), [](const Wiretap::Sent& sent) {
            const Json::Array& items = sent.body["data"].items();
            return items.size() == 1 && items.front()["key"].asString() == "StrikerData";
        });
    }

    static constexpr std::pair<int, std::int64_t> upgraded{1, Game::defaultCoins - upgradeCost};
    static constexpr std::pair<int, std::int64_t> asBefore{0, Game::defaultCoins};
};

TEST_F(OwedUploads, AnUpgradeMadeWithoutNetworkReachesTheServerOnceItAnswersAgain) {
    struct Case {
        const char* once;
        std::function<void()> answers;
    };
    for (const Case& again : {Case{"another request is answered", [&] { queue(GET_TIME_COUNTRY); }},
                              Case{"a while has passed", [&] { wait(31); }}}) {
        SCOPED_TRACE(again.once);
        inLaunch({}, [&] {
            startRegisteredAsFirst();
            setNetwork(false);
            upgradeFirstStriker();
            setNetwork(true);
            wait(1);
            drainQueue();
            EXPECT_EQ(onServer(), asBefore) << "nothing has been asked of the services since";
            again.answers();
            drainQueue();
            EXPECT_EQ(onServer(), upgraded);
        });
        std::filesystem::remove_all(dataFolder());
    }
}

TEST_F(OwedUploads, AnUpgradeThatNeverLeftTheDeviceGoesAfterTheNextStartsWelcome) {
    killedLaunch({}, [&] {
        startRegisteredAsFirst();
        setNetwork(false);
        upgradeFirstStriker();
    });
    start();
    drainQueue();
    EXPECT_EQ(onServer(), upgraded);
}

// Leaving the items screen sends the striker chosen there, in a frame that writes nothing else down: the owed upload is
// all that keeps it for the next start.
TEST_F(OwedUploads, AChoiceSentAsTheItemsScreenClosesGoesAfterAKillInFlight) {
    constexpr int chosen = 3;
    killedLaunch({}, [&] {
        startRegisteredAsFirst();
        StrikerStoreData::instance->striker(chosen).isLockStriker = false;
        StrikerStoreData::instance->SaveDataStriker(false);
        waitForControl("ItemsTab");
        tap("ItemsTab");
        waitForControl(fmt::format("Striker{}", chosen));
        tap(fmt::format("Striker{}", chosen));
        wait(1);
        wire->hold(UPDATE_PROFILE_STATICSTICS);
        tap("HomeTab");
        ASSERT_EQ(wire->sent(UPDATE_PROFILE_STATICSTICS).size(), 1u);
        ASSERT_NE(serverProfile(firstUser)["selectStrikers"].asInt(), chosen);
    });
    launch();
    wire.emplace();
    start();
    drainQueue();
    EXPECT_EQ(serverProfile(firstUser)["selectStrikers"].asInt(), chosen);
}

TEST_F(OwedUploads, ARefusedUploadGoesAgainAfterTheNextStartsWelcome) {
    inLaunch({}, [&] {
        startRegisteredAsFirst();
        wire->refuse(STRIKER_STORE_DATA_API);
        upgradeFirstStriker();
        perform(GET_TIME_COUNTRY);
        wait(31);
        drainQueue();
        EXPECT_EQ(upgradesSent(), 1) << "not asked again in the same launch";
        EXPECT_EQ(onServer().first, 0);
    });
    launch();
    wire.emplace();
    start();
    drainQueue();
    EXPECT_EQ(upgradesSent(), 1);
    EXPECT_EQ(onServer(), upgraded);
}

TEST_F(OwedUploads, AfterAWelcomeThatFailedNothingGoesUpUntilTheNextOneIsAnswered) {
    inLaunch({}, [&] { startRegisteredAsFirst(); });
    inLaunch({}, [&] {
        // The cable is out before the menu asks for the welcome.
        setNetwork(false);
        start();
        setNetwork(true);
        upgradeFirstStriker();
        perform(GET_TIME_COUNTRY);
        wait(31);
        drainQueue();
        EXPECT_EQ(onServer(), asBefore) << "the server's copy may be ahead, unseen";
    });
    start();
    drainQueue();
    EXPECT_EQ(onServer(), upgraded);
}

TEST_F(OwedUploads, WhatTheServersCopyHoldsIsMergedWithWhatIsOwedAndGoesUpOnce) {
    inLaunch({}, [&] {
        startRegisteredAsFirst();
        setNetwork(false);
        upgradeFirstStriker();
    });
    launch();
    wire.emplace();
    // Before the welcome, another device of the player's uploads its strikers, with the second one unlocked.
    const std::string elsewhere =
        R"({"Strikers":[{"strikerID":0,"level":0,"islock":false},{"strikerID":1,"level":0,"islock":false}]})";
    const std::string data = HttpRequestHandler::ZipData(elsewhere);
    askBackend(ALL_STORE_DATA_API,
               {{"userId", firstUser},
                {"data", Json::array({Json::object({{"key", "StrikerData"},
                                                    {"data", data},
                                                    {"checksum", std::to_string(platform::crc32(data))}})})}});
    start();
    drainQueue();

    StrikerStoreData& store = *StrikerStoreData::instance;
    EXPECT_EQ(store.striker(0).upgradeLevel, 1) << "the upgrade owed stays";
    EXPECT_FALSE(store.striker(1).isLockStriker) << "and the other device's strikers reach this one";
    EXPECT_EQ(serverStrikers()[0]["level"].asInt(), 1) << "both go up";
    EXPECT_FALSE(serverStrikers()[1]["islock"].asBool());
    EXPECT_EQ(upgradesSent(), 0) << "what was owed goes with the merged copy, not as it stood";
    EXPECT_EQ(wire->sent(ALL_STORE_DATA_API).size(), 1u);
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins - upgradeCost) << "and the coins that it cost stay spent";
    EXPECT_EQ(onServer().second, Game::defaultCoins - upgradeCost);
}

// His start attaches his social id first, and his uploads wait for the welcome that follows.
TEST_F(OwedUploads, AFacebookPlayersUpgradeReachesTheServerAfterHisStart) {
    constexpr const char* facebookId = "4711000099";
    inLaunch({}, [&] {
        dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
            .setIdentity(facebookId, "Asha");
        start();
        tap("Use");
        waitForControl("FacebookLogin");
        tap("FacebookLogin");
        ASSERT_TRUE(waitUntil([&] { return serverProfile(firstUser)["fb_id"].asString() == facebookId; }, 20));
        drainQueue();
    });
    launch();
    wire.emplace();
    start();
    ASSERT_FALSE(wire->sent(UPDATE_PROFILE_FBID).empty()) << "the start attaches his id";
    upgradeFirstStriker();
    EXPECT_EQ(onServer(), upgraded);
}

} // namespace
} // namespace game
