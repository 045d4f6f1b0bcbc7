#pragma once

#include <optional>

#include "engine/node.h"
#include "engine/scene/element.h"

namespace engine {

/// Reads the attributes that every node has. Those of its rectangle depend on each other, so they wait for `finish`.
class NodeAttributes {
public:
    explicit NodeAttributes(Node& node) : node_(node) {}

    /// False if the attribute is not a node's own. Throws std::invalid_argument for a bad value.
    bool read(const Attribute& attribute);
    void finish();

private:
    void readSize(std::string_view value);

    Node& node_;
    Sizing rules_[2] = {Sizing::Fill, Sizing::Fill};
    Vec2 size_{0};
    Vec2 at_{0.5f};
    Vec3 offset_{0};
    Insets margin_;
    std::optional<Vec2> pivot_;
    std::optional<Rect> anchors_;
};

} // namespace engine
