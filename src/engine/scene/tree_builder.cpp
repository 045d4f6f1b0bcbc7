/*
 * Builds the node trees of a scene file from its expanded elements. `buildTrees` has the builder
 * turn each root element into a node with its components and children, and then lets the binder
 * finish over all the roots. Faults are collected on the way instead of ending the work, so one
 * load can report many, and they are raised together before any tree is returned.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/format.h>

#include "engine/lifecycle.h"
#include "engine/scene/binder.h"
#include "engine/scene/expansion.h"
#include "engine/scene/node_attributes.h"
#include "engine/scene/registry.h"
#include "engine/scene_texts.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

class TreeBuilder {
public:
    TreeBuilder(SceneFaults& faults, Binder& binder) : faults_(faults), binder_(binder) {}

    /// Null if the element is no node.
    std::shared_ptr<Node> build(const Element& element) {
        if (element.name != "node") {
            faults_.add(element.source, fmt::format("<{}> is no node or template", element.name));
            return nullptr;
        }
        auto node = std::make_shared<Node>();
        // Components come before the node's attributes, because `apply` looks among them for one
        // that takes an attribute.
        for (const Element& child : element.children)
            if (child.isComponent())
                faults_.check(child.source, [&] { addComponent(*node, child); });

        // Gathers the rectangle over all the attributes, so `finish` has to wait until the loop is
        // through.
        NodeAttributes own(*node);
        for (const Attribute& attribute : element.attributes)
            faults_.check(attribute.source, [&] { apply(*node, own, attribute); });
        own.finish();

        // An element that is no node has been reported and yields null; its siblings are still
        // built.
        for (const Element& child : element.children)
            if (std::shared_ptr<Node> built = child.isComponent() ? nullptr : build(child))
                Lifecycle::link(std::move(built), *node);
        return node;
    }

private:
    void addComponent(Node& node, const Element& element) {
        const ComponentType* type = findComponentType(element.name);
        if (!type)
            throw std::invalid_argument(fmt::format("there is no component {}", element.name));
        Component& component = node.attach(type->make());
        binder_.add(component, element.source);
        // A style may carry attributes for other components, so one that this component lacks is
        // passed over. One written on the element itself is always tried, so that a mistake gets
        // reported.
        for (const Attribute& attribute : element.attributes)
            if (!attribute.fromStyle || binder_.hasField(component, attribute.name))
                faults_.check(attribute.source, [&] { setField(component, attribute.name, attribute); });
        for (const Element& child : element.children)
            faults_.check(child.source, [&] { binder_.set(component, "", child); });
    }

    // Offers the attribute in a fixed order, and the first taker ends the search: the binder, a
    // renderer for size and pivot, the node itself, then its components.
    void apply(Node& node, NodeAttributes& own, const Attribute& attribute) {
        if (attribute.name == "bind")
            return binder_.bind(node, attribute);
        // A sprite's size and pivot are its own, not those of a rectangle.
        const bool rendererMayTake = attribute.name == "size" || attribute.name == "pivot";
        // Only the first component is asked. If it is no renderer, or has no such field, the
        // attribute goes on to the node's rectangle.
        if (rendererMayTake && !node.components().empty() &&
            node.components().front()->role() == Component::Role::Renderer &&
            binder_.hasField(*node.components().front(), attribute.name))
            return setField(*node.components().front(), attribute.name, attribute);
        if (own.read(attribute))
            return;

        const std::size_t dot = attribute.name.find('.');
        // Without a dot, `npos + 1` wraps round to 0 and the field is the whole name.
        // "Label.color" gives the field "color" and the class "Label".
        const std::string_view field = attribute.name.substr(dot + 1);
        // With a class name the first component of that class takes the attribute, otherwise the
        // first that has the field. The return must follow at once, since `setField` can attach
        // another component and so change the list being walked.
        for (const auto& component : node.components())
            if (dot == std::string_view::npos ? binder_.hasField(*component, field)
                                              : component->typeName() == attribute.name.substr(0, dot))
                return setField(*component, field, attribute);
        // What a style sets and nothing here takes is dropped without a fault.
        if (!attribute.fromStyle)
            throw std::invalid_argument(fmt::format("nothing on this node takes \"{}\"", attribute.name));
    }

    // Handles what is no plain field before the binder sees it: a binding, the enabled state, and
    // a label's text that starts with "@".
    void setField(Component& component, std::string_view name, const Attribute& attribute) {
        if (name == "bind")
            binder_.bind(component.node(), attribute);
        else if (name == "enabled")
            component.setEnabled(parseArgument<bool>(attribute.value));
        else if (name == "text" && attribute.value.starts_with('@') && dynamic_cast<Label*>(&component))
            addTextKey(component.node(), attribute);
        else
            binder_.set(component, std::string(name), attribute);
    }

    // For "@title" the provider is asked for "title" and answers with a component, which joins the
    // label's node. Having no provider is reported in the same way as an unknown text.
    void addTextKey(Node& node, const Attribute& attribute) {
        const SceneTextProvider& provider = sceneTextProvider();
        std::shared_ptr<Component> filler = provider ? provider(attribute.value.substr(1)) : nullptr;
        if (!filler)
            throw std::invalid_argument(fmt::format("there is no text {}", attribute.value));
        binder_.add(node.attach(std::move(filler)), attribute.source);
    }

    SceneFaults& faults_;
    Binder& binder_;
};

} // namespace

std::vector<std::shared_ptr<Node>> buildTrees(const std::string& file, SceneLibrary& library, bool joinsScene) {
    SceneFaults faults;
    const std::vector<Element>& elements = expandSceneFile(file, library, faults);

    Binder binder(faults, joinsScene);
    TreeBuilder builder(faults, binder);
    std::vector<std::shared_ptr<Node>> trees;
    std::vector<Node*> roots;
    for (const Element& element : elements) {
        if (std::shared_ptr<Node> tree = builder.build(element)) {
            // The plain pointer is taken first, as the move on the next line leaves `tree` empty.
            roots.push_back(tree.get());
            trees.push_back(std::move(tree));
        }
    }
    // Runs even after faults, and before they are raised, because the binder reports into the same
    // collection.
    binder.finish(roots);
    faults.raise();
    return trees;
}

} // namespace engine
