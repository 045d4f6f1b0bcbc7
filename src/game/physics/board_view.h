#pragma once

#include "game/physics/simulation/board_model.h"
#include "game/physics/simulation/disc.h"

#include <optional>

namespace game {

/// What a sweep can touch. Combine them with |.
enum BoardLayers : unsigned { LAYER_PIECES = 1, LAYER_POCKETS = 2, LAYER_SIDEWALLS = 4 };

struct ViewedPiece {
    int id = 0;
    /// The colour that counts for scoring.
    PieceColor color = PieceColor::BLACK_PIECE_ID;
    Vec2 centre{0.0f};
    float radius = pieceRadius;
    float mass = 0.5f;
    float friction = 0.12f;
};

struct SweepHit {
    BoardLayers layer;
    /// The touching point, and where the swept disc's centre is at that moment.
    Vec2 point;
    Vec2 centre;
    const ViewedPiece* piece = nullptr;
    const Hole* pocket = nullptr;
};

/// The board at rest, as the aim booster and the computer opponent see it: flat, in board coordinates, without the
/// striker.
struct BoardView {
    static constexpr float maxDistance = 5.0f;

    std::vector<ViewedPiece> pieces;
    /// With the radius of the spot to aim for, which is well inside the rim.
    std::vector<Hole> pockets;
    Cushions cushions;

    /// The first thing that a disc touches on its way from `origin`. Whatever it overlaps at the start is passed
    /// through, so a piece never blocks its own path. A radius of zero casts a ray.
    std::optional<SweepHit> sweep(Vec2 origin, float radius, Vec2 direction, unsigned layers) const;

    /// The first thing touched, if it belongs to `wanted`.
    std::optional<SweepHit> sweepTo(BoardLayers wanted, Vec2 origin, float radius, Vec2 direction,
                                    unsigned obstacles = 0) const;

    /// The first piece that a disc at `centre` would overlap.
    const ViewedPiece* overlap(Vec2 centre, float radius) const;

    int count(PieceColor color) const;
};

} // namespace game
