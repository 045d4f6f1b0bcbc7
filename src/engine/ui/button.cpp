/*
 * Reads a button's three signals from the scene after the inherited fields.
 */
#include "engine/ui/button.h"

#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(Button);

void Button::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FIELDS(onClick, onDown, onUp);
}

} // namespace engine
