#pragma once

#include <functional>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Painter;
struct Mesh;

/// Something drawn in a node's rectangle. Under a canvas, widgets draw in tree order.
class Widget : public Component {
public:
    static constexpr Role ownRole = Role::Widget;
    Widget() : Component(ownRole) {}

    /// Tints everything that it draws.
    Color color;
    /// Takes the pointer from whatever lies below.
    bool blocks = false;
    /// May change the vertices, in the node's own space, before they are drawn.
    std::function<void(Mesh&)> meshEffect;

    void setAlpha(float alpha) { color.a = alpha; }

    virtual void draw(Painter& painter) = 0;
    /// What it needs if the node is sized by its content. A `width` of 0 leaves the width free.
    virtual std::optional<Vec2> contentSize(float /*width*/) { return std::nullopt; }

    void describe(Fields& fields) override;
};

} // namespace engine
