/*
 * Turns the end of a match into progress on achievements and daily tasks. SetAchivementAtResult()
 * first has the last turn counted, then lets countMatch() add what a win and a loss both earn, and
 * countWin() what needs a win. The match counters, the foul flag and the selection are shared
 * state: they are read during the counting and cleared afterwards, for uncounted matches too.
 */
#include "game/core/match_kind.h"
#include "game/items/item_choices.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_launcher.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/global_info.h"
#include "game/progression/tasks/task_designer.h"

namespace game {

namespace {

/// Only online matches against people who are neither friends nor bots count.
bool isCountedMatch() {
    const MatchMode mode = PhotonLauncher::gameModeNew;
    return MatchKind::isOnlineGame && GlobalInfo::inst && !MatchKind::current().isPlayWithFriendMode &&
           !BotsHelper::isItBotsGame() &&
           (mode == MatchMode::TWO_PLAYER_WITH_ONLINE || mode == MatchMode::FOUR_PLAYER_WITH_ONLINE);
}

} // namespace

void DataHandler::SetCurrentSelection(LobbyType lobby, ModeType mode, STRIKER_ID striker, PUCK_ID puck) {
    CurrentLobby = lobby;
    CurrentMode = mode;
    CurrentStricker = striker;
    CurrentPuck = puck;
}

// Also clears AIM_BOOSTER_USED, so it must not run before countWin() has read that flag.
void DataHandler::reSetCurrentSelection() {
    SetCurrentSelection(LobbyType::None, ModeType::None, STRIKER_ID::NONE, PUCK_ID::NONE);
    ResetBools();
}

void DataHandler::SetAchivementAtResult(bool isWinner) {
    // May be null; the turn and foul records are then left alone while achievements are still
    // counted.
    TaskDesigner* tasks = TaskDesigner::Instance.get();
    // The turn that ended the match had no hand-over to count it.
    if (tasks && MatchKind::isOnlineGame)
        tasks->countLastTurn();
    if (isCountedMatch())
        countMatch(isWinner);
    // Nothing of this match may count toward the next one.
    achievementdata.ResetCount();
    if (tasks) {
        tasks->ResetPucksPocketedInSingleShot();
        tasks->ResetPucksPocketedInSingleTurn();
        tasks->SetFowl(false);
    }
    reSetCurrentSelection();
}

void DataHandler::countMatch(bool isWinner) {
    using enum ACHIEVEMNT_ID;
    const int pucks = achievementdata.PuckPocketedCount;
    const int queens = achievementdata.QueenCoveredCount;
    IncrementAchievementValue(PLAY_X_GAMES_IN_ANY_LOBBY, 1, true);
    raiseTask(QUEST_ID::PLAY_X_GAMES_IN_ANY_LOBBY, 1);
    IncrementAchievementValue(POCKET_X_PUCKS_IN_ANY_LOBBY, pucks, true);
    IncrementAchievementValue(COVER_QUEEN_X_TIMES_IN_ANY_LOBBY, queens, true);
    raiseTask(QUEST_ID::POCKET_X_PUCKS_IN_ANY_LOBBY, pucks);
    raiseTask(QUEST_ID::COVER_QUEEN_X_TIMES_IN_ANY_LOBBY, queens);

    // Saved at once, so that quitting after a loss cannot keep the streak.
    achievementdata.SetWinStreakCount(isWinner);
    SaveData(true);
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->SetWinStreakCount(isWinner);

    // Has to come before countWin(), whose lobby, mode, puck and striker goals pass just an amount
    // of 1 and leave the rest to this selection.
    SetCurrentSelection(LobbyType(PhotonLauncher::gameArena), ModeType(int(PhotonLauncher::gameType)),
                        STRIKER_ID(ItemChoices::current().defaultStriker()),
                        PUCK_ID(ItemChoices::current().myDefalutPiece()));
    if (isWinner)
        countWin();
}

void DataHandler::countWin() {
    using enum ACHIEVEMNT_ID;
    TaskDesigner* tasks = TaskDesigner::Instance.get();
    // The flag is read before SetAchivementAtResult() resets it. Without a TaskDesigner there is
    // no foul record, so the goal is not raised.
    if (tasks && !tasks->fowlDone)
        raiseTask(QUEST_ID::WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL, 1);
    IncrementAchievementValue(WIN_X_GAMES_IN_XX_LOBBY, 1, true);
    IncrementAchievementValue(WIN_X_GAMES_IN_XX_MODE, 1, true);
    raiseTask(QUEST_ID::WIN_X_GAMES_IN_XX_LOBBY, 1);
    raiseTask(QUEST_ID::WIN_X_GAMES_IN_XX_MODE, 1);
    if (AIM_BOOSTER_USED) {
        IncrementAchievementValue(WIN_X_GAMES_USING_AIM_BOOSTER, 1, true);
        raiseTask(QUEST_ID::WIN_X_GAMES_USING_AIM_BOOSTER, 1);
    }
    IncrementAchievementValue(WIN_X_GAMES_USING_XX_PUCKS, 1, true);
    IncrementAchievementValue(WIN_X_GAMES_USING_XX_STRIKER, 1, true);
    // The amount is 0 because countMatch() has already put the result into the streak with
    // SetWinStreakCount().
    IncrementAchievementValue(WIN_X_GAMES_IN_ROW, 0, true);
    raiseTask(QUEST_ID::WIN_X_GAMES_USING_XX_PUCKS, 1);
    raiseTask(QUEST_ID::WIN_X_GAMES_USING_XX_STRIKER, 1);
    // Passes the whole streak, not 1: with TaskWinStreakCount at 3 the value is 3. countMatch()
    // has updated it with this win beforehand.
    if (tasks)
        raiseTask(QUEST_ID::WIN_X_GAMES_IN_ROW, tasks->TaskWinStreakCount);
}

} // namespace game
