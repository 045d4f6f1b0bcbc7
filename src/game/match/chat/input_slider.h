#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps a copy of the chat's text input above the on-screen keyboard, which would cover the input itself.
class InputSlider : public Component {
public:
    /// For every frame; `isActive` while the player types.
    void CustomUpdate(bool isActive);
    /// In the units of a node that fills the screen.
    static int GetRelativeKeyboardHeight(const Node& rectTransform, bool includeInput);
    /// In pixels.
    static int GetKeyboardHeight(bool includeInput);

    void describe(Fields& fields) override;

private:
    Ref<Node> childRectTransform; ///< the spacer below the copy
    Ref<Node> dummyChatBox;
    Ref<Node> canvasRectTransform;
    Vec2 normaSize{100, 100};
};

} // namespace game
