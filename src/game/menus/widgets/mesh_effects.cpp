/*
 * Recolours or bends a widget by editing its mesh. Each component sets the widget's meshEffect
 * callback when it is enabled, and the callback changes the vertices in place. Both use that same
 * single callback, so a node can have only one of the two effects at work.
 */
#include "engine/drawing/mesh.h"
#include "engine/scene/fields.h"
#include "engine/ui/widget.h"
#include "game/prelude.h"

namespace game {

/// Tints the widget on its node with a gradient. Give the widget itself white.
class CustomGradient : public Component {
public:
    enum class Type { Vertical, Horizontal };

    void describe(Fields& fields) override {
        fields.choice("GradientType", GradientType, "Vertical Horizontal");
        SCENE_FIELDS(Offset, StartColor, EndColor);
    }

private:
    void onEnable() override {
        node().get<Widget>()->meshEffect = [this](Mesh& mesh) { paint(mesh); };
    }
    void onDisable() override {
        // The callback holds a pointer to this component, so it is cleared here, unless the widget
        // is already gone.
        if (const Ref<Widget> widget = node().get<Widget>())
            widget->meshEffect = nullptr;
    }

    void paint(Mesh& mesh) const {
        const bool isVertical = GradientType == Type::Vertical;
        const int axis = isVertical ? 1 : 0;
        // These starting values make the first vertex replace both limits. With no vertices, high
        // stays below low.
        float low = std::numeric_limits<float>::max();
        float high = -low;
        for (const Mesh::Vertex& vertex : mesh.vertices) {
            low = std::min(low, vertex.position[axis]);
            high = std::max(high, vertex.position[axis]);
        }
        // Stops for an empty mesh, and for a flat one, which would divide by zero below.
        if (high <= low)
            return;
        for (Mesh::Vertex& vertex : mesh.vertices) {
            // With vertices from 0 to 100, one at 75 and an Offset of 0.25 gives 0.75 - 0.25 =
            // 0.5.
            const float t = (vertex.position[axis] - low) / (high - low) - Offset;
            const Color shade =
                isVertical ? engine::lerp(EndColor, StartColor, t) : engine::lerp(StartColor, EndColor, t);
            vertex.color = vertex.color * shade; // Keeps a text's shadow dark, and a shape's edge soft.
        }
    }

    Type GradientType = Type::Vertical;
    float Offset = 0;
    Color StartColor = Color::white; ///< At the top, or the left.
    Color EndColor = Color::black;
};

/// Bends the label on its node along a curve.
class TextCurveEffectUGUI : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(curve); }

private:
    void onEnable() override {
        node().get<Widget>()->meshEffect = whileAlive([this](Mesh& mesh) {
            for (Mesh::Vertex& vertex : mesh.vertices)
                vertex.position.y += heightAt(vertex.position.x);
        });
    }

    float heightAt(float x) const {
        // The comparison is strict, so a point exactly at x counts as passed and the divisor below
        // stays above zero.
        const auto next = std::find_if(curve.begin(), curve.end(), [x](Vec2 point) { return point.x > x; });
        if (next == curve.end())
            return curve.empty() ? 0 : curve.back().y;
        if (next == curve.begin())
            return next->y;
        const Vec2 last = *(next - 1);
        // Between points (0, 0) and (100, 20), x = 25 gives a height of 5. Outside the curve the
        // nearest end's height holds.
        return engine::lerp(last.y, next->y, (x - last.x) / (next->x - last.x));
    }

    std::vector<Vec2> curve; ///< Points from left to right.
};

SCENE_COMPONENT(CustomGradient);
SCENE_COMPONENT(TextCurveEffectUGUI);

} // namespace game
