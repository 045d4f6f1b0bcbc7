/*
 * Gives the progression tests a launch that loads the manager nodes without opening a menu, and
 * short ways to reach what they keep. A test launches with the options first; the accessors then
 * read the singletons that loading has filled. The online match setup writes shared static state
 * for the reports and rewards to read.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "game/core/match_kind.h"
#include "game/online/photon_launcher.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace game {

/// The managers that keep the player's progress, and no screen.
class ProgressionTest : public support::GameTest {
protected:
    static app::LaunchOptions managers(std::function<void()> prepare = {}) {
        // The start callback replaces the usual opening with node loading, first the logo group
        // and then the managers. The optional preparation is passed on for the launch to use.
        return {.offline = true, .prepare = std::move(prepare), .start = [] {
                    for (const std::string name : {"ab_test_manager", "custom_analytics", "zyndar_ads"})
                        engine::loadNode("logo_managers/" + name);
                    for (const std::string name :
                         {"data_handler", "economy_manager", "global_info", "http_request_handler",
                          "http_time_request_handler", "player_profile_manager", "reward_manager", "striker_store_data",
                          "task_designer"})
                        engine::loadNode("managers/" + name);
                }};
    }

    // Both accessors dereference a singleton, so they may be used only after a launch has loaded
    // its node.
    static DataHandler& keeper() { return *DataHandler::Instance; }
    static TaskDesigner& tasks() { return *TaskDesigner::Instance; }

    /// As the match leaves it for the result: an online match of two in arena 1, carrom, with the default items.
    static void setUpOnlineMatch(bool withFriend = false) {
        MatchKind::isOnlineGame = true;
        MatchKind::current().isPlayWithFriendMode = withFriend;
        PhotonLauncher::gameModeNew = MatchMode::TWO_PLAYER_WITH_ONLINE;
        PhotonLauncher::gameArena = 1;
        PhotonLauncher::gameType = PlayType::CARROM_TYPE;
    }

    // Gives -1 when no achievement has the id, which keeps a missing one apart from one that still
    // stands at 0.
    static int achievementValue(int uniqueId) {
        for (const Achievement& a : keeper().getAchievements())
            if (a.AchievementUniqueId == uniqueId)
                return a.currentValue;
        return -1;
    }

    // Parses the text in the preferences instead of the objects in memory, so it shows what has
    // really been stored.
    static platform::Json storedAchievements() {
        return platform::Json::parse(platform::preferences().getString(DataHandler::storageKey));
    }
};

} // namespace game
