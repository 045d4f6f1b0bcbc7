/*
 * Fills one row with its message, set as plain text, and only then makes the row visible.
 */
#include "game/match/typed_messege.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace game {

SCENE_COMPONENT(TypedMessege);

void TypedMessege::describe(Fields& fields) {
    SCENE_FIELDS(typedMessege);
}

void TypedMessege::setData(const std::string& messege) {
    typedMessege->setPlainText(messege);
    setActive(true);
}

} // namespace game
