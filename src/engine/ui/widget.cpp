/*
 * Lists a widget's tint and pointer blocking as scene fields.
 */
#include "engine/ui/widget.h"

#include "engine/scene/fields.h"

namespace engine {

void Widget::describe(Fields& fields) {
    SCENE_FIELDS(color, blocks);
}

} // namespace engine
