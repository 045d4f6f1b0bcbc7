#pragma once

#include <functional>

#include "engine/drawing/mesh.h"
#include "engine/media.h"
#include "platform/draw_list.h"

#include <functional>

namespace engine {

class Node;

/// Turns the meshes of widgets and renderers into a draw list.
class Painter {
public:
    /// What a node takes over from the camera or canvas and from the nodes above it.
    struct State {
        /// From the world to pixels from the top left, as (x w, y w, 0, w), where w is the depth.
        Mat4 view{1};
        float nearPlane = 0;
        Vec3 eye{0};
        float pixelsPerUnit = 1; ///< Of a canvas.
        Rect clip;
        Color tint;
        bool grey = false;
    };

    explicit Painter(platform::DrawList& list) : list_(list) {}

    /// Makes ready for a component of `node`, which may have an effect for its meshes.
    void aim(const Node& node, const State& state, Color color, const std::function<void(Mesh&)>* effect = nullptr);

    /// Replaces the colour that `aim` was given.
    void setColor(Color color) { tint_ = color; }

    /// An empty mesh to fill and then `submit`.
    Mesh& newMesh();
    void submit(platform::Texture texture = {});
    void mark(platform::DrawCommand::Kind kind, Rect clip);

    /// A picture whose whole width spans `width` in the node's own space.
    platform::Texture texture(const Picture& picture, float width, bool grey = false) const;
    platform::Texture texture(std::shared_ptr<const platform::ShapedText> text) const;

    /// The size of a pixel at the node's origin, in its own space.
    float pixel() const { return pixel_; }
    /// Whether the node's xy plane has one depth all over, so that flat triangles show a picture on it truly.
    bool isFaceOn() const;
    /// The camera's place in the world.
    Vec3 eye() const { return state_->eye; }
    /// The nearest point that lies on a pixel's corner, which keeps text crisp; `point` if the node is turned.
    Vec2 snapped(Vec2 point) const;

private:
    struct Projected {
        glm::vec4 position;
        Color color;
        Vec2 uv;
    };

    Color finalColor(Color color) const;
    platform::DrawCommand& commandFor(platform::Texture texture);
    void addVertex(const Projected& vertex);
    void addClippedTriangle(const Projected (&corners)[3], int firstVertex);

    platform::DrawList& list_;
    const State* state_ = nullptr;
    const std::function<void(Mesh&)>* effect_ = nullptr;
    Mat4 toPixels_{1};
    Color tint_;
    float pixel_ = 1;
    Mesh mesh_;
    std::vector<Projected> projected_;
};

} // namespace engine
