#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/field_types.h"

namespace engine {

/// Copies a tree through its components' scene fields.
class NodeCopier {
public:
    /// The copy is in no scene yet.
    static std::shared_ptr<Node> copy(const Node& source);

private:
    std::shared_ptr<Node> copyStructure(const Node& source);
    void copyFields(const Fields& from, const Fields& to);
    void copyMember(const FieldType& type, void* from, void* to);
    /// What a reference in the copy points at, for one that points at `target` in the source.
    Object* counterpart(Object* target) const;

    std::unordered_map<const Object*, Object*> copies_;
};

} // namespace engine
