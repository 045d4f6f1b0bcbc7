/*
 * Finds the last enabled trap in tree order and raises its signal.
 */
#include "engine/ui/back_key_trap.h"

#include "engine/node.h"
#include "engine/scene/fields.h"

namespace engine {

SCENE_COMPONENT(BackKeyTrap);

void BackKeyTrap::describe(Fields& fields) {
    SCENE_FIELDS(onBack);
}

bool BackKeyTrap::deliver() {
    Ref<BackKeyTrap> last;
    for (const Node* root : rootNodes()) {
        for (const Ref<BackKeyTrap>& trap : root->getAllInChildren<BackKeyTrap>()) {
            if (trap->isActiveAndEnabled())
                last = trap;
        }
    }
    if (!last)
        return false;
    // Raised after the walk, since a listener may change the tree. The key counts as taken even
    // without listeners.
    last->onBack.emit();
    return true;
}

} // namespace engine
