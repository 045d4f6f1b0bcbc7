/*
 * Brings trees into the scene, moves and ends them, and calls the hooks of their components in a
 * fixed order. A change first updates the `shown_` flags down the tree and collects the components
 * concerned; `tell` then creates, enables or disables them. Ending has three steps: `doom` marks
 * and queues, `destroy` runs the last hooks and detaches, `freeDestroyed` lets go of the memory.
 * Hooks may change the tree while these methods run, so flags are set before the hook they belong
 * to and queues are swapped out before they are walked.
 */
#include "engine/lifecycle.h"

#include <fmt/format.h>

#include "engine/errors.h"
#include "engine/runtime.h"
#include "engine/ui/layout.h"

namespace engine {

template <class Hook>
void Lifecycle::runHook(Component& component, std::string_view name, Hook hook) {
    // A hook that throws a std::exception is recorded under a name such as "Door::onFrame", and
    // the caller goes on to the next component.
    try {
        std::invoke(hook, component);
    } catch (const std::exception& error) {
        recordError(fmt::format("{}::{}", component.typeName(), name), error.what());
    }
}

void Lifecycle::link(std::shared_ptr<Node> node, Node& parent) {
    node->parent_ = &parent;
    node->invalidatePlace();
    parent.children_.push_back(std::move(node));
}

// Flags are settled for all given trees before the first hook runs, so a hook in one tree finds
// the others in place.
void Lifecycle::insert(OwnedNodes nodes, Node* parent) {
    std::vector<Component*> affected;
    for (const auto& node : nodes) {
        // Set on the top node only: `updateShown` reads it for roots, while a child goes by its
        // parent's `shown_`.
        node->inScene_ = true;
        if (parent)
            link(node, *parent);
        else
            roots_.push_back(node);
        updateShown(*node, affected);
    }
    tell(affected);
}

void Lifecycle::move(Node& node, Node* parent) {
    std::shared_ptr<Node> owned = detach(node);
    // Only roots can be kept, so a node that gets a parent loses the mark and ends with that
    // parent.
    node.kept_ = node.kept_ && !parent;
    insert({std::move(owned)}, parent);
}

Lifecycle::OwnedNodes& Lifecycle::siblingsOf(const Node& node) {
    return node.parent_ ? node.parent_->children_ : roots_;
}

std::shared_ptr<Node> Lifecycle::detach(Node& node) {
    // Takes a share of the ownership first, since erasing the tree's pointer could otherwise free
    // the node. The erase must also come before `parent_` is cleared, because `siblingsOf` uses it
    // to pick the list.
    auto owned = std::static_pointer_cast<Node>(node.shared_from_this());
    std::erase(siblingsOf(node), owned);
    node.parent_ = nullptr;
    node.invalidatePlace();
    invalidateLayout();
    return owned;
}

void Lifecycle::refresh(Node& node) {
    std::vector<Component*> affected;
    updateShown(node, affected);
    tell(affected);
}

void Lifecycle::refresh(Component& component) {
    create(component);
    updateRunning(component);
}

// Stops where the result is unchanged, as nothing below can change then either. Hiding a parent
// thus passes over a child that was already switched off. Parents are collected before their
// children.
void Lifecycle::updateShown(Node& node, std::vector<Component*>& affected) {
    const bool shown = node.active_ && (node.parent_ ? node.parent_->shown_ : node.inScene_);
    if (shown == node.shown_)
        return;
    node.shown_ = shown;
    for (const auto& component : node.components_)
        affected.push_back(component.get());
    for (const auto& child : node.children_)
        updateShown(*child, affected);
}

// Works in passes over the whole list: tasks of hidden components stop, then all are created, then
// each is enabled or disabled. An `onEnable` can therefore count on `onCreate` having run for the
// others. Each pass reads the flags afresh, as an earlier hook may have changed them.
void Lifecycle::tell(const std::vector<Component*>& affected) {
    invalidateLayout();
    for (Component* component : affected)
        if (!component->node_->shown_)
            component->stopAllTasks();
    for (Component* component : affected)
        create(*component);
    for (Component* component : affected)
        updateRunning(*component);
}

void Lifecycle::create(Component& component) {
    if (component.created_ || !component.isAlive() || !component.node_->shown_ || component.node_->doomed_)
        return;
    // Set before the hook, so a hook that leads back here does not run twice, and one that throws
    // is not tried again.
    component.created_ = true;
    runHook(component, "onCreate", &Component::onCreate);
}

void Lifecycle::updateRunning(Component& component) {
    const bool shouldRun = component.isAlive() && component.created_ && component.enabled_ && component.node_->shown_;
    // A doomed node's component may still be disabled, but not enabled.
    if (shouldRun == component.running_ || (shouldRun && component.node_->doomed_))
        return;
    component.running_ = shouldRun;
    if (!shouldRun) {
        runHook(component, "onDisable", &Component::onDisable);
        return;
    }
    // The component's own flag keeps it from being listed twice when it is switched off and on
    // within a frame.
    if (!std::exchange(component.listed_, true))
        listed_.push_back(&component);
    // May queue a component twice if it is switched off and on before its start; `runStarts`
    // checks `started_` again.
    if (!component.started_)
        awaitingStart_.emplace_back(component);
    runHook(component, "onEnable", &Component::onEnable);
}

// Marks the whole subtree but queues only its top, and runs no hook. A child doomed before its
// parent leaves both in the queue, which `destroy` allows for.
void Lifecycle::doom(Node& node) {
    if (node.doomed_)
        return;
    const auto mark = [](auto& self, Node& each) -> void {
        each.doomed_ = true;
        for (const auto& child : each.children_)
            self(self, *child);
    };
    mark(mark, node);
    doomedNodes_.emplace_back(node);
}

void Lifecycle::destroy(const std::vector<Node*>& nodes) {
    // All are disabled before any is told of its end, and all are told before any reference to them is emptied.
    std::vector<Component*> hidden;
    std::vector<Component*> all;
    for (Node* node : nodes) {
        doom(*node);
        node->active_ = false;
        updateShown(*node, hidden);
        node->forEachComponentBelow([&](Component& each) { all.push_back(&each); });
    }
    tell(hidden);
    // Only what was created hears of its end. Clearing the flag in the same step gives one
    // `onDestroy` even if a component was collected twice, through its own node and through an
    // ancestor.
    for (Component* component : all)
        if (std::exchange(component->created_, false))
            runHook(*component, "onDestroy", &Component::onDestroy);
    // If an ancestor earlier in the list has already taken this node with it, it is no longer
    // alive and stays inside that ancestor's tree.
    for (Node* node : nodes) {
        if (!node->isAlive())
            continue;
        destroyed_.push_back(detach(*node));
        markDestroyed(*node);
    }
}

void Lifecycle::markDestroyed(Node& node) {
    node.markDestroyed();
    node.shown_ = false;
    for (const auto& component : node.components_) {
        component->markDestroyed();
        component->running_ = false;
    }
    for (const auto& child : node.children_)
        markDestroyed(*child);
}

void Lifecycle::destroyDoomed() {
    // Hooks run by `destroy` may doom further nodes. These land in the emptied queue and are
    // handled by the next round.
    while (!doomedNodes_.empty()) {
        std::vector<Node*> nodes;
        for (const Ref<Node>& node : std::exchange(doomedNodes_, {}))
            if (node)
                nodes.push_back(node.get());
        if (!nodes.empty())
            destroy(nodes);
    }
}

void Lifecycle::unloadScene() {
    // Dooming runs no hook, so `roots_` stays unchanged during this walk.
    for (const auto& root : roots_)
        if (!root->kept_)
            doom(*root);
    destroyDoomed();
}

void Lifecycle::freeDestroyed() {
    // Must come before `destroyed_` is cleared, since `listed_` holds plain pointers. Destroyed
    // components are not running and so drop out here, as do disabled ones, which `updateRunning`
    // lists again when they are enabled.
    std::erase_if(listed_, [](Component* each) {
        each->listed_ = each->running_ && (each->wantsPhysicsStep_ || each->wantsFrame_ || each->wantsLateFrame_);
        return !each->listed_;
    });
    destroyed_.clear();
}

void Lifecycle::abandonAll() {
    for (const auto& root : roots_)
        markDestroyed(*root);
    *this = {};
}

// Goes on until no start is waiting, so a component enabled by another's `onStart` starts in the
// same call. One that is not running now leaves the queue unstarted and is queued again when next
// enabled.
void Lifecycle::runStarts() {
    while (!awaitingStart_.empty())
        for (const Ref<Component>& each : std::exchange(awaitingStart_, {}))
            if (each && each->running_ && !each->node_->doomed_ && !std::exchange(each->started_, true))
                runHook(*each, "onStart", &Component::onStart);
}

void Lifecycle::runListed(bool Component::* wanted, void (Component::*hook)(), std::string_view name) {
    // The count is taken beforehand, so components listed by a hook wait for the next pass. An
    // index is used because such an addition may move the vector's storage.
    for (std::size_t i = 0, count = listed_.size(); i < count; ++i) {
        Component& each = *listed_[i];
        if (each.*wanted && each.running_ && each.started_ && !each.node_->doomed_)
            runHook(each, name, hook);
    }
}

void Lifecycle::runPhysicsHooks() {
    runListed(&Component::wantsPhysicsStep_, &Component::onPhysicsStep, "onPhysicsStep");
}

void Lifecycle::runFrameHooks() {
    runListed(&Component::wantsFrame_, &Component::onFrame, "onFrame");
}

void Lifecycle::runLateHooks() {
    runListed(&Component::wantsLateFrame_, &Component::onLateFrame, "onLateFrame");
}

// Gives a snapshot, so a hook may change the tree while the caller walks it. It goes by shown
// nodes, so components that are switched off but created are included.
std::vector<Component*> Lifecycle::shownComponents() const {
    std::vector<Component*> shown;
    for (const auto& root : roots_)
        root->forEachComponentBelow([&](Component& each) {
            if (each.created_ && each.node_->shown_)
                shown.push_back(&each);
        });
    return shown;
}

void Lifecycle::announcePause(bool paused) {
    // An earlier hook in this loop may have destroyed a later component, hence the check for each
    // one.
    for (Component* component : shownComponents())
        if (component->isAlive())
            runHook(*component, "onPause", [paused](Component& each) { each.onPause(paused); });
}

void Lifecycle::announceQuit() {
    for (Component* component : shownComponents())
        if (component->isAlive())
            runHook(*component, "onQuit", &Component::onQuit);
}

} // namespace engine
