/*
 * Copies node trees in two passes that share a map from each source object to its copy. The first
 * pass makes the nodes and components, the second copies the components' fields and redirects
 * references through the map, so a reference may point ahead or into another tree of the same
 * call. A prototype is such a copy with the component types and field lists noted in tree order.
 * Later copies step through those lists by counter, so both passes must meet the components in the
 * order in which they were noted.
 */
#include "engine/scene/node_copier.h"

#include <fmt/format.h>

#include "engine/lifecycle.h"
#include "engine/scene/element.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace engine {

std::shared_ptr<Node> NodeCopier::copy(const Node& source) {
    NodeCopier copier;
    std::shared_ptr<Node> root = copier.copyStructure(source);
    copier.copyComponents(source);
    return root;
}

NodeCopier::Prototype NodeCopier::keep(std::span<const std::shared_ptr<Node>> sources) {
    NodeCopier copier;
    Prototype kept;
    // All trees get their structure before any field is copied; otherwise a reference from the
    // first tree into the second would find no counterpart and keep pointing at the source.
    for (const std::shared_ptr<Node>& source : sources)
        kept.trees.push_back(copier.copyStructure(*source));
    for (const std::shared_ptr<Node>& source : sources)
        copier.copyComponents(*source);

    // Describes the kept components rather than the sources, because the field lists hold pointers
    // to members and are read again by each later copy. The trees in the prototype keep those
    // members alive.
    for (const std::shared_ptr<Node>& tree : kept.trees)
        tree->forEachComponentBelow([&](Component& component) {
            kept.types.push_back(findComponentType(component));
            Fields& fields = kept.fields.emplace_back();
            fields.leaveOutHandlers();
            component.describe(fields);
        });
    // The map has one entry for each node and each component, so 8 entries with 5 components leave
    // 3 nodes.
    kept.nodes = copier.copies_.size() - kept.types.size();
    return kept;
}

NodeCopier::Trees NodeCopier::copyTrees(const Prototype& prototype) {
    NodeCopier copier;
    copier.prototype_ = &prototype;
    copier.copies_.reserve(prototype.nodes + prototype.types.size());
    std::vector<std::vector<std::function<void()>>> loadChecks;
    copier.loadChecks_ = &loadChecks;
    Trees copies;
    for (const std::shared_ptr<Node>& source : prototype.trees)
        copies.push_back(copier.copyStructure(*source));
    for (const std::shared_ptr<Node>& source : prototype.trees)
        copier.copyComponents(*source);

    // As a load runs them: those of the components below a node first.
    SceneFaults faults;
    // Only the order of the components is reversed; the checks of one component run as it listed
    // them.
    for (auto checks = loadChecks.rbegin(); checks != loadChecks.rend(); ++checks)
        for (const std::function<void()>& check : *checks)
            faults.check({}, check);
    faults.raise();
    return copies;
}

void NodeCopier::copyComponents(const Node& source) {
    source.forEachComponentBelow([&](Component& component) {
        Fields described, to;
        described.leaveOutHandlers();
        to.leaveOutHandlers();
        // A prototype has the list ready, and the counter picks that of this component. A plain
        // copy has to describe the source first.
        const Fields& from = prototype_ ? prototype_->fields[nextFields_++] : described;
        if (!prototype_)
            component.describe(described);
        to.reserve(from.all().size());
        // `copyStructure` must have run for this tree: without an entry in the map, the
        // counterpart would be the source component itself.
        static_cast<Component*>(counterpart(&component))->describe(to);
        copyFields(from, to);
        if (loadChecks_ && !to.loadChecks().empty())
            loadChecks_->push_back(to.loadChecks());
    });
}

std::shared_ptr<Node> NodeCopier::copyStructure(const Node& source) {
    auto node = std::make_shared<Node>();
    copies_[&source] = node.get();

    node->name = source.name;
    node->tag = source.tag;
    node->layer = source.layer;
    node->alpha = source.alpha;
    node->active_ = source.active_;
    node->offset_ = source.offset_;
    node->rotation_ = source.rotation_;
    node->scale_ = source.scale_;
    node->anchorMin_ = source.anchorMin_;
    node->anchorMax_ = source.anchorMax_;
    node->pivot_ = source.pivot_;
    node->sizeDelta_ = source.sizeDelta_;
    node->widthRule = source.widthRule;
    node->heightRule = source.heightRule;
    node->ignoresLayout = source.ignoresLayout;
    node->components_.reserve(source.components_.size());
    node->children_.reserve(source.children_.size());

    for (const auto& component : source.components()) {
        // The counter follows this function's own order: a node's components, then its children
        // one after another.
        const ComponentType* type = prototype_ ? prototype_->types[nextType_++] : findComponentType(*component);
        if (!type)
            throw std::logic_error(
                fmt::format("{} cannot be copied: {} is no SCENE_COMPONENT", source.path(), component->typeName()));
        Component& copy = node->attach(type->make());
        copy.setEnabled(component->isEnabled());
        copies_[component.get()] = &copy;
    }
    source.forEachChild([&](Node& child) { Lifecycle::link(copyStructure(child), *node); });
    return node;
}

// Members are paired by position alone, so a component must describe the same members in the same
// order on both sides.
void NodeCopier::copyFields(const Fields& from, const Fields& to) {
    for (std::size_t i = 0; i < from.all().size(); ++i)
        copyMember(*from.all()[i].type, from.all()[i].member, to.all()[i].member);
}

void NodeCopier::copyMember(const FieldType& type, void* from, void* to) {
    switch (type.kind) {
    case FieldType::Kind::Value: type.assign(to, from); break;
    case FieldType::Kind::Reference: type.point(to, counterpart(type.target(from))); break;
    case FieldType::Kind::Event:
        // The whole list is assigned first and the loop then runs over the copy's list, so the
        // source keeps its own targets.
        for (SceneCall& call : type.signal(to).sceneCalls = type.signal(from).sceneCalls)
            call.target = WeakRef(counterpart(call.target.object()));
        break;
    case FieldType::Kind::List:
        // If both sides are the same list, clearing it would lose the elements before they are
        // read.
        if (from != to)
            type.clear(to);
        for (std::size_t i = 0; i < type.size(from); ++i)
            copyMember(*type.elementType, type.element(from, i), type.element(to, i));
        break;
    case FieldType::Kind::Record: {
        // Records are described afresh on both sides each time, even when copying from a
        // prototype.
        Fields fromFields, toFields;
        type.describe(from, fromFields);
        type.describe(to, toFields);
        copyFields(fromFields, toFields);
        break;
    }
    }
}

// A target outside the copied trees has no entry and comes back unchanged, as does null, so the
// copy shares it with the source.
Object* NodeCopier::counterpart(Object* target) const {
    const auto found = copies_.find(target);
    return found == copies_.end() ? target : found->second;
}

} // namespace engine
