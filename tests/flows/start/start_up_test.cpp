/*
 * Checks the way from launch to menu, the reminders it schedules, and the restart after a log-out.
 * The first test follows the scenes and the loading screen in order. The log-out test changes
 * saved and shared state, logs out, and expects the second start to look like that of a new
 * player.
 */
#include "game/ads_analytics/ab_test_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/match_kind.h"
#include "game/core/player_profile_manager.h"
#include "game/core/screen_hand_over.h"
#include "game/items/striker_store_data.h"
#include "game/match/match_stakes.h"
#include "game/online/room_actors.h"
#include "game/physics/challenge_shot.h"
#include "game/progression/global_info.h"
#include "platform/clock.h"
#include "services/recorded_notifications.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

using StartUp = support::GameTest;

// Counts root nodes by name, so a manager that exists twice shows up as 2.
std::map<std::string, int> countRoots() {
    std::map<std::string, int> counts;
    for (const Node* root : rootNodes())
        ++counts[root->name];
    return counts;
}

TEST_F(StartUp, PassesThroughItsScenesToTheMenu) {
    launch();
    EXPECT_EQ(scene(), "Logo");
    wait(3);
    EXPECT_EQ(scene(), "Logo");
    EXPECT_THAT(takeSounds(), testing::Contains("ui/logo"));
    EXPECT_TRUE(ABTestManager::manager->aBTestGroup.getAbTestObject("AdsAB")->isReceivedData)
        << "the configuration arrives behind the logo";

    waitForScene("SplashScreen", 1);
    // The loading screen has to be seen during the splash scene, then disappear once the menu is
    // there.
    ASSERT_TRUE(waitUntil([] { return LoadingManager::instance->isShowing(); }, 1));
    waitForScene("MainMenu", 1);
    EXPECT_TRUE(waitUntil([] { return !LoadingManager::instance->isShowing(); }, 5));
}

TEST_F(StartUp, SchedulesFourReturnReminders) {
    launch({.offline = true});
    waitForScene("MainMenu");
    std::map<int, long> hoursAway;
    for (const auto& [id, reminder] :
         dynamic_cast<services::RecordedNotifications&>(platform::notifications()).pending())
        hoursAway[id] = std::lround((reminder.dueUtcMilliseconds - platform::clock().utcMilliseconds()) / 3.6e6);
    // Maps each reminder's id to its hours: id 3 is due first, after 6.
    EXPECT_EQ(hoursAway, (std::map<int, long>{{3, 6}, {0, 12}, {1, 24}, {2, 48}}));
}

TEST_F(StartUp, ALogOutRestartsWithOneOfEachManagerAndANewPlayer) {
    launch();
    waitForScene("MainMenu");
    wait(1);
    const auto before = countRoots();
    // Refers to the present object, so that it can be seen to be gone after the restart; a count
    // of 1 alone could also mean that the old one survived.
    const Ref<GlobalInfo> first = GlobalInfo::inst;
    EconomyManager::instance->AddCoins(500, false, false);
    StrikerStoreData::instance->strikers[3].isLockStriker = false;
    // Saved as well as changed, so the log-out has to reset the stored strikers and not just those
    // in memory.
    StrikerStoreData::instance->SaveDataStriker(false);
    // What the last player left in the shared state.
    MatchKind::current().isPlayWithFriendMode = true;
    MatchStakes::current().selectedEntryFees = 500;
    RoomActors::current().usersLeft = {1};
    ChallengeShot::current().currentChallangeIndex = 4;
    ScreenHandOver::current().isChallengeNextLevel = true;

    PlayerProfileManager::instance->FB_Logout();
    waitForScene("SplashScreen");
    waitForScene("MainMenu");
    wait(1);
    EXPECT_EQ(countRoots(), before);
    EXPECT_EQ(before.at("GlobalInfo"), 1);
    EXPECT_FALSE(first);
    // The 500 coins added above must be gone too.
    EXPECT_EQ(EconomyManager::instance->masterCoins(), 2000);
    EXPECT_TRUE(StrikerStoreData::instance->strikers[3].isLockStriker);
    // The physics step must be back at 0.02 / 5 = 0.004 seconds after the restart.
    EXPECT_EQ(frameTime().fixedStep, 0.02f / 5);
    EXPECT_FALSE(MatchKind::current().isPlayWithFriendMode);
    EXPECT_EQ(MatchStakes::current().selectedEntryFees, 0);
    EXPECT_TRUE(RoomActors::current().usersLeft.empty());
    // -1 is the starting value here, not 0 as for the entry fee.
    EXPECT_EQ(ChallengeShot::current().currentChallangeIndex, -1);
    EXPECT_FALSE(ScreenHandOver::current().isChallengeNextLevel);
}

} // namespace
} // namespace game
