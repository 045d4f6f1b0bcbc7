#pragma once

#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/field_types.h"
#include "engine/scene/fields.h"

namespace engine {

struct ComponentType;

/// Copies a tree through its components' scene fields.
class NodeCopier {
public:
    using Trees = std::vector<std::shared_ptr<Node>>;

    /// The copy is in no scene yet.
    static std::shared_ptr<Node> copy(const Node& source);

    /// Trees that may point into each other, such as the roots of a scene, kept in no scene to be copied again and
    /// again. What copying must learn of their components is learnt once.
    struct Prototype {
        Trees trees;
        std::size_t nodes = 0;
        /// Of each component, in tree order.
        std::vector<const ComponentType*> types;
        std::vector<Fields> fields;
    };
    /// A prototype of `sources` as they are now.
    static Prototype keep(std::span<const std::shared_ptr<Node>> sources);
    /// A copy of the prototype's trees, whose load checks have then run in the order of a load, for what they
    /// register. Throws `SceneError` if one fails.
    static Trees copyTrees(const Prototype& prototype);

private:
    std::shared_ptr<Node> copyStructure(const Node& source);
    void copyComponents(const Node& source);
    void copyFields(const Fields& from, const Fields& to);
    void copyMember(const FieldType& type, void* from, void* to);
    /// What a reference in the copy points at, for one that points at `target` in the source.
    Object* counterpart(Object* target) const;

    std::unordered_map<const Object*, Object*> copies_;
    /// Where the copy of a prototype has got to in its components.
    const Prototype* prototype_ = nullptr;
    std::size_t nextType_ = 0;
    std::size_t nextFields_ = 0;
    /// Of each copied component, in tree order, when they are kept.
    std::vector<std::vector<std::function<void()>>>* loadChecks_ = nullptr;
};

} // namespace engine
