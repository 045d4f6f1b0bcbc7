/*
 * Keeps whether a control is interactable and shows one of two optional nodes to match.
 */
#include "engine/ui/control.h"

#include "engine/frame_time.h"
#include "engine/scene/fields.h"

#include <utility>

namespace engine {

void Control::describe(Fields& fields) {
    SCENE_FEATURES(interactable_, dims, sinks, reach, whileOn_, whileOff_);
    SCENE_HANDLER(setInteractable);
}

void Control::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable)
        requestFrame();
    // Runs even without a change, which puts right nodes that other code has switched.
    showState();
}

void Control::onCreate() {
    // The scene's fields can set `interactable_` without passing through `setInteractable`.
    showState();
}

void Control::showState() {
    if (whileOn_)
        whileOn_->setActive(interactable_);
    if (whileOff_)
        whileOff_->setActive(!interactable_);
}

} // namespace engine
