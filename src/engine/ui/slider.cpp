/*
 * Holds a value between two bounds, set by code or by the pointer's place along the node.
 * `setValue` leaves the bar and knob alone; `onLateFrame` brings them up to date.
 */
#include "engine/ui/slider.h"

#include "engine/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

#include <memory>
#include <optional>
#include <utility>

namespace engine {

SCENE_COMPONENT(Slider);

void Slider::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FEATURES(value_, minValue, maxValue, wholeNumbers, bar_, knob_, onChange);
}

void Slider::setValue(float value, bool notify) {
    // Rounds before clamping, so a bound that is not whole still holds: with a maximum of 2.5, 2.6
    // becomes 3 and then 2.5.
    value = std::max(minValue, std::min(maxValue, wholeNumbers ? std::round(value) : value));
    if (std::exchange(value_, value) != value && notify)
        onChange.emit(value);
}

void Slider::onDrag(Vec2 point) {
    const Rect rect = node().rect();
    setValue(lerp(minValue, maxValue, (point.x - rect.min.x) / rect.width()));
}

void Slider::onLateFrame() {
    // Equal bounds would divide by zero; they show as empty.
    const float share = maxValue > minValue ? clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
    if (bar_ && std::exchange(bar_->fillAmount, share) != share)
        requestFrame();
    if (knob_)
        knob_->setAnchors({share, 0.5f}, {share, 0.5f});
}

Tween tween::slide(Slider& slider, float to, float seconds) {
    tween::kill(slider);
    auto start = std::make_shared<std::optional<float>>();
    return tween::value(slider, 0, 1, seconds, [&slider, start, to](float along) {
        // Read on the first step and shared by the later ones.
        if (!*start)
            *start = slider.value();
        slider.setValue(**start + (to - **start) * along, false);
    });
}

} // namespace engine
