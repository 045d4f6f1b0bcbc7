#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

/// The pointer and the back key as of this frame. A press and its release never fall in the same frame.
struct Input {
    Vec2 pointer{0}; ///< Pixels from the bottom left of the view.
    bool pointerPressed = false;
    bool pointerHeld = false; ///< Also in the frame of the press.
    bool pointerReleased = false;
    /// The present press began on a control or on something that blocks, so the world should leave it alone.
    bool pointerOnUi = false;
    bool backPressed = false;
};

const Input& input();

/// The view's size in pixels.
Vec2 screenSize();

/// Asks the host to save and close, after this frame.
void quit();

/// What a host tells the engine.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Text, Backspace, Enter };

    Kind kind = Kind::PointerMove;
    Vec2 position{0}; ///< Pixels from the top left of the view.
    float wheel = 0;  ///< Notches; positive is away from the user.
    std::string text;
};

} // namespace engine
