// The scene may leave out the objects of a feature that is switched off; these treat a missing one as hidden.
#pragma once

#include "game/prelude.h"

namespace game {

inline bool isUp(const Ref<Node>& object) {
    return object && object->isActive();
}
inline void setShown(const Ref<Node>& object, bool shown) {
    if (object)
        object->setActive(shown);
}
/// Hides the object if it is up, and says whether it was.
inline bool takeDown(const Ref<Node>& object) {
    const bool wasUp = isUp(object);
    setShown(object, false);
    return wasUp;
}

} // namespace game
