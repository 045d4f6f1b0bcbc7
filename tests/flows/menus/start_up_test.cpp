#include "flows/menus/menu_test.h"
#include "game/backend/http_request_handler.h"
#include "game/core/scene_names.h"
#include "game/menus/facets/item_panels.h"
#include "game/menus/facets/reward_panels.h"
#include "game/menus/facets/start_up.h"
#include "game/progression/reward_engine.h"

namespace game {
namespace {

using StartUp = MenuTest;

TEST_F(StartUp, TheLoginScreensPostersSnapToTheMiddle) {
    launch({.offline = true});
    tapThrough({"Use"});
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
    setUp().isOnlyOneTimeRewardShow = false;
    MenuStartUp::ALoadMainMenu();
    // The day's login reward comes before the free coins.
    EXPECT_TRUE(waitUntil([] { return MenuNavigation::instance && screen() == DailyRewardPanel; }));
}

TEST_F(StartUp, AReturningPlayersDailyRewardOpensOnceTheMenuIsThere) {
    inLaunch({}, [&] {
        app::enterMenu(*this);
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::WELCOME_API);
        ASSERT_TRUE(waitUntil([] { return PlayerProfileManager::instance->isUserPresent(); }));
    });
    launch({});
    EXPECT_TRUE(waitUntil([] { return MenuNavigation::instance && screen() == DailyRewardPanel; }, 20));
}

TEST_F(StartUp, OneRewardComesUnaskedInARun) {
    launchAtHome();
    takeTodaysReward();
    for (const bool areCoinsReady : {true, false}) {
        storeNumber(menu_keys::freeCoinTimerRuns, !areCoinsReady);
        setUp().isOnlyOneTimeRewardShow = false;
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
