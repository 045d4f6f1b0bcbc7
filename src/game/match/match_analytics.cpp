/*
 * Sends the analytics events for the start, end and result of matches, challenge levels and event
 * levels. The figures are read from global managers at the moment of each call, so nothing is kept
 * here in between. Outside challenges, reportStart updates the player's statistics before it
 * builds the detailed event, and reportResult does the same, so those events carry the figures
 * after the update. Play against others is split into online, computer and friends; with event
 * mode on, that detail is left out while the statistics are still updated.
 */
#include "game/match/match_analytics.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/core/match_choices.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/save_load.h"
#include "game/match/chosen_event.h"
#include "game/match/event_board.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/rules/seats.h"
#include "game/physics/challenge_shot.h"

#include <optional>

namespace game::match {
namespace {

// There is no null check, so the manager and its analytics must exist before the first report.
ZyndarAnalytics& analytics() {
    return *ABTestManager::manager->analytics;
}

// A snapshot of the player's figures. The default initialisers run whenever one is constructed, so
// `const Standing now;` reads them at that very line. Construct it after every update that the
// report should show; one made earlier would send the old figures.
struct Standing {
    int day = AnalyticsData::PhysicalDay;
    std::int64_t matches = AnalyticsData::totalMatches;
    std::int64_t gems = EconomyManager::instance->masterDiamonds();
    std::int64_t coins = EconomyManager::instance->masterCoins();
    int level = EconomyManager::instance->MasterXpLevel;
};

std::optional<EventType> currentEventType() {
    return ChosenEvent::chosen->chosenEventType();
}

// The board counts levels from 0 and the reports from 1: index 0 goes out as 1.
int eventLevelNumber() {
    return EventBoard::board->currentEventChallangeLevel + 1;
}

// isOnline() is asked first, so the mode selected in the menu decides only offline, where a mode
// other than the two named sends nothing.
void reportStartAgainstOthers() {
    const Standing now;
    const MenuMatchChoice& menu = *MenuMatchChoice::instance;
    const bool fourSeats = rules::hasFourSeats(mode());
    if (isOnline()) {
        analytics().OnlineGameStart(OnlineRoom::isBotsGame(), now.day, now.matches, now.gems, now.coins, now.level,
                                    fourSeats, menu.game, OnlineRoom::arena());
    } else if (menu.selectedGameMode == GameMode::playWithComputer) {
        analytics().PlayWithComputerStart(now.day, now.matches, now.gems, now.coins, now.level, fourSeats, menu.game,
                                          static_cast<int>(MatchChoices::current().DifficultyMode));
    } else if (menu.selectedGameMode == GameMode::playWithFriends) {
        analytics().PlayWithFriendStart(now.day, now.matches, now.gems, now.coins, now.level, menu.game);
    }
}

void reportResultAgainstOthers(bool won) {
    constexpr int firstMilestone = 10; // matches
    constexpr int secondMilestone = 20;
    const Standing now;
    const MenuMatchChoice& menu = *MenuMatchChoice::instance;
    const bool fourSeats = rules::hasFourSeats(mode());
    if (isOnline()) {
        analytics().OnlineGameOver(OnlineRoom::isBotsGame(), now.day, now.matches, now.gems, now.coins, now.level,
                                   menu.game, OnlineRoom::arena(), fourSeats, won);
        // Tested by equality and only in the online branch: a milestone goes out when the total
        // stands at exactly 10 or 20 as an online result is reported. A total of 11 sends nothing.
        if (now.matches == firstMilestone)
            analytics().TenMatchCompleted(now.gems, now.coins, now.level);
        else if (now.matches == secondMilestone)
            analytics().TwintyMatchCompleted(now.gems, now.coins, now.level);
    } else if (menu.selectedGameMode == GameMode::playWithComputer) {
        analytics().PlayWithComputerEnd(now.day, now.matches, now.gems, now.coins, now.level, fourSeats, menu.game,
                                        static_cast<int>(MatchChoices::current().DifficultyMode), won);
    } else if (menu.selectedGameMode == GameMode::playWithFriends) {
        analytics().PlayWithFriendEnd(now.day, now.matches, now.gems, now.coins, now.level, menu.game, won);
    }
}

} // namespace

void reportStart() {
    analytics().fireGameStartEvent();
    // The general start event has gone out by now; until isFtueComplete is set, nothing more is
    // sent or counted.
    if (!SaveLoad::savedGames.isFtueComplete)
        return;
    // Asked before IncrementMatchesPlayed, so the total does not yet take in this match. A
    // challenge started at a total of 0 sends this event too, as its branch comes later.
    if (AnalyticsData::totalMatches == 0)
        reportTutorialEvent(TutorialEvent::FirstMatchStarted);

    // A challenge leaves here and so never reaches the match count below.
    if (isChallenge()) {
        const Standing now;
        analytics().ChallangeStart(ChallengeShot::current().currentChallangeIndex, now.day, now.gems, now.coins,
                                   now.level);
        return;
    }
    AnalyticsData::IncrementMatchesPlayed(isOnline(), rules::hasFourSeats(mode()));
    // wasSet() guards the dereference of the instance in reportStartAgainstOthers.
    if (!EventConstants::IS_EVENT_MODE_ON && MenuMatchChoice::instance.wasSet())
        reportStartAgainstOthers();
}

void reportEnd(bool won) {
    analytics().fireGameOverEvent(won);
}

// Keep the condition the same as in reportStart, so that a start and its result are reported in
// the same cases.
void reportResult(bool won) {
    AnalyticsData::IncrementResultValues(isOnline(), won);
    if (!EventConstants::IS_EVENT_MODE_ON && MenuMatchChoice::instance.wasSet())
        reportResultAgainstOthers(won);
}

void reportChallengeRetry() {
    const Standing now;
    analytics().ChallengeRetry(ChallengeShot::current().currentChallangeIndex, now.day, now.gems, now.coins, now.level);
}

void reportChallengeEnd(bool isChallengeComplete) {
    const Standing now;
    analytics().ChallangeCompleted(ChallengeShot::current().currentChallangeIndex, now.day, now.gems, now.coins,
                                   now.level, isChallengeComplete);
}

void reportChallengeWin(int stars) {
    const Standing now;
    analytics().ChallengeWin(ChallengeShot::current().currentChallangeIndex, now.day, now.gems, now.coins, now.level,
                             stars);
}

void reportChallengeLose() {
    const Standing now;
    analytics().ChallengeLose(ChallengeShot::current().currentChallangeIndex, now.day, now.gems, now.coins,
                              EconomyManager::instance->MasterXp);
}

void reportRotatingBoardWin() {
    if (const auto type = currentEventType()) {
        CustomAnalytics::Instance()->EventWin(*type);
        analytics().Event_WIN(*type);
    }
}

void reportEventLevelWin() {
    if (const auto type = currentEventType())
        analytics().Event_ChallegeWin(*type, eventLevelNumber());
}

// The level number is read from the board for each call, so report the loss before the board moves
// to another level.
void reportEventLevelLoss() {
    if (const auto type = currentEventType()) {
        analytics().Event_ChallegeLoose(*type, eventLevelNumber());
        CustomAnalytics::Instance()->EventLevelFailed(*type, eventLevelNumber());
    }
}

} // namespace game::match
