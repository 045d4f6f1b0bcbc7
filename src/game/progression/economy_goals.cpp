// What the coins, the gems and the XP count for the achievements, the daily tasks and the league.
#include "game/core/economy_reports.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/tasks/task_designer.h"

namespace game {
namespace {

// The initialiser runs at start-up only to install the hooks; the bool exists to give it something
// to initialise.
[[maybe_unused]] const bool countsTheEconomy = [] {
    EconomyReports::onEarned = [](Currency currency, int amount) {
        // Whatever is not Coins counts as gems here, so a third currency would need its own case.
        raiseTask(currency == Currency::Coins ? QUEST_ID::EARN_X_COIN : QUEST_ID::EARN_X_GEMS, amount);
    };
    EconomyReports::onSpent = [](Currency currency, std::int64_t amount) {
        const bool coins = currency == Currency::Coins;
        raiseAchievement(coins ? ACHIEVEMNT_ID::USE_X_COIN : ACHIEVEMNT_ID::USE_X_GEMS, static_cast<int>(amount));
        raiseTask(coins ? QUEST_ID::USE_X_COIN : QUEST_ID::USE_X_GEMS, static_cast<int>(amount));
    };
    EconomyReports::onXpChecked = [] {
        // XP checks made before the achievements are ready are not counted.
        if (DataHandler::InitDone)
            raiseAchievement(ACHIEVEMNT_ID::REACH_XP_LEVEL_X, 1);
    };
    // Replaces the league's figure with each report and does not add to it.
    EconomyReports::onLeagueCoins = [](int coins) { LeagueDataHandler::earnCoins = coins; };
    return true;
}();

} // namespace
} // namespace game
