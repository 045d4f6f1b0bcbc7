#pragma once

#include "game/prelude.h"

namespace game {

/// Sweeps a gleam over the image on its node, or over `target`.
class ShineEffector : public Component {
public:
    /// How many rounds of gleams a screen plays each time it is shown, before it keeps still and costs nothing.
    static constexpr int roundsOnAScreen = 3;

    bool isPlaying = false;

    /// Does nothing while it is hidden, switched off or already playing.
    void startEffect(float shineTime);
    void stopeffect();
    void EnableObject() { setEnabled(true); }
    void DisableObject() { setEnabled(false); }

    void describe(Fields& fields) override;

private:
    void onDisable() override { stopeffect(); }
    void setOffset(float offset);

    Ref<Image> target;
};

} // namespace game
