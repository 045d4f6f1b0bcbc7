#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

/// The managers that outlive scene loads, and that a restart of the game destroys together.
class DontDestroyOnLoadManager {
public:
    static void DontDestroyOnLoad(Node& root);
    static void DestroyAll();

    /// What a persistent manager does when it is created: the first becomes `instance` and is registered; a
    /// duplicate destroys its node, and the answer is false.
    template <typename Manager>
    static bool keepFirst(Instance<Manager>& instance, Manager& manager) {
        if (instance) {
            manager.node().destroy();
            return false;
        }
        instance = &manager;
        DontDestroyOnLoad(manager.node());
        return true;
    }

private:
    static inline std::vector<Ref<Node>> _ddolObjects;
};

} // namespace game
