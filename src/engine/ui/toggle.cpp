/*
 * Keeps an on or off value and shows it by two marks; in a group, turning one toggle on turns the
 * others off.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(Toggle);

void Toggle::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FEATURES(on_, onMark_, offMark_, group_, onChange);
}

void Toggle::setOn(bool on, bool notify) {
    if (std::exchange(on_, on) == on)
        return;
    // The others go first, so their `onChange` comes before this one's.
    if (on && group_)
        for (const Ref<Toggle>& other : group_->getAllInChildren<Toggle>())
            if (other != this && other->group_ == group_)
                other->setOn(false, notify);
    showMarks();
    if (notify)
        onChange.emit(on);
}

void Toggle::onCreate() {
    Control::onCreate();
    showMarks();
}

void Toggle::onTap() {
    // In a group a tap only turns on, so it cannot leave the group without a choice.
    setOn(group_ || !on_);
}

void Toggle::showMarks() {
    if (onMark_)
        onMark_->setActive(on_);
    if (offMark_)
        offMark_->setActive(!on_);
}

} // namespace engine
