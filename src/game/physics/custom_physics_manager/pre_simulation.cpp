// The run of a released shot to rest, which gives the shot record and tells whether the shot decides the match.
#include "game/physics/custom_physics_manager.h"

#include "game/core/audio_manager.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/shot_tally.h"

namespace game {
namespace {

/// A shot run to rest on copies is not heard.
[[maybe_unused]] const bool rehearsalsAreQuiet = [] {
    AudioManager::isBoardRehearsing = [] {
        return CustomPhysicsManager::simulatedState == CustomPhysicsManager::SIMULATION_PLAY_STATE;
    };
    return true;
}();

/// A piece that creeps into its pocket is no sight for the win camera.
constexpr float slowestFollowedFall = 0.1f;

struct Falls {
    bool striker = false;
    int pieces = 0;
    const Disc* lastPiece = nullptr;
    bool decideMatch = false;
    bool coverQueen = false;
};

Falls countFalls(std::span<const Disc> copies) {
    MatchStatus& match = *MatchStatus::instance;
    ShotTally& tally = *ShotTally::instance;
    tally.resetSimlationData();
    const PieceColor target = MatchSeats::current().getUserInfo(match.whichUserIdHasTurn)->targetPieceId;

    Falls falls;
    for (const Disc& copy : copies) {
        if (!copy.isPocketedSimulated)
            continue;
        if (copy.isStriker) {
            falls.striker = true;
            continue;
        }
        ++falls.pieces;
        falls.lastPiece = &copy;
        falls.decideMatch = falls.decideMatch || tally.piecePocktetedSimulation(copy, copies);
        falls.coverQueen = falls.coverQueen || (tally.isTryingForCover && copy.colorSimulated == target);
    }
    return falls;
}

} // namespace

Ref<CustomRigidbody> CustomPhysicsManager::checkWinLoseOccured() {
    std::vector<Disc> copies;
    for (const Ref<CustomRigidbody>& body : allBodies) {
        body->isCameraMovementTargetPiece = false;
        copies.push_back(body->clone());
    }

    board();
    simulation.rules = motionRules();
    simulatedState = SIMULATION_PLAY_STATE;
    simulation.preSimulate(copies, turnSimulationData);
    simulatedState = WORKING_PLAY_STATE;
    timeSimulation = 0.0f;

    // The win camera follows the chain of which piece hit which.
    for (const Disc& copy : copies)
        if (!copy.isStriker && copy.lastTouchedId != noDisc && copy.lastTouchedId != strikerId)
            findPiece(copy.idSimulated)->sourceCollider = findPiece(copy.lastTouchedId);
    return decidingPiece(copies);
}

Ref<CustomRigidbody> CustomPhysicsManager::decidingPiece(std::span<const Disc> copies) const {
    const Falls falls = countFalls(copies);
    const bool showsCover = falls.coverQueen && MatchKind::current().gameMode != MatchMode::MODE_EVENT_ROTATING_BOARD;
    if (falls.striker || falls.pieces != 1 || !(falls.decideMatch || showsCover))
        return nullptr;

    if (falls.decideMatch)
        ShotTally::instance->isLastWinAndLostShot = true;
    if (lengthOf(falls.lastPiece->lastVelocity) <= slowestFollowedFall)
        return nullptr;
    return findPiece(falls.lastPiece->idSimulated);
}

} // namespace game
