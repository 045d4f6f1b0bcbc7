#pragma once

#include "engine/ui/control.h"

namespace engine {

/// Moves its content by drag, fling and wheel, and clips what lies below it to its own rectangle.
class ScrollView : public Control {
public:
    ScrollView() { dims = false; }

    /// A child of this node.
    Ref<Node> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content springs back when an edge is pulled into view. Without it, code sets the limits.
    bool bounded = true;
    bool inertia = true;
    bool clips = true;
    /// Units a second.
    Vec2 velocity{0};

    /// The content moved, by whatever means.
    Signal<> onChange;
    Signal<> onDragStart;
    Signal<> onDragEnd;

    bool isDragging() const { return dragging_; }
    void stopMovement() { velocity = Vec2(0); }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void setVerticalPosition(float position) { setNormalizedPosition({normalizedPosition().x, position}); }
    void setHorizontalPosition(float position) { setNormalizedPosition({position, normalizedPosition().y}); }
    /// Centres a node of the content, as far as the edges allow.
    void scrollTo(const Node& target);
    /// Puts the top of a node of the content `gap` below the view's top. Where the end of the content keeps it lower,
    /// the child of the content that the top edge would cut comes down to the same place, so that whatever shows at the
    /// top shows whole.
    void lineUp(const Node& target, float gap = 0);

    void describe(Fields& fields) override;

private:
    void onLateFrame() override;
    void onDisable() override;
    void onPress(Vec2) override { stopMovement(); }
    bool takesDrag(Vec2 direction) const override;
    void onDragBegin(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease() override;
    bool onWheel(float notches) override;

    Vec2 axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// The anchored positions that keep the content's edges out of view.
    Rect travel() const;
    void coast(float seconds);

    bool dragging_ = false;
    Vec2 grabOffset_{0};
    Vec2 lastPosition_{0};
};

} // namespace engine
