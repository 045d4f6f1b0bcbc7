#pragma once

#include <string_view>

#include "engine/math.h"

namespace engine {

class Node;

/// What can be animated on a node. `Color`, `Fade`, `Fill` and `Shine` belong to its first widget or renderer.
enum class Property {
    Position,
    LocalPosition,
    AnchoredPosition,
    X, ///< Of the anchored position.
    Y,
    Rotation, ///< Euler angles in the world.
    LocalRotation,
    Angle, ///< About its own z axis.
    Scale,
    Size,
    Alpha, ///< The node's own, which fades everything below it.
    Color,
    Fade,
    Fill,
    Shine,
    Active, ///< Shown from one half up.
};

/// As scene files write them, in the same order.
inline constexpr std::string_view propertyNames =
    "world-position position pos x y world-rotation rotation angle scale size alpha color fade fill shine active";

using PropertyValue = glm::vec4;

PropertyValue readProperty(const Node& node, Property property);
void writeProperty(Node& node, Property property, PropertyValue value);
/// Numbers with blanks between, where a single one stands for all; or a colour.
PropertyValue parseProperty(Property property, std::string_view text);

} // namespace engine
