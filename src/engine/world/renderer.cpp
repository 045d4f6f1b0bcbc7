/*
 * Keeps a renderer on the runtime's list while it is enabled, and describes the fields that
 * renderers share.
 */
#include "engine/world/renderer.h"

#include "engine/runtime.h"
#include "engine/scene/fields.h"

namespace engine {

void Renderer::describe(Fields& fields) {
    SCENE_FIELDS(color, order);
}

void Renderer::onEnable() {
    runtime().renderers.push_back(this);
}

void Renderer::onDisable() {
    std::erase(runtime().renderers, this);
}

} // namespace engine
