#pragma once

#include "game/prelude.h"

namespace game {

/// The base of a component of which there is one. The first is kept across scene loads, and even across a restart;
/// any later one destroys its node.
template <typename T>
class Singleton : public Component {
public:
    /// Null if no loaded scene holds one.
    static T* Instance() {
        if (!_instance)
            _instance = findComponent<T>();
        return _instance.get();
    }

protected:
    void onCreate() override {
        if (_instance && _instance.get() != this) {
            node().destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        node().keepAcrossScenes();
    }

private:
    static inline Ref<T> _instance;
};

} // namespace game
