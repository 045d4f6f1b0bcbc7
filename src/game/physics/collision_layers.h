#pragma once

namespace game {

/// The layers of the match scene that the pointer is tested against.
struct CollisionLayers {
    /// An unseen plane level with the board, for drags.
    static constexpr int LAYER_PLANE_FOR_UI_COLLISION = 10;
    /// The placement slider's bar.
    static constexpr int LAYER_STRIKER_POSITION_HUD = 11;
};

} // namespace game
