#pragma once

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Control;

/// Hands the pointer to the controls. It is given pixels from the bottom left.
class PointerRouter {
public:
    /// Returns whether the UI took the press.
    bool press(Vec2 pointer);
    void move(Vec2 pointer);
    void release(Vec2 pointer);
    void wheel(Vec2 pointer, float notches);

private:
    void offerDrag(Vec2 pixel);
    void letGo();

    Ref<Control> touched_; ///< Where the press landed, even if that control is not interactable.
    Ref<Control> holder_;  ///< Has the press or the drag.
    Vec2 pressPixel_{0};
    bool dragging_ = false;
};

} // namespace engine
