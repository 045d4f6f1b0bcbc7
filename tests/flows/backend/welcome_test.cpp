// The welcome reply as a returning player meets it, in the real menu.

#include "flows/backend/backend_flow.h"

#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/scene_names.h"
#include "game/core/screen_hand_over.h"
#include "game/core/server_settings.h"
#include "game/core/timer_helper.h"
#include "game/items/shop_packs.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_launcher.h"
#include "host/headless/headless_host.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace game {
namespace {

// The helpers build on one another: a registered start, then the menu, then a match against the
// computer. A test picks the depth it needs, changes the backend's state, and lets WELCOME_API
// bring that change to the running game.
class Welcome : public BackendFlow {
protected:
    void startAtHome() {
        startRegistered();
        app::enterMenu(*this);
    }

    // A failed assertion here returns from this helper only, so the calling test would still run
    // on. Waiting until a shot is possible means that whatever a test does next meets a match in
    // full play, not one that is still loading.
    void startInAMatch() {
        startAtHome();
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::POOL_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        ASSERT_TRUE(waitUntil(app::canShoot));
    }

    void setOnServer(const char* key, const Json& value) {
        askBackend(UPDATE_PROFILE, {{"userId", userId()}, {key, value}});
    }
};

TEST_F(Welcome, HandsEachSettingToItsOwner) {
    inLaunch({}, [&] {
        // Configured before the start, so the welcome reply already carries these values. Two
        // entries are odd on purpose: the waiting time is text and has to arrive as the number 9,
        // and the null has to count as absent.
        backend().configure(Json::parse(R"({"insertBotsAfterTimer": 21, "matchMakingWaitTime": "9",
            "reducePercTrophies": 15, "shieldsSlabs": [1, 2], "trophiesOnVictory": [4], "enable_vivox": false,
            "removeAds": {"removeAdsGemReward": 7}, "OFFTER_PRICE": [1, 2, 3, 4, 5, 6, 7], "nearPercTrophies": null,
            "ACTUAL_PRICE": [8, 9], "PERCENTAGE_PRICE": [30, 40, 50], "Country": "Nepal"})"));
        start();
        perform(WELCOME_API);

        const PlayerProfileManager& rules = *PlayerProfileManager::instance;
        EXPECT_EQ(BotsHelper::insertBotsAfterTimer, 21);
        EXPECT_EQ(PhotonLauncher::waitMatchTime, 9);
        EXPECT_EQ(rules.reducePercTrophies, 15);
        EXPECT_GT(rules.nearPercTrophies, 0) << "an absent key changes nothing";
        EXPECT_EQ(rules.shieldsSlabs, (std::vector{1, 2}));
        EXPECT_EQ(rules.trophiesOnVictory, std::vector{4});
        EXPECT_EQ(ServerSettings::removeAdsGemReward, 7);
        const std::vector<ShopPacks::IAPDATA>& boosters = ShopPacks::current().aimBoosterIAPDatas;
        // Price lists are matched to packs by position: index 1 takes 2 from the offer prices and
        // 9 from the actual prices, and index 2 takes 50, the third percentage.
        EXPECT_EQ(boosters.at(1).offerValue, 2);
        EXPECT_EQ(boosters.at(1).actualValue, 9);
        EXPECT_EQ(boosters.at(2).percentageValue, 50);
        EXPECT_EQ(ScreenHandOver::Country, "Nepal");
    });
    // Started offline, the game gets no new reply, so the false below can only come from what the
    // earlier launch kept.
    start({.offline = true});
    EXPECT_FALSE(ServerSettings::isVoiceOpen) << "this switch holds before the next reply";
}

TEST_F(Welcome, ARefusalOffersARetryThatLeadsHome) {
    startAtHome();
    // The reply still arrives and only its Result is changed, which is enough for the game to
    // treat it as a refusal.
    wire->rewrite(WELCOME_API, [](Json& reply) { reply.set("Result", "ok"); });
    perform(WELCOME_API);
    waitForControl("Retry");
    wait(0.5f);
    tap("Retry");
    waitForControl("PlayOnline");
}

TEST_F(Welcome, ABlockedPlayerIsToldUntilTheBlockIsLifted) {
    startAtHome();
    // The order matters: the second pass begins with the block notice already up, so it shows that
    // a later welcome takes the notice away and gives the menu back.
    for (const bool blocked : {true, false}) {
        setOnServer("IsBlocked", blocked);
        perform(WELCOME_API);
        wait(1);
        EXPECT_EQ(canTap("BlockedOk"), blocked);
        EXPECT_EQ(canTap("PlayOnline"), !blocked);
    }
}

TEST_F(Welcome, ALateRestoreLeavesARunningMatchAlone) {
    startInAMatch();
    setOnServer("masterXpLevel", 4);
    perform(WELCOME_API);
    wait(2);
    // Both checks are needed. The level proves that the restore took place; without it, an
    // unchanged scene could simply mean that nothing had arrived.
    EXPECT_EQ(economy().MasterXpLevel, 4);
    EXPECT_EQ(scene(), scenes::match);
}

// On a phone the documents of another device's newer copy may come long after the welcome, which has asked for the
// time: the day is counted and its reward offered first. The menu that the restored copy loads offers it again.
TEST_F(Welcome, TheDaysRewardComesAgainWithTheMenuThatALateRestoreLoads) {
    // An exact balance of this size marks the restored copy, and anything above it later proves
    // that the reward was paid on top.
    constexpr std::int64_t fortune = 90'000;
    // This is polled while scenes are being replaced, so the instance is tested before its state
    // is read.
    const auto showsDailyRewards = [] {
        return MenuNavigation::instance && MenuNavigation::instance->currentState == GameState::DailyRewardPanel;
    };
    inLaunch({}, [&] {
        startAtHome();
        drainQueue();
        // This also comes to 90,000, but in seconds; it has nothing to do with the coins above.
        host().clock().advance(25 * 3600); // a day and an hour later
        askBackend(UPDATE_PROFILE,
                   {{"userId", userId()}, {"coins", fortune}, {"masterXpLevel", 4}, {"IsFtueComplete", true}});
    });
    launch();
    wire.emplace();
    // Held before the menu is awaited, so the first offer is sure to come while the newer copy is
    // still outstanding.
    wire->hold(FETCH_DATA_API);
    waitForScene(scenes::mainMenu);
    ASSERT_TRUE(waitUntil(showsDailyRewards, 20)) << "the day is counted while the copy is on its way";
    // Keeps hold of the first menu's node. The reference turns false once that node is gone, which
    // is how the wait after the release tells the reloaded menu from the old one, whose panel
    // would satisfy the same check.
    const Ref<Node> offeredIn = engine::findNode("Menu");
    ASSERT_TRUE(offeredIn);
    wire->releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !offeredIn && economy().masterCoins() == fortune; }, 20));
    waitForScene(scenes::mainMenu);
    EXPECT_TRUE(waitUntil(showsDailyRewards, 20)) << "the menu that the restored copy loaded";
    waitForControl("Collect");
    wait(0.5f);
    tap("Collect");
    EXPECT_TRUE(waitUntil([&] { return economy().masterCoins() > fortune; }, 5));
}

TEST_F(Welcome, ADeletionIsNotCarriedOutUnannouncedInAMatch) {
    startInAMatch();
    askBackend(DELETE_PROFILE, {{"userId", userId()}});
    perform(WELCOME_API);
    EXPECT_TRUE(platform::preferences().hasKey("Profile"));
}

TEST_F(Welcome, AnAbsurdServerTimeIsNoTime) {
    startRegistered();
    // The largest 64-bit value would overflow in almost any further arithmetic, so it must end as
    // the unknown time and not as a date.
    wire->rewrite(GET_TIME_COUNTRY, [](Json& reply) { reply.set("Time", std::numeric_limits<std::int64_t>::max()); });
    perform(GET_TIME_COUNTRY);
    wait(0.1f);
    EXPECT_EQ(TimerHelper::getTimeForSync(), TimerHelper::unknownTime);
}

TEST_F(Welcome, TheFullestLogHoldsNoKeyAndNoBody) {
    platform::setVerbose(true);
    // Capturing begins before the start, so the traffic of registration is searched as well.
    testing::internal::CaptureStderr();
    startRegistered();
    // The dropped request and the garbled reply drive the failure paths, where a log is most
    // tempted to print what was sent or received.
    wire->drop(UPDATE_PROFILE);
    perform(UPDATE_PROFILE);
    wire->tamper(WELCOME_API, [](platform::WebResponse& reply) { reply.body = "garbled"; });
    perform(WELCOME_API);
    const std::string log = testing::internal::GetCapturedStderr();

    // Shows that the log really recorded the bad reply; otherwise an empty log would pass every
    // check below.
    EXPECT_THAT(log, testing::HasSubstr("garbled"));
    const platform::BuildSettings& keys = platform::buildSettings();
    // Each value has to be non-empty, because an empty string is found in any text and would fail
    // the check.
    for (const std::string& secret :
         {keys.backendSecretKey, keys.analyticsSecretKey, keys.requestCipherKey, keys.requestCipherIv,
          keys.profileCipherKey, SaveLoad::savedGames.secretKey.value(), std::string("appId"),
          wire->sent(UPDATE_PROFILE).at(0).request.body})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

} // namespace
} // namespace game
