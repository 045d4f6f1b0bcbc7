/*
 * Lists the roots kept across scenes and destroys them together, emptying the list first and
 * skipping roots already gone.
 */
#include "game/core/dont_destroy_on_load_manager.h"

#include <utility>

namespace game {

void DontDestroyOnLoadManager::DontDestroyOnLoad(Node& root) {
    root.keepAcrossScenes();
    _ddolObjects.emplace_back(root);
}

void DontDestroyOnLoadManager::DestroyAll() {
    for (const Ref<Node>& root : std::exchange(_ddolObjects, {}))
        if (root)
            root->destroy();
}

} // namespace game
