#pragma once

#include "game/prelude.h"

namespace game {

/// Passes the events of an animation on to code.
class AnimationEventHandler : public Component {
public:
    Signal<> OnChestAppearComplete;

    void describe(Fields& fields) override;
};

} // namespace game
