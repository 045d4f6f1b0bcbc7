#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

/// Reusable copies of a few templates (the aiming dots). It belongs to the match scene.
class ObjectPooling : public Component {
public:
    static inline Instance<ObjectPooling> inst;

    /// A shown copy of template `index`.
    Ref<Node> getPooledObject(int index);
    /// Hides it for reuse. Templates are told apart by their tags; a node with another tag is left alone.
    void destoryPooledObject(Ref<Node> object);

    void describe(Fields& fields) override;

private:
    void onCreate() override;

    std::vector<Ref<Node>> prefebPooledObjects;
    std::vector<std::vector<Ref<Node>>> pooledObjects; // the spare copies, by template
};

} // namespace game
