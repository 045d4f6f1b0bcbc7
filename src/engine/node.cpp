/*
 * Creates, copies, moves, orders and searches nodes. Changes to a node's existence, parent or
 * visibility are handed to the runtime's `Lifecycle`, which owns the trees and may run component
 * hooks before the call returns. Searches by name go level by level, while those for tags and
 * components go depth first.
 */
#include "engine/node.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "engine/scene/node_copier.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The vector doubles as the queue: children are added at its end, so nearer levels are tested
// first. The given nodes themselves count too. The loop needs an index, since adding may move the
// storage.
Node* findNamed(std::vector<Node*> level, std::string_view name) {
    for (std::size_t i = 0; i < level.size(); ++i) {
        if (level[i]->name == name)
            return level[i];
        level[i]->forEachChild([&](Node& child) { level.push_back(&child); });
    }
    return nullptr;
}

// Takes the nearest match for the first part and looks for the rest below it, at any depth. It
// does not go back: if the nearest A has no B below it, "A/B" gives null even if another A has
// one.
Node* findPath(std::vector<Node*> level, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* first = findNamed(std::move(level), path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

// A doomed node is passed over with all that lies below it, and so is a hidden one if `shownOnly`
// is set, since its descendants are hidden too.
Component* findBelow(const Node& node, bool shownOnly, const std::function<bool(Component&)>& matches) {
    if (node.isDoomed() || (shownOnly && !node.isShown()))
        return nullptr;
    for (const auto& component : node.components())
        if (matches(*component))
            return component.get();
    for (int i = 0; i < node.childCount(); ++i)
        if (Component* found = findBelow(node.child(i), shownOnly, matches))
            return found;
    return nullptr;
}

void collectTagged(Node& node, std::string_view tag, std::vector<Node*>& found) {
    if (!node.isShown())
        return;
    if (node.tag == tag)
        found.push_back(&node);
    node.forEachChild([&](Node& child) { collectTagged(child, tag, found); });
}

std::vector<Node*> plainPointers(const Lifecycle::OwnedNodes& nodes) {
    std::vector<Node*> pointers;
    pointers.reserve(nodes.size());
    for (const auto& node : nodes)
        pointers.push_back(node.get());
    return pointers;
}

} // namespace

Node& Node::create(std::string name, Node* parent) {
    auto node = std::make_shared<Node>();
    node->name = std::move(name);
    runtime().lifecycle.insert({node}, parent);
    return *node;
}

// For a shown copy, `onCreate` and `onEnable` run inside `insert`, so they come before anything
// the caller sets on the result.
Node& Node::instantiate(Node* parent) const {
    std::shared_ptr<Node> copy = NodeCopier::copy(*this);
    runtime().lifecycle.insert({copy}, parent);
    return *copy;
}

Node& Node::instantiate(Vec3 position, Quat rotation, Node* parent) const {
    // Hidden until it is in place, so that its components find it there when they are created.
    std::shared_ptr<Node> copy = NodeCopier::copy(*this);
    copy->active_ = false;
    runtime().lifecycle.insert({copy}, parent);
    copy->setPosition(position);
    copy->setRotation(rotation);
    // Takes over the original's own switch: a copy of an inactive node stays inactive and its
    // components are not created yet.
    copy->setActive(active_);
    return *copy;
}

// Only marks and queues the subtree; the node stays in the tree until `destroyDoomed` runs.
void Node::destroy() {
    runtime().lifecycle.doom(*this);
}

void Node::destroyNow() {
    if (isAlive())
        runtime().lifecycle.destroy({this});
}

void Node::keepAcrossScenes() {
    if (parent_)
        throw std::logic_error(fmt::format("{} is no root, so it cannot be kept across scenes", path()));
    // `unloadScene` reads this on roots only, and `Lifecycle::move` clears it when the node gets a
    // parent.
    kept_ = true;
}

void Node::setActive(bool active) {
    if (active == active_ || !isAlive())
        return;
    // Must be set before `refresh`, which works out from it what is shown. Below a hidden ancestor
    // the switch changes but no hook runs.
    active_ = active;
    requestFrame();
    runtime().lifecycle.refresh(*this);
}

void Node::setParent(Node* parent, bool keepWorldPlace) {
    if (parent == parent_)
        return;
    // A loop in the tree would make walks such as `path` and `isBelow` endless. `isBelow` is false
    // for the node itself, hence the separate test.
    if (parent == this || (parent && parent->isBelow(*this)))
        throw std::logic_error(fmt::format("{} cannot be put below itself", path()));

    // Read before the move, because afterwards these would be worked out from the new parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();
    runtime().lifecycle.move(*this, parent);
    if (!keepWorldPlace)
        return;
    setPosition(oldPosition);
    setRotation(oldRotation);
    const Vec3 parentScale = parent ? parent->worldScale() : Vec3(1);
    // A world scale of 2 below a parent of scale 4 gives a local scale of 0.5. If the parent is
    // flat in some axis no local scale can restore the old one, so the local scale is left alone.
    if (parentScale.x != 0 && parentScale.y != 0 && parentScale.z != 0)
        setLocalScale(oldScale / parentScale);
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range(fmt::format("{} has no child {}", path(), index));
    return *children_[std::size_t(index)];
}

std::vector<Node*> Node::children() const {
    return plainPointers(children_);
}

Node* Node::find(std::string_view path) const {
    return findPath(children(), path);
}

int Node::siblingIndex() const {
    const auto& siblings = runtime().lifecycle.siblingsOf(*this);
    const auto isThis = [this](const auto& each) { return each.get() == this; };
    return int(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::setSiblingIndex(int index) {
    // A destroyed node may have left its list, and then there is no place to move it from.
    if (!isAlive())
        return;
    auto& siblings = runtime().lifecycle.siblingsOf(*this);
    const auto from = siblings.begin() + siblingIndex();
    // Any index is accepted and held to the list's range, which `moveToFront` uses to reach the
    // last place.
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    // Shifts the nodes in between by one and keeps their order. In A B C D, moving A to 2 gives B
    // C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    invalidateLayout();
}

void Node::moveToFront() {
    setSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::isBelow(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

Component& Node::attach(std::shared_ptr<Component> component) {
    // Must come before `refresh`, which reads the node's flags through it. On a hidden node the
    // component just waits, and is created when the node is first shown.
    component->node_ = this;
    components_.push_back(component);
    if (shown_)
        runtime().lifecycle.refresh(*component);
    return *component;
}

void Node::forEachComponentBelow(const std::function<void(Component&)>& visit) const {
    // Walks by index, so a visit may add components; those added to this node are visited as well.
    for (std::size_t i = 0; i < components_.size(); ++i)
        visit(*components_[i]);
    forEachChild([&](Node& child) { child.forEachComponentBelow(visit); });
}

std::vector<Node*> rootNodes() {
    return plainPointers(runtime().lifecycle.roots());
}

Node* findNode(std::string_view path) {
    return findPath(rootNodes(), path);
}

std::vector<Node*> findNodesWithTag(std::string_view tag) {
    std::vector<Node*> found;
    for (Node* root : rootNodes())
        collectTagged(*root, tag, found);
    return found;
}

Component* findComponent(const std::function<bool(Component&)>& matches) {
    // The first pass skips hidden nodes, so a match on a shown node wins even if a hidden one
    // comes earlier in the tree.
    for (const bool shownOnly : {true, false})
        for (const auto& root : runtime().lifecycle.roots())
            if (Component* found = findBelow(*root, shownOnly, matches))
                return found;
    return nullptr;
}

} // namespace engine
