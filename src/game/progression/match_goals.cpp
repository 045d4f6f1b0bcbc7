// What a match counts for the achievements, the daily tasks, the season pass and the leagues, and what it shows of
// the season.
#include "game/core/event_constants.h"
#include "game/match/match_reports.h"
#include "game/match/season_looks.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/leagues/new_position_handler.h"
#include "game/progression/season_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/preferences.h"

namespace game {
namespace {

// The counters go up by one per call, hence the loop over the pieces. Covering the queen counts
// once per shot, outside it.
void countOwnShot(int ownPieces, bool queenCovered) {
    DataHandler* keeper = DataHandler::Instance.get();
    TaskDesigner* tasks = TaskDesigner::Instance.get();
    for (int piece = 0; piece < ownPieces; ++piece) {
        if (keeper)
            keeper->achievementdata.IncrementPuckPocketedCount();
        if (tasks) {
            tasks->IncrementPucksPocketedInSingleShot();
            tasks->IncrementPucksPocketedInSingleTurn();
        }
    }
    if (queenCovered && keeper)
        keeper->achievementdata.IncrementQueenCoveredCount();
}

/// The pucks of a shot count at every hand-over; those of the player's turn once another seat's turn has ended.
void countTurn(bool ownTurn) {
    if (!TaskDesigner::Instance)
        return;
    TaskDesigner& tasks = *TaskDesigner::Instance;
    // Shots of 2 and 1 pucks in one turn build a turn total of 3, which is reported and reset only
    // here.
    if (!ownTurn) {
        tasks.IncrementObjectiveCount(QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, tasks.PucksPocketedInSingleTurn);
        tasks.ResetPucksPocketedInSingleTurn();
    }
    // Three pucks in one shot still count as one such shot, and a single puck counts as none. The
    // reset must follow this test.
    if (tasks.PucksPocketedInSingleShot > 1)
        tasks.IncrementObjectiveCount(QUEST_ID::POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES, 1);
    tasks.ResetPucksPocketedInSingleShot();
}

// The level matters for ranked wins alone, and must be a valid index into the points there, as
// at() throws otherwise.
int seasonPoints(const SeasonHandler& season, SeasonWin kind, std::size_t level) {
    switch (kind) {
    case SeasonWin::None: return 0;
    case SeasonWin::Loss: return season.looseRewardPoint;
    case SeasonWin::FriendRoom: return season.pwfRewardPoint;
    case SeasonWin::Ranked: return season.onlineRewardPoint.at(level);
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

/// The events' matches fill their own tracks.
void addSeasonPoints(SeasonWin kind, std::size_t level) {
    // Tested first, so the season's instance is not touched while the season is off.
    if (!SeasonHandler::IsSeasonEnable || EventConstants::IS_EVENT_MODE_ON)
        return;
    SeasonHandler::instance->AddSeasonPoint(seasonPoints(*SeasonHandler::instance, kind, level));
    platform::preferences().setInt("AddSeasonPoint", 1);
}

// The lambda runs while the program's globals are initialised, and the flag exists only to make it
// run. The callbacks look up their instances when they are called, since no component exists yet
// at this point.
[[maybe_unused]] const bool countsTheMatch = [] {
    MatchReports::onAimBoosterUsed = [] { DataHandler::AIM_BOOSTER_USED = true; };
    MatchReports::onOwnShotScored = countOwnShot;
    MatchReports::onOwnFoul = [] {
        if (TaskDesigner::Instance)
            TaskDesigner::Instance->fowlDone = true;
    };
    MatchReports::onOnlineTurnClosed = countTurn;
    MatchReports::onResult = [](bool won) {
        if (DataHandler::Instance)
            DataHandler::Instance->SetAchivementAtResult(won);
    };
    MatchReports::onSeasonWin = addSeasonPoints;
    MatchReports::onLeagueOpened = [] {
        if (NewPositionInGameHandler::instance)
            NewPositionInGameHandler::instance->hideButton();
    };
    return true;
}();

// Installed the same way. The stated return types matter: with a deduced one, boards would copy
// the list instead of referring to the handler's own. Skins and boards need a live SeasonHandler
// when they are called.
[[maybe_unused]] const bool showsTheSeason = [] {
    SeasonLooks::seasonIndex = [] { return SeasonHandler::seasonIndex; };
    SeasonLooks::skins = []() -> const WonSkins* { return &*SeasonHandler::instance; };
    SeasonLooks::boards = []() -> const std::vector<BoardSkin>& { return SeasonHandler::instance->boardSkinList; };
    return true;
}();

} // namespace
} // namespace game
