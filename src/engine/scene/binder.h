#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/element.h"
#include "engine/scene/fields.h"

namespace engine {

/// Fills the scene fields of the components of one load. Values are set at once; references and handlers wait for
/// `finish`, when every node exists. A field is named by a path such as "cards[0].prize".
class Binder {
public:
    /// With `joinsScene`, a name that the new nodes lack is looked for in the loaded scene.
    Binder(SceneFaults& faults, bool joinsScene) : faults_(faults), joinsScene_(joinsScene) {}

    void add(Component& component, const Source& source);
    bool hasField(Component& component, std::string_view name) { return fieldsOf(component).findField(name); }

    // These throw std::invalid_argument.
    void set(Component& component, const std::string& path, const Attribute& attribute);
    /// A child element of a component, or of the record at `parentPath`.
    void set(Component& component, const std::string& parentPath, const Element& element);
    void bind(Node& node, const Attribute& attribute);

    void finish(const std::vector<Node*>& roots);

private:
    const Fields& fieldsOf(Component& component) { return fields_.at(&component); }
    Field resolve(Component& component, std::string_view path);
    std::string pathOfElement(Component& component, const std::string& parentPath, std::string_view name);
    void later(const Source& source, std::function<void()> step);

    void setNow(const Field& field, Node& context, std::string_view value);
    static void point(const Field& field, Node& target);
    SceneCall parseCall(std::string_view text, Node& context);
    void checkHandler(const SceneCall& call);
    void checkBound(const Field& field, const std::string& path, const Source& source);

    Node& findNamed(std::string_view reference, Node& context) const;
    Component* findOwner(std::string_view typeName, const Node& context) const;

    struct Step {
        Source source;
        std::function<void()> run;
    };
    struct Placed {
        Component* component;
        Source source;
    };

    SceneFaults& faults_;
    bool joinsScene_;
    std::vector<Node*> roots_;
    std::vector<Placed> components_;
    std::unordered_map<std::string_view, std::vector<Component*>> byType_;
    std::unordered_map<Component*, Fields> fields_;
    std::unordered_map<std::string, std::shared_ptr<Component>> specimens_; ///< Of classes that are only called.
    std::vector<Step> steps_;
};

} // namespace engine
