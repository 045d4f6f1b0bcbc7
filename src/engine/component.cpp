/*
 * Passes a component's requests on to the runtime: switching goes to the lifecycle, tasks and
 * timed calls to the scheduler. Calls are filed under the component itself, so it can cancel or
 * find them by name without holding handles.
 */
#include "engine/component.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "engine/scene/registry.h"

namespace engine {

Node& Component::node() const {
    if (!node_ || !isAlive())
        throw std::logic_error(fmt::format("a {} that is destroyed or on no node has no node", typeName()));
    return *node_;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation, or once destroyed or off a node, just the flag is stored.
    if (node_ && isAlive() && created_)
        runtime().lifecycle.refresh(*this);
}

void Component::setActive(bool active) const {
    node().setActive(active);
}

std::string_view Component::typeName() const {
    const ComponentType* type = findComponentType(*this);
    return type ? type->name : typeid(*this).name();
}

TaskHandle Component::startTask(Task task) {
    TaskHandle handle;
    startTask(handle, std::move(task));
    return handle;
}

// The scheduler gets the caller's own handle, not a copy, so that the task's first step can
// already see or clear it.
void Component::startTask(TaskHandle& handle, Task task) {
    runtime().scheduler.start(*this, std::move(task), handle);
}

void Component::restartTask(TaskHandle& handle, Task task) {
    handle.stop();
    startTask(handle, std::move(task));
}

// The flag is cleared first, so a repeated call does nothing until it is set again.
void Component::stopAllTasks() {
    if (std::exchange(hasTasks_, false))
        runtime().scheduler.stopAll(*this);
}

void Component::callAfter(float seconds, std::function<void()> call, std::string name) {
    runtime().scheduler.addCall(*this, seconds, 0, std::move(call), std::move(name));
}

void Component::callEvery(float firstSeconds, float intervalSeconds, std::function<void()> call, std::string name) {
    runtime().scheduler.addCall(*this, firstSeconds, intervalSeconds, std::move(call), std::move(name));
}

void Component::cancelCalls(std::string_view name) {
    runtime().scheduler.cancelCalls(*this, name);
}

bool Component::hasCall(std::string_view name) const {
    return runtime().scheduler.hasCall(*this, name);
}

// An override that calls this base version clears the flag too, and so gives up its later calls.
void Component::onPhysicsStep() {
    wantsPhysicsStep_ = false;
}

void Component::onFrame() {
    wantsFrame_ = false;
}

void Component::onLateFrame() {
    wantsLateFrame_ = false;
}

} // namespace engine
