// The aim booster's forecast of a shot's first two contacts. It has its own kinematics and simulates nothing.
#pragma once

#include "game/physics/board_view.h"

#include <array>

namespace game {

/// A disc about to slide.
struct Launch {
    Vec2 position;
    Vec2 velocity;
    float radius;
    float mass;
    float friction;
};

struct BoosterResult {
    enum Status {
        NO_COLLISION,
        COLLISION_WITH_PIECE,
        COLLISION_WITH_EDGE,
        /// The struck piece goes on to a cushion.
        COLLISION_WITH_BANK,
        /// The striker comes off a cushion onto a piece.
        COLLISION_WITH_EDGE_AND_PIECE,
        /// The struck piece goes on to another.
        COLLISION_GOTI_TO_GOTI,
    };

    /// A disc's centre as it meets a cushion, and its velocity afterwards.
    struct Rebound {
        Vec2 projectedPosition{0.0f};
        Vec2 projectedPositionActual{0.0f};
        Vec2 reboundVeocity{0.0f};
    };

    /// A disc's centre as it meets a piece, and the velocities of both afterwards.
    struct Impact {
        const ViewedPiece* resultPiece = nullptr;
        Vec2 projectedPosition{0.0f};
        Vec2 velocityPiece{0.0f};
        Vec2 strikerDeflection{0.0f};
    };

    Status status = NO_COLLISION;
    /// The striker's.
    Rebound rebound;
    Impact impact;

    /// The struck piece's centre as it meets a cushion, and its velocity afterwards.
    Vec2 bankShotProjection{0.0f};
    Vec2 bankShotRebound{0.0f};

    /// The piece that the struck one reaches, the struck one's centre at that moment, and the velocity passed on.
    Vec2 anotherPiecePos{0.0f};
    Vec2 anotherPieceProjectedPos{0.0f};
    Vec2 anotherPieceVelocity{0.0f};
};

BoosterResult calculateBoosters(const BoardView& board, const Launch& striker, const MotionRules& rules);

/// The lines and rings that show a forecast.
struct BoosterDrawing {
    enum class Owner { Striker, Piece };

    struct Stroke {
        Vec2 from;
        Vec2 to;
        Owner owner;
        /// Gives a direction only, and fades towards its end.
        bool shorterLine = false;
    };

    std::array<std::optional<Stroke>, 4> lines;
    std::array<std::optional<Vec2>, 2> strikerRings;
    std::array<std::optional<Vec2>, 2> pieceRings;
};

BoosterDrawing drawBoosters(const BoardView& board, const Launch& striker, const BoosterResult& result);

} // namespace game
