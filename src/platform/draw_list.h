#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct ShapedText;

/// Position in pixels from the top left of the view; straight alpha; texture coordinates from the top left.
struct DrawVertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;

    bool operator==(const DrawVertex&) const = default;
};

/// What triangles are painted with: a picture, a text (spanning its `ink`), or with neither, their plain colours.
struct Texture {
    std::string picture;
    std::shared_ptr<const ShapedText> text;
    /// The resolution needed, in a few coarse steps. For a text, pixels per design unit; for a picture, the pixels
    /// across its whole width.
    float resolution = 1;
    bool grey = false;

    bool operator==(const Texture&) const = default;
};

struct DrawCommand {
    enum class Kind {
        Triangles,
        BeginLayer, ///< What follows goes to a fresh, clear layer. Layers nest.
        BeginMask,  ///< What follows is not shown: its alpha is the open layer's mask.
        EndMasked,  ///< Lays the layer down where the mask covers it.
        EndCutOut,  ///< Lays the layer down where the mask does not.
    };

    Kind kind = Kind::Triangles;
    Texture texture;
    Rect clip; ///< Pixels; always set.
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0; ///< Indices count from `firstVertex`.

    bool operator==(const DrawCommand&) const = default;
};

/// One frame's picture, back to front. Equal lists give equal pictures, so a host need not draw a repeat.
struct DrawList {
    Color background = Color::black;
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    bool operator==(const DrawList&) const = default;
};

} // namespace platform
