#pragma once

#include <vector>

#include "engine/math.h"

// Where the UI lies on the screen. Pixels here count from the top left.
namespace engine {

class Canvas;
class Control;
class Node;

/// In drawing order.
std::vector<Canvas*> canvasesInOrder();
/// From the world to pixels, for what is below a canvas.
Mat4 viewOf(const Canvas& canvas);
/// The upright box around a node's rectangle, or around another one in its own space.
Rect pixelBounds(const Node& node, const Mat4& view);
Rect pixelBounds(const Node& node, Rect local, const Mat4& view);
bool clipsChildren(const Node& node);

/// A snapshot of the shown UI nodes, in drawing order. It holds only within a frame.
class ScreenMap {
public:
    struct Entry {
        Node* node;
        const Canvas* canvas;
        Rect bounds;
        Rect clip;
        float alpha;
        bool isScrolled; ///< Below a scroll view or a clip.
    };

    ScreenMap();

    const std::vector<Entry>& entries() const { return entries_; }
    /// The topmost entry that takes the pointer at a pixel, or null.
    const Entry* targetAt(Vec2 pixel) const;
    /// The control that a tap at a pixel goes to, interactable or not.
    Control* controlAt(Vec2 pixel) const;

private:
    void add(Entry entry, const Mat4& view);

    std::vector<Entry> entries_;
};

/// Whether a look of the node takes the pointer from what lies below it, as a popup's backdrop does.
bool blocks(const Node& node);

/// A pixel, in the own space of a node below a canvas.
Vec2 pixelToLocal(const Node& node, Vec2 pixel);

} // namespace engine
