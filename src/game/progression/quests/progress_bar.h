#pragma once

#include "game/prelude.h"

namespace game {

/// A bar that fills toward a target, with the count written on it.
class ProgressBar : public Component {
public:
    void SetCurrentWidth(int currentValue, int TargetValue);

    void describe(Fields& fields) override;

private:
    Ref<Node> BgBar;
    Ref<Node> fillBar;
    Ref<Label> currentValueText;
    float BarWidth = 0; ///< Of a full bar; the background's width if not set.
};

} // namespace game
