#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/field_types.h"

namespace engine {

/// Copies a tree through its components' scene fields.
class NodeCopier {
public:
    using Trees = std::vector<std::shared_ptr<Node>>;

    /// The copy is in no scene yet.
    static std::shared_ptr<Node> copy(const Node& source);
    /// Copies trees that may point into each other, such as the roots of a scene. With `asLoaded`, the copies' load
    /// checks run afterwards, in the order of a load, for what they register. Throws `SceneError` if one fails.
    static Trees copyTrees(std::span<const std::shared_ptr<Node>> sources, bool asLoaded);

private:
    std::shared_ptr<Node> copyStructure(const Node& source);
    void copyComponents(const Node& source);
    void copyFields(const Fields& from, const Fields& to);
    void copyMember(const FieldType& type, void* from, void* to);
    /// What a reference in the copy points at, for one that points at `target` in the source.
    Object* counterpart(Object* target) const;

    std::unordered_map<const Object*, Object*> copies_;
    /// Of each copied component, in tree order, when they are kept.
    std::vector<std::vector<std::function<void()>>>* loadChecks_ = nullptr;
};

} // namespace engine
