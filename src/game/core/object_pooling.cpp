/*
 * Lends out copies of template nodes. A copy comes from its template's spares, or is instantiated
 * when none is left, and goes back hidden to the same list, found by its tag.
 */
#include "game/core/object_pooling.h"

#include "engine/scene/fields.h"

#include <algorithm>

namespace game {

SCENE_COMPONENT(ObjectPooling);

void ObjectPooling::describe(Fields& fields) {
    SCENE_FIELDS(prefebPooledObjects);
}

void ObjectPooling::onCreate() {
    inst = this;
    pooledObjects.resize(prefebPooledObjects.size());
}

Ref<Node> ObjectPooling::getPooledObject(int index) {
    // `at` throws for an index without a template, before the unchecked access below.
    auto& spares = pooledObjects.at(index);
    if (spares.empty())
        spares.emplace_back(prefebPooledObjects[index]->instantiate(node().position(), noRotation));
    const Ref<Node> object = spares.front();
    spares.erase(spares.begin());
    object->setActive(true);
    return object;
}

// Return a copy once only; a second return would list it twice.
void ObjectPooling::destoryPooledObject(Ref<Node> object) {
    const auto source =
        std::ranges::find(prefebPooledObjects, object->tag, [](const Ref<Node>& each) { return each->tag; });
    if (source == prefebPooledObjects.end())
        return;
    object->setActive(false);
    pooledObjects[source - prefebPooledObjects.begin()].push_back(object);
}

} // namespace game
