/*
 * Turns the pointer callbacks of a control into signals; up also follows a press that became a
 * drag.
 */
#pragma once

#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    Button() { sinks = true; }

    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;

    void describe(Fields& fields) override;

private:
    void onPress(Vec2) override { onDown.emit(); }
    void onRelease() override { onUp.emit(); }
    void onTap() override { onClick.emit(); }
};

} // namespace engine
