/*
 * Walks through what a player meets between launch and the home screen: the login posters, a
 * blocked or refused account, and the rewards that open by themselves. Some cases prepare saved
 * state in a separate inLaunch run, then launch again and check what the menu makes of it. Others
 * reach the home screen and call the menu's own methods, clearing ScreenHandOver's one-time flag
 * first, because a reward that has already come unasked would hold back the next one.
 */
#include "app/ad_stand_ins.h"
#include "app/connections.h"
#include "flows/menus/menu_test.h"
#include "game/backend/http_request_handler.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/start_up.h"
#include "game/core/scene_names.h"
#include "game/core/screen_hand_over.h"
#include "game/progression/reward_engine.h"
#include "game/progression/reward_manager.h"
#include "services/backend/backend.h"
#include "services/local_services.h"

namespace game {
namespace {

using StartUp = MenuTest;

TEST_F(StartUp, TheLoginScreensPostersSnapToTheMiddle) {
    launch({.offline = true});
    tapThrough({"Use"});
    // The finger is released after 220 to the left, and the two seconds leave time for the snap.
    // Only then must the second poster stand in the middle at full scale.
    drag({400, 450}, {180, 450});
    wait(2);
    const Node& second = findNode("Login/Games/Content")->child(1);
    EXPECT_NEAR(second.position().x, findNode("Login")->position().x, 1);
    EXPECT_NEAR(second.localScale().x, 1, 0.01f);
}

TEST_F(StartUp, ABlockedPlayerCanOnlyQuit) {
    inLaunch({.offline = true}, [&] {
        app::enterMenu(*this);
        SaveLoad::savedGames.setIsBlocked(true);
    });
    launch({.offline = true});
    waitForScene(scenes::mainMenu);
    // The check comes before the press, so the panel is seen as it first stands and again after
    // each of two presses. The third press is followed by no check.
    for (int press = 0; press < 3; ++press) {
        wait(1);
        EXPECT_TRUE(shows("User ID"));
        EXPECT_EQ(controls().size(), 1u);
        back();
    }
}

TEST_F(StartUp, ARefusedWelcomeOffersARetryThatLeadsHome) {
    inLaunch({.offline = true}, [&] { app::enterMenu(*this); });
    launch();
    waitForScene(scenes::mainMenu);
    runFrames();
    MenuStartUp::instance->DeActiveLoadingPanelAndData(true, true);
    wait(7);
    EXPECT_EQ(screen(), CannotConnectPanel) << "the wait for an ad must not open the home screen over it";
    tapThrough({"Retry"});
    waitForControl("PlayOnline");
}

/// Today's daily reward has been taken, which would otherwise come first.
void takeTodaysReward() {
    preferences().setString(RewardEngine::IS_REWARD_COLLECT, "true");
}

TEST_F(StartUp, TheServersTimeBringsEvenABeginnerTheFirstReward) {
    launchAtHome({.offline = false});
    ScreenHandOver::current().isOnlyOneTimeRewardShow = false;
    MenuStartUp::ALoadMainMenu();
    // The day's login reward comes before the free coins.
    EXPECT_TRUE(waitUntil([] { return MenuNavigation::instance && screen() == DailyRewardPanel; }));
}

// The server's time comes while the menu still waits for an interstitial that is on its way, so the day's check
// cannot open the reward then: the menu must open it when it comes up.
TEST_F(StartUp, AReturningPlayersDailyRewardOpensOnceTheMenuIsThere) {
    constexpr float adComesAfter = 3;
    inLaunch({}, [&] {
        app::enterMenu(*this);
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::WELCOME_API);
        ASSERT_TRUE(waitUntil([] { return PlayerProfileManager::instance->isUserPresent(); }));
    });
    launch({.ads = true});
    connections().localServices()->backend().configure(
        platform::Json::parse(R"({"AdSettings": {"launchDelay": 0, "FormatBasedGap": []}})"));
    const app::AdStandIns& ads = connections().ads();
    ads.setFill(true);
    ads.unitNetwork.delaySeconds = ads.placementNetwork.delaySeconds = adComesAfter;

    // The order of these two checks matters: the server's time must be there while the home screen
    // cannot yet be tapped. Otherwise the day's check could open the reward itself and the case
    // would prove nothing.
    ASSERT_TRUE(waitUntil([] { return RewardManager::SERVER_TIME_READY; }, 20));
    ASSERT_FALSE(canTap("PlayOnline")) << "the day is counted before the menu is there";
    EXPECT_TRUE(waitUntil([] { return MenuNavigation::instance && screen() == DailyRewardPanel; }, adComesAfter + 2));
}

TEST_F(StartUp, OneRewardComesUnaskedInARun) {
    launchAtHome();
    takeTodaysReward();
    // With coins ready the timer key is stored as false and the free coin panel opens; with the
    // timer running an item popup comes instead. The second call in each round finds the flag no
    // longer cleared and must leave the home screen free.
    for (const bool areCoinsReady : {true, false}) {
        storeNumber(menu_keys::freeCoinTimerRuns, !areCoinsReady);
        ScreenHandOver::current().isOnlyOneTimeRewardShow = false;
        MenuRewardPanels::instance->FirstTimeRewardShow();
        EXPECT_EQ(screen() == FreeCoinPanel, areCoinsReady);
        EXPECT_EQ(MenuItemPanels::instance->ItemAsPopup, !areCoinsReady);
        back();
        MenuRewardPanels::instance->FirstTimeRewardShow();
        EXPECT_TRUE(canTap("PlayOnline"));
    }
}

} // namespace
} // namespace game
