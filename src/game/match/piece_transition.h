#pragma once

#include "game/prelude.h"

namespace game {

/// One piece's flight between the board and the score display. Both ends are in board coordinates.
struct PieceTransition {
    enum class Type {
        FAUL_TYPE,           ///< a penalty piece comes back from the score
        PUT_PIECE_BACK_TYPE, ///< a piece that fell in a foul goes back
        SCORED_TYPE,
        RED_AT_SCORE_BOARD, ///< the queen goes to her slot, covered or not
        REPLACE_RED,        ///< the queen comes back after a failed cover
    };

    // Strikers glide between turns in the same way.
    static constexpr float seconds = 0.4f;
    static constexpr float height = 0.17f; ///< clear of the pieces on the board

    static Vec3 inFlight(Vec3 from, Vec3 to, float progress) {
        return {lerp(from.x, to.x, progress), height, lerp(from.z, to.z, progress)};
    }

    Vec3 fromPosition{0};
    Vec3 toPosition{0};
    Ref<Node> pieceObject;
    Type type = Type::SCORED_TYPE;
    Ref<Image> redPlaceObject; ///< the picture that stands for the queen once she has landed
};

} // namespace game
