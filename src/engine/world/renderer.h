#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Painter;

/// Something that cameras draw: by sort order, then from far to near. Below a canvas it draws like a widget instead.
class Renderer : public Component {
public:
    static constexpr Role ownRole = Role::Renderer;
    Renderer() : Component(ownRole) {}

    /// Tints everything that it draws.
    Color color;
    int order = 0;

    void setAlpha(float alpha) { color.a = alpha; }

    virtual void draw(Painter& painter) = 0;
    /// Runs before the `draw` of anything of the same order.
    virtual void drawShadow(Painter&) {}

    void describe(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
