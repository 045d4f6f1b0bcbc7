/*
 * Moves fallen pieces to their places between two turns and settles what each one counts for.
 * queueFlight collects the flights, and pieceTransition then runs them in a fixed order: fly,
 * land, tell the event board, slide the strikers, hand over the turn. The shared list
 * pieceTransitionList is emptied on landing or by clearPieceTransitionList.
 */
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/rules/free_spot.h"
#include "game/physics/challenge_shot.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/piece_id_generator.h"

#include <utility>

// Between two turns the fallen pieces fly to the score display or back onto the board, and count as they land.

namespace game {
namespace {

using enum PieceTransition::Type;

constexpr float flyingAlpha = 0.5f;

CustomRigidbody& bodyOf(const PieceTransition& flight) {
    // The piece must still exist and carry a CustomRigidbody; neither is checked here.
    return *flight.pieceObject->get<CustomRigidbody>();
}

} // namespace

/// A piece in flight belongs to the board's space but takes no part in its physics.
void GameManager::queueFlight(Node& piece, Vec3 to, PieceTransition::Type type) {
    if (piece.parent() != ingameParent.get())
        piece.setParent(ingameParent.get());
    piece.setActive(true);
    piece.get<CustomRigidbody>()->isEnable = false;
    // The local position is read after the change of parent, so that both ends of the flight are
    // in the board's coordinates.
    pieceTransitionList.push_back(
        {.fromPosition = piece.localPosition(), .toPosition = to, .pieceObject = piece, .type = type});
}

void GameManager::clearPieceTransitionList() {
    for (const PieceTransition& flight : std::exchange(pieceTransitionList, {})) {
        if (flight.pieceObject)
            CustomPhysicsManager::inst->removeCustomBodyPiece(flight.pieceObject->get<CustomRigidbody>());
    }
}

Task GameManager::pieceTransition(int userId) {
    co_await nextFrame();
    co_await flyPieces();
    landPieces();

    EventBoard::board->piecesLanded(initGame);

    co_await slideStrikers(userId);
    // The turn is handed over only now, after the scores of the landed pieces have been counted.
    callSetTurnImpl(userId);
    ChallengeShot::CoinsReduced = 0;
    initGame = true;
    PieceTransitionEnumerator = nullptr;
}

Task GameManager::flyPieces() {
    for (const PieceTransition& flight : pieceTransitionList) {
        bodyOf(flight).selectFadeMaterial(true);
        bodyOf(flight).fade(flyingAlpha);
    }
    // Only the first flight decides the sound, so a red piece further back in the list gets the
    // ordinary one.
    if (!pieceTransitionList.empty() && pieceTransitionList.front().type == RED_AT_SCORE_BOARD)
        AudioManager::_obj->Play_QueenCoverGoesINHUD();
    else if (!pieceTransitionList.empty())
        AudioManager::_obj->Play_PuckAddInHUD();

    // The wait lasts its full time even with no flights. The list is walked afresh every frame, so
    // it may be cleared while the task is suspended.
    for (float elapsed = 0; elapsed < PieceTransition::seconds; elapsed += frameTime().delta) {
        for (const PieceTransition& flight : pieceTransitionList) {
            flight.pieceObject->setLocalPosition(
                PieceTransition::inFlight(flight.fromPosition, flight.toPosition, elapsed / PieceTransition::seconds));
        }
        co_await nextFrame();
    }
}

void GameManager::landPieces() {
    // The list is emptied before the first landing, so a flight queued meanwhile goes into the new
    // list and does not disturb this loop.
    for (const PieceTransition& flight : std::exchange(pieceTransitionList, {}))
        landPiece(flight);
    // Reset only after all landings, because landScoredPiece reads it for each scored piece.
    discardCover = false;
}

void GameManager::landPiece(const PieceTransition& flight) {
    CustomRigidbody& body = bodyOf(flight);
    body.fade(1);
    body.selectFadeMaterial(false);
    flight.pieceObject->setLocalPosition(flight.toPosition);
    setStrikerYUp(rules::restingPieceHeight, *flight.pieceObject);

    switch (flight.type) {
    case FAUL_TYPE:
    case PUT_PIECE_BACK_TYPE:
    case REPLACE_RED: body.isEnable = true; break;
    case SCORED_TYPE: landScoredPiece(body); break;
    case RED_AT_SCORE_BOARD:
        flight.pieceObject->setActive(false);
        if (!match::isFreeStyle() && !match::isChallenge())
            flight.redPlaceObject->setEnabled(true);
        // While a cover is still being tried for, the red piece scores nothing yet;
        // landScoredPiece adds its score once the cover lands.
        if (!isTryingForCover)
            addScoreForRed();
        break;
    }
}

void GameManager::landScoredPiece(CustomRigidbody& body) {
    // The piece lasts until the end of the frame.
    PieceIdGenerator& piece = *body.node().get<PieceIdGenerator>();
    CustomPhysicsManager::inst->removeCustomBodyPiece(body);
    piecePockteted2(piece);

    // A piece of the shooter's own colour covers the red one. Clearing the flag keeps a second
    // such piece in the same batch from adding the red score again.
    if (isTryingForCover && !discardCover && piece.getPieceColorId() == shooterColor()) {
        addScoreForRed();
        isTryingForCover = false;
    }
}

} // namespace game
