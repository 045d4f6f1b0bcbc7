/*
 * Keeps the component classes that scene files can name, to be found by that name or by the class
 * of an existing component. Registering fills both maps, and the lookups hand out pointers into
 * them.
 */
#include "engine/scene/registry.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/fields.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, ComponentType> byClass;
};

// Created on first use, so a registration may run during static initialisation, whatever the order
// of the source files.
Registry& registry() {
    static Registry instance;
    return instance;
}

template <class Map, class Key>
const ComponentType* lookUp(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

// The name is stored as a view, so its characters must outlive the registry.
bool registerComponent(std::string_view name, const std::type_info& type, Component* (*make)()) {
    registry().byClass[type] = registry().byName[name] = {name, make};
    return true;
}

std::shared_ptr<Component> ComponentType::make() const {
    return std::shared_ptr<Component>(construct());
}

const ComponentType* findComponentType(std::string_view name) {
    return lookUp(registry().byName, name);
}

// Matches the exact class of the object: one derived from a registered class needs its own
// registration.
const ComponentType* findComponentType(const Component& component) {
    return lookUp(registry().byClass, std::type_index(typeid(component)));
}

Component* findLoadedComponent(std::string_view typeName) {
    return findComponent([&](Component& each) { return each.typeName() == typeName; });
}

} // namespace engine
