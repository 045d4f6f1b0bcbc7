#pragma once

#include "game/core/match_types.h"
#include "game/physics/simulation/plane_math.h"

namespace game {

/// Every striker goes by this id in shot records.
inline constexpr int strikerId = 100;
inline constexpr int noDisc = -1;
inline constexpr int noPocket = -1;

inline constexpr float strikerRadius = 0.081f;
inline constexpr float pieceRadius = 0.0605f;
/// The height of a piece that lies on the board.
inline constexpr float pieceHeight = 0.0763f;

/// The force of a shot is this many times the power behind it.
inline constexpr float forcePerPower = 5.0f;

/// The physical state of a striker or a piece. Lengths are board units, times seconds, spins degrees a second.
struct Disc {
    /// The value of `fixYPosition` that leaves the height alone.
    static constexpr float freeHeight = -1.0f;

    /// Relative to the board. A CustomRigidbody copies it from and to its node around each step.
    Vec3 boardPosition{0.0f};
    float radious = pieceRadius;
    /// Takes part in the simulation.
    bool isEnable = true;
    bool isStriker = false;
    /// Captured by a pocket.
    bool isPieceSnapping = false;
    /// Steering towards the centre of the pocket that captured it.
    bool fallInCenter = false;
    Vec3 velocity{0.0f};
    float angularVelocity = 0.0f;

    float mass = 1.0f;
    float friction = 0.12f;
    float frictionTourque = 0.12f;
    float fixYPosition = 0.06f;

    /// strikerId, or the piece's id.
    int idSimulated = 0;
    /// The last velocity other than zero.
    Vec3 lastVelocity{0.0f};
    /// Degrees turned since the picture last caught up. Spin never bends a path.
    float pendingTurn = 0.0f;
    int lastTouchedId = noDisc;

    Vec3 pocketCenterPos{0.0f};
    float pocketRadious = 0.0f;
    int pocketIndex = 0;
    /// The pocket whose inner circle holds the disc.
    int startGoingDownEffect = noPocket;
    /// When it was pocketed: on the shot's clock for a copy, on the engine's otherwise.
    float collisionTime = 0.0f;

    /// Explodes at its first contact, adding `blastFource` to the speed of the discs in reach.
    bool isBombType = false;
    bool isBlasted = false;
    float blastRadious = 0.0f;
    float blastFource = 0.0f;

    // Only the copies of a pre-simulation carry these.
    bool isPocketedSimulated = false;
    PieceColor colorSimulated = PieceColor::BLACK_PIECE_ID;
    PieceColor actualColorSimulated = PieceColor::BLACK_PIECE_ID;

    float getVelocityMagnitude() const { return lengthOf(onPlane(velocity)); }
    bool isMoving() const { return dotOf(onPlane(velocity), onPlane(velocity)) != 0.0f; }
    bool isInMotion() const { return isEnable && isMoving(); }

    void halt() {
        velocity = Vec3(0.0f);
        angularVelocity = 0.0f;
    }

    /// For a disc that stopped on a pocket's rim. Left steering, it would head for that pocket when it is next hit.
    void releaseFromPocket() {
        isPieceSnapping = false;
        fallInCenter = false;
    }
};

} // namespace game
