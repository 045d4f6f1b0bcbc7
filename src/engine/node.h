#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

/// How the layout finds a rectangle's width or height.
enum class Sizing {
    Fixed,
    Fill,    ///< All of the parent; in a row or column, an equal share of what the others leave.
    Content, ///< What its text or its children need.
};

/// A place in the scene tree, with components. The tree owns its nodes; everything else holds a `Ref<Node>`.
class Node final : public Object {
public:
    /// A shown, empty node; without a parent, a root of the current scene.
    static Node& create(std::string name, Node* parent = nullptr);
    /// Copies the node and everything below it with their scene fields. References within it point into the copy.
    Node& instantiate(Node* parent = nullptr) const;
    Node& instantiate(Vec3 position, Quat rotation, Node* parent = nullptr) const;
    /// At the end of the frame. It gets no more hooks until then but `onDisable` and `onDestroy`.
    void destroy();
    void destroyNow();
    /// Keeps a root node across scene loads. Throws for any other.
    void keepAcrossScenes();

    std::string name;
    std::string tag;
    int layer = 0;
    /// Fades everything drawn on and below this node.
    float alpha = 1;

    // Showing and hiding

    void setActive(bool active);
    /// Its own switch.
    bool isActive() const { return active_; }
    /// Active, and so are all its ancestors.
    bool isShown() const { return shown_; }

    /// Destroyed, or to be at the end of this frame.
    bool isDoomed() const { return doomed_; }

    // The tree

    Node* parent() const { return parent_; }
    /// Makes it the last child. Unless `keepWorldPlace`, its local values stay and it moves with the new parent.
    void setParent(Node* parent, bool keepWorldPlace = true);
    int childCount() const { return int(children_.size()); }
    /// Throws when out of range.
    Node& child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> children() const;
    /// The nearest descendant of that name, hidden or not; "A/B" is a B below an A.
    Node* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void moveToFront();
    bool isBelow(const Node& ancestor) const;
    /// "Root/Child/Name", for messages.
    std::string path() const;

    template <class Visit>
    void forEachChild(Visit&& visit) const {
        for (std::size_t i = 0; i < children_.size(); ++i)
            visit(*children_[i]);
    }

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::shared_ptr<Component>(static_cast<Component*>(new T(args...)))));
    }
    Component& attach(std::shared_ptr<Component> component);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// Empty if it has none.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }
    /// The first switched-on component of a class that has a role of its own, or null.
    template <class T>
    T* inRole() const {
        for (const auto& component : components_)
            if (component->role() == T::ownRole && component->isEnabled())
                return static_cast<T*>(component.get());
        return nullptr;
    }
    /// On this node or below, hidden or not, in tree order.
    template <class T>
    Ref<T> getInChildren() const {
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < children_.size(); ++i)
            found = children_[i]->template getInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> getAllInChildren() const {
        std::vector<Ref<T>> all;
        forEachComponentBelow([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component))
                all.push_back(found);
        });
        return all;
    }
    /// On this node or above.
    template <class T>
    Ref<T> getInParents() const {
        Ref<T> found = get<T>();
        return found || !parent_ ? found : parent_->getInParents<T>();
    }
    void forEachComponentBelow(const std::function<void(Component&)>& visit) const;

    // Place, relative to the parent

    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    Vec3 localEuler() const { return toEuler(rotation_); }
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }
    /// Turns it about its own axes.
    void rotate(Vec3 degrees);

    // Place in the world

    Vec3 position() const { return worldMatrix()[3]; }
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 euler() const { return toEuler(rotation()); }
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
    const Mat4& worldMatrix() const;
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    // The rectangle of a UI node, y up. Anchors and pivot run from (0, 0), bottom left, to (1, 1).
    // Any other node has no size, so its anchored position is its local one.

    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const { return offset_; }
    void setAnchoredPosition(Vec2 position);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// The size beyond the span of the anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);
    Vec2 size() const;
    void setSize(Vec2 size);
    /// In its own space, where the pivot is the origin.
    Rect rect() const;

    Sizing widthRule = Sizing::Fixed;
    Sizing heightRule = Sizing::Fixed;
    /// A row, column or grid leaves it where it is.
    bool ignoresLayout = false;

private:
    friend class Lifecycle;
    friend class NodeCopier;

    Vec2 anchorPoint() const;
    void refreshPlace() const;
    void invalidatePlace();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool shown_ = false;
    bool inScene_ = false;
    bool doomed_ = false;
    bool kept_ = false;

    Vec3 offset_{0};
    Quat rotation_ = noRotation;
    Vec3 scale_{1};
    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_{0};

    mutable bool placeIsStale_ = true;
    mutable Vec2 size_{0};
    mutable Mat4 world_{1};
};

/// The roots of the loaded scene and the kept ones, in order.
std::vector<Node*> rootNodes();
/// The first node of that name or path, hidden or not.
Node* findNode(std::string_view path);
/// Shown nodes only, in tree order.
std::vector<Node*> findNodesWithTag(std::string_view tag);

/// The first T on a shown node, or failing that on a hidden one. It walks the whole tree: keep the answer.
Component* findComponent(const std::function<bool(Component&)>& matches);
template <class T>
Ref<T> findComponent() {
    return dynamic_cast<T*>(findComponent([](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
}

} // namespace engine
