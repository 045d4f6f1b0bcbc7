#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

/// Owns the scene tree and runs its components' hooks.
///
/// Nothing is freed before `freeDestroyed`, so within a frame a plain pointer to a node or component stays valid
/// whatever a hook does.
class Lifecycle {
public:
    using OwnedNodes = std::vector<std::shared_ptr<Node>>;

    const OwnedNodes& roots() const { return roots_; }

    /// Puts a node that is in no tree last below `parent`, running no hooks: for building trees outside the scene.
    static void link(std::shared_ptr<Node> node, Node& parent);
    /// Brings finished trees into the scene, as roots if `parent` is null. All are created before any is enabled.
    void insert(OwnedNodes nodes, Node* parent);
    void move(Node& node, Node* parent);
    OwnedNodes& siblingsOf(const Node& node);

    /// After a change to a node's switch or parent.
    void refresh(Node& node);
    /// After a component was added or switched.
    void refresh(Component& component);

    void doom(Node& node);
    void destroy(const std::vector<Node*>& nodes);
    void destroyDoomed();
    /// Destroys every root that is not kept across scenes.
    void unloadScene();
    void freeDestroyed();
    /// Lets everything go without a hook, as the program ends.
    void abandonAll();

    void runStarts();
    void runPhysicsHooks();
    void runFrameHooks();
    void runLateHooks();
    void announcePause(bool paused);
    void announceQuit();

private:
    template <class Hook>
    static void runHook(Component& component, std::string_view name, Hook hook);
    void runListed(bool Component::* wanted, void (Component::*hook)(), std::string_view name);
    std::vector<Component*> shownComponents() const;

    static void updateShown(Node& node, std::vector<Component*>& affected);
    void tell(const std::vector<Component*>& affected);
    void create(Component& component);
    void updateRunning(Component& component);
    std::shared_ptr<Node> detach(Node& node);
    static void markDestroyed(Node& node);

    OwnedNodes roots_;
    std::vector<Component*> listed_; ///< Those that may want a per-frame hook.
    std::vector<Ref<Component>> awaitingStart_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<std::shared_ptr<Object>> destroyed_;
};

} // namespace engine
