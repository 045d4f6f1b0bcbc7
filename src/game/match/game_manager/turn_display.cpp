/*
 * Shows on screen whose turn it is, through the seat panels, the moving name labels, the glow on
 * the pieces and the ring that the timer drains. Panels, labels and rings are stored in the order
 * in which this device sees the seats, so a seat number goes through `panelIndex` before it picks
 * one of them.
 */
#include "engine/animation/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ai/carrom_ai.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/seats.h"

namespace game {
namespace {

std::size_t panelIndex(int userId) {
    return static_cast<std::size_t>(rules::panelOf(userId, match::ownSeat()));
}

void showTurn(const SeatPanel& panel, bool onTurn) {
    constexpr Color waitingPicture = Color::white.withAlpha(0.76862746f);
    constexpr Color waitingName{0.6862745f, 0.6862745f, 0.6862745f, 1};

    panel.frame->color = panel.picture->color = onTurn ? Color::white : waitingPicture;
    panel.name->color = onTurn ? Color::white : waitingName;
    panel.turnMarker->setActive(onTurn);
    match::setActive(panel.blackLayer, !onTurn);
}

} // namespace

void GameManager::AlphaProfileImage(int whichUserTurn) {
    const auto panels = is4x4Mode() ? std::span<const SeatPanel>(fourSeatPanels) : twoSeatPanels;
    for (std::size_t index = 0; index < panels.size(); ++index)
        showTurn(panels[index], index == panelIndex(whichUserTurn));
}

void GameManager::MovePlayerLabelAndRestart(int playerId) {
    const Node& entering = *playerMoveLabels.at(panelIndex(playerId));
    // The label to send back belongs to the seat numbered one lower. Adding `maxSeats` first keeps
    // seat 0 from going negative: with four seats, (0 + 4 - 1) % 4 gives seat 3.
    const Node& leaving = *playerMoveLabels.at(panelIndex((playerId + maxSeats - 1) % maxSeats));
    TweenAnimation::restartById(entering, "Move");
    TweenAnimation::restartById(entering, "Scale");
    TweenAnimation::restartById(leaving, "ReturnMove");
    TweenAnimation::restartById(leaving, "ReturnScale");
}

/// Shows a player at this device which pieces to aim for, where that is one colour of two.
void GameManager::highlightTargetPieces(int userId) {
    if (match::isChallenge() || match::isFreeStyle() || rules::hasOneSeat(match::mode()))
        return;
    // On a shared device the player on turn is always here, so the glow stays on and only the team
    // changes its second argument. Elsewhere it is lit for this device's own seat alone.
    if (isOnSameDevice(match::mode()))
        carromAI->Active_DeActive_ShineEffect(true, !isFirstTeamUserId(userId));
    else
        carromAI->Active_DeActive_ShineEffect(userId == match::ownSeat(), false);
}

Image& GameManager::getCurrentProgressBarImage() {
    const std::vector<Ref<Image>> rings =
        is4x4Mode() ? std::vector{twoPlayersLeftUser1ScoreProgressBar, twoPlayersRightUser1ScoreProgressBar,
                                  twoPlayersLeftUser2ScoreProgressBar, twoPlayersRightUser2ScoreProgressBar}
                    : std::vector{twoPlayersLeftUserScoreProgressBar, twoPlayersRightUserScoreProgressBar};
    // All rings are cleared, not just the one returned, because the last turn may have left its
    // ring part full and red.
    for (const Ref<Image>& ring : rings) {
        ring->fillAmount = 0;
        ring->color = Color::green;
    }
    // Reads the seat on turn, so `whichUserIdHasTurn` must have moved on before the timer asks for
    // its ring.
    return *rings.at(panelIndex(whichUserIdHasTurn));
}

} // namespace game
