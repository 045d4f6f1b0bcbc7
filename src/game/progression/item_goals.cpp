// What the items count for the achievements and the daily tasks.
#include "game/items/item_reports.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/task_designer.h"

#include <array>

namespace game {
namespace {

/// By `ItemKind`.
constexpr std::array unlockGoals{ACHIEVEMNT_ID::UNLOCK_X_STRICKERS, ACHIEVEMNT_ID::UNLOCK_X_PUCKS,
                                 ACHIEVEMNT_ID::UNLOCK_X_BOARDS};

[[maybe_unused]] const bool countsTheItems = [] {
    ItemReports::onUnlocked = [](ItemKind kind) { raiseAchievement(unlockGoals.at(std::size_t(kind)), 1); };
    ItemReports::onUpgraded = [] {
        raiseAchievement(ACHIEVEMNT_ID::UPGRADE_X_STRICKER_TO_LEVEL_5, 1);
        raiseTask(QUEST_ID::UPGRADE_X_STRICKER, 1);
    };
    return true;
}();

} // namespace
} // namespace game
