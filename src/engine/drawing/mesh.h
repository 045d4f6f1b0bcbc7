#pragma once

#include <vector>

#include "engine/math.h"

namespace engine {

/// Triangles in the space of the node that draws them.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Color color;
        Vec2 uv{0}; ///< From the texture's top left.
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;

    /// Returns its index.
    int add(Vec3 position, Color color, Vec2 uv = Vec2(0)) {
        vertices.push_back({position, color, uv});
        return int(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    /// The corners in order around it.
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    /// A rectangle of the xy plane in cells, showing the part `uv` of its texture upright.
    void addGrid(Rect rect, Rect uv, Color color, int columns = 1, int rows = 1);
};

} // namespace engine
