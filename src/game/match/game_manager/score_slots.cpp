/*
 * Turns places on the score display into points on the board, so that a flying piece ends under
 * the right widget, and shows or hides the queen images that are two of those places.
 * scoreSlotPoint and queenSlotPoint ask soloSlotPoint first and choose by team and seat count only
 * when it has no answer; boardPointUnder does the conversion.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "game/core/save_load.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/seats.h"

// The places on the score display that pieces fly to and from.

namespace game {

/// Where a flying piece has to be, in board coordinates, to appear under a widget.
Vec3 GameManager::boardPointUnder(const Node& slot) const {
    const Ref<Canvas> canvas = slot.getInParents<Canvas>();
    if (!canvas)
        return ingameParent->toLocal(slot.position());

    // The widget's centre goes to the screen and back out as a camera ray, which is cut where it
    // meets the height at which pieces fly. From y 10 with direction y -0.5 and a height of 0, the
    // distance is 20. A ray that does not point down gets 0, which also avoids dividing by zero.
    const Ray ray = mainCamera->screenPointToRay(canvas->worldToScreen(slot.toWorld(Vec3(slot.rect().center(), 0))));
    // During an opening effect the camera may look past the board.
    const float distance = ray.direction.y < 0 ? (PieceTransition::height - ray.origin.y) / ray.direction.y : 0;
    return ingameParent->toLocal(ray.origin + distance * ray.direction);
}

/// A player who plays alone has one place for everything.
std::optional<Vec3> GameManager::soloSlotPoint() const {
    if (match::isEventChallenge())
        return boardPointUnder(*EventBoard::board->gotiTargetPosEventChallange);
    if (!match::isChallenge() && !match::isTutorial())
        return std::nullopt;
    // The zero point still counts as an answer, so callers do not go on to the team slots.
    return challengeGotiTransitionPosition ? boardPointUnder(*challengeGotiTransitionPosition) : Vec3(0);
}

Vec3 GameManager::scoreSlotPoint(bool firstTeam) const {
    if (const auto solo = soloSlotPoint())
        return *solo;
    if (!is4x4Mode())
        return boardPointUnder((firstTeam ? leftScoreTransitionPosition : rightScoreTransitionPosition)->node());
    // Free style with four seats has one place for both teams.
    if (match::isFreeStyle())
        return boardPointUnder(*freeStyle4v4Group);
    return boardPointUnder(
        (firstTeam ? leftScoreFourPlayerTransitionPosition : rightScoreFourPlayerTransitionPosition)->node());
}

Vec3 GameManager::queenSlotPoint(bool firstTeam) const {
    if (soloSlotPoint() || (is4x4Mode() && match::isFreeStyle()))
        return scoreSlotPoint(firstTeam);
    return boardPointUnder(queenSlot(firstTeam).node());
}

Image& GameManager::queenSlot(bool firstTeam) const {
    if (is4x4Mode())
        return firstTeam ? *leftScoreFourPlayerTransitionPositionRed : *rightScoreFourPlayerTransitionPositionRed;
    return firstTeam ? *leftScoreTransitionPositionRed : *rightScoreTransitionPositionRed;
}

Vec3 GameManager::getRedPieceHudPosition(int userId) const {
    // Slot points are in board coordinates, while this method answers with a world position.
    return ingameParent->toWorld(queenSlotPoint(isFirstTeamUserId(userId)));
}

void GameManager::hideQueenImages() {
    setLeftRedPieceImageEnabled(false);
    setRightRedPieceImageEnabled(false);
}

bool GameManager::isLeftRedPieceImageEnabled() const {
    return queenSlot(true).isEnabled();
}

bool GameManager::isRightRedPieceImageEnabled() const {
    return queenSlot(false).isEnabled();
}

void GameManager::setLeftRedPieceImageEnabled(bool shown) {
    queenSlot(true).setEnabled(shown);
}

void GameManager::setRightRedPieceImageEnabled(bool shown) {
    queenSlot(false).setEnabled(shown);
}

} // namespace game
