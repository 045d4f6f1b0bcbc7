/*
 * Runs the calls that a scene attached to a signal: one without a type shows or hides a node, the
 * others look up a handler on a component by name and argument count.
 */
#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/signal.h"

namespace engine {

void SceneCall::run(const std::vector<std::string>& eventArguments) const {
    if (type.empty()) {
        if (target)
            static_cast<Node*>(target.object())->setActive(handler == "show");
        return;
    }

    // A scene's own copy of a kept manager destroys itself, and the kept one answers in its place.
    auto* component = static_cast<Component*>(target.object());
    if (!component || component->node().isDoomed())
        component = findLoadedComponent(type);
    if (!component)
        throw std::logic_error(fmt::format("no {} is loaded", type));

    // Arguments written in the scene replace those of the event entirely.
    const std::vector<std::string>& given = arguments.empty() ? eventArguments : arguments;
    Fields fields;
    component->describe(fields);
    fields.findHandler(handler, given.size())->call(given);
}

void SignalBase::runSceneCalls(const std::vector<std::string>& eventArguments) const {
    // Loops over a copy, so a handler may change the signal's list while it runs.
    for (const SceneCall& call : std::vector(sceneCalls))
        guarded(fmt::format("{}::{}", call.type, call.handler), [&] { call.run(eventArguments); });
}

} // namespace engine
