/*
 * Gives scenes the clip and the mask; only the mask describes fields.
 */
#include "engine/ui/mask.h"

#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(Clip);
SCENE_COMPONENT(Mask);

void Mask::describe(Fields& fields) {
    SCENE_FIELDS(shape, cutOut);
}

} // namespace engine
