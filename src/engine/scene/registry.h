#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Component;

/// A class that `SCENE_COMPONENT` made known.
struct ComponentType {
    std::string_view name;
    Component* (*construct)() = nullptr;

    std::shared_ptr<Component> make() const;
};

/// Null if it is not registered.
const ComponentType* findComponentType(std::string_view name);
const ComponentType* findComponentType(const Component& component);

/// A component of that class, wherever in the loaded tree it is.
Component* findLoadedComponent(std::string_view typeName);

} // namespace engine
