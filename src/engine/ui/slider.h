#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/control.h"

namespace engine {

class Image;

/// A value between two bounds, from left to right. One that is not interactable is a progress bar.
class Slider : public Control {
public:
    Signal<float> onChange;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    /// Clamped to the bounds. Raises `onChange` if the value changes and `notify` is set.
    void setValue(float value, bool notify = true);

    bool isOnlyForShow() const override { return !isInteractable(); }
    void describe(Fields& fields) override;

private:
    void onLateFrame() override;
    void onPress(Vec2 point) override { onDrag(point); }
    bool takesDrag(Vec2) const override { return true; }
    void onDrag(Vec2 point) override;

    float value_ = 0;
    Ref<Image> bar_;
    Ref<Node> knob_;
};

namespace tween {

/// Moves the value to `to`, from wherever it stands when the tween begins. It ends the slider's earlier tweens.
Tween slide(Slider& slider, float to, float seconds);

} // namespace tween

} // namespace engine
