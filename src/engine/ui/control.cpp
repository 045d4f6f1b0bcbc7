#include "engine/ui/control.h"

#include "engine/scene/fields.h"

namespace engine {

void Control::describe(Fields& fields) {
    SCENE_FEATURES(interactable_, dims, sinks, reach, whileOn_, whileOff_);
    SCENE_HANDLER(setInteractable);
}

void Control::setInteractable(bool interactable) {
    interactable_ = interactable;
    showState();
}

void Control::onCreate() {
    showState();
}

void Control::showState() {
    if (whileOn_)
        whileOn_->setActive(interactable_);
    if (whileOff_)
        whileOff_->setActive(!interactable_);
}

} // namespace engine
