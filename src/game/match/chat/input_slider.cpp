/*
 * Sizes a spacer whenever CustomUpdate runs, from the keyboard's height converted to canvas units,
 * and shows the copy of the input only while typing is active.
 */
#include "game/match/chat/input_slider.h"

#include "engine/input.h"
#include "engine/scene/fields.h"
#include "platform/device.h"

namespace game {

SCENE_COMPONENT(InputSlider);

void InputSlider::describe(Fields& fields) {
    SCENE_FIELDS(childRectTransform, dummyChatBox, canvasRectTransform);
}

void InputSlider::CustomUpdate(bool isActive) {
    constexpr int restingHeight = 100;
    normaSize.y = static_cast<float>(isActive ? GetRelativeKeyboardHeight(*canvasRectTransform, true) : restingHeight);
    childRectTransform->setSize(normaSize);
    dummyChatBox->setActive(isActive);
}

int InputSlider::GetRelativeKeyboardHeight(const Node& rectTransform, bool includeInput) {
    // On a screen 1920 pixels high with a node 960 units high, a unit is 2 pixels, so a 600-pixel
    // keyboard gives 300. The cast drops any fraction.
    const float pixelsPerUnit = screenSize().y / rectTransform.size().y;
    return static_cast<int>(static_cast<float>(GetKeyboardHeight(includeInput)) / pixelsPerUnit);
}

int InputSlider::GetKeyboardHeight(bool includeInput) {
    const platform::ScreenKeyboard keyboard = platform::device().screenKeyboard();
    return keyboard.height + (includeInput ? keyboard.inputHeight : 0);
}

} // namespace game
