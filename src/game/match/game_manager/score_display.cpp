/*
 * Writes the current scores, or a challenge's progress, into the labels of the display in use;
 * other modes with one seat have no team scores and are left alone.
 */
#include "engine/ui/label.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/seats.h"

#include <fmt/core.h>

namespace game {

void GameManager::updateScoreUi() {
    if (match::isChallenge()) {
        updateStrikesUI();
        // targetPieces counts down, so the difference is what has been taken: with 9 to take and 3
        // left it reads 6/9.
        scoreChallanges->setText(fmt::format("{}/{}", maxTargetPieces - targetPieces, maxTargetPieces));
        return;
    }
    if (rules::hasOneSeat(match::mode()))
        return;

    Label& left = is4x4Mode() ? *fourPlayersLeftUserScoreText : *twoPlayersLeftUserScoreText;
    Label& right = is4x4Mode() ? *fourPlayersRightUserScoreText : *twoPlayersRightUserScoreText;
    if (match::isFreeStyle()) {
        left.setText(fmt::format("{}/{}", firstTeamScore, getMaxFreeStyleScore()));
        right.setText(fmt::format("{}/{}", secondTeamScore, getMaxFreeStyleScore()));
    } else {
        // With two seats a blank keeps each score off its puck.
        const std::string gap = is4x4Mode() ? "" : " ";
        left.setText(gap + std::to_string(firstTeamScore));
        right.setText(std::to_string(secondTeamScore) + gap);
    }
}

void GameManager::updateStrikesUI() {
    totalStrikes->setText(std::to_string(currentStrike));
}

} // namespace game
