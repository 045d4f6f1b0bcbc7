#pragma once

#include "engine/media.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture, a painted rectangle, or a picture on one. Both can have round corners.
class Image : public Widget {
public:
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    Picture picture;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = true;
    /// Nine-slice borders, in the picture's own units.
    Insets slice;
    bool grey = false;

    /// From top to bottom. Without any, only the picture is drawn.
    Gradient paint;
    /// Of the corners; anything over half the size gives a pill or a circle.
    float radius = 0;
    float border = 0;
    Color borderColor;
    /// A darker edge below that makes it look raised.
    float lip = 0;
    /// The width of a soft shadow.
    float shadow = 0;
    /// Paints a ring of this thickness instead of the whole shape.
    float ring = 0;

    /// The share that is drawn, growing in the direction of `fill`. The round fills start at the top.
    float fillAmount = 1;
    Fill fill = Fill::Right;

    /// Where a gleam lies across it: visible between -1 (left) and 1 (right).
    float shine = 1;

    void draw(Painter& painter) override;
    std::optional<Vec2> contentSize(float width) override;
    void describe(Fields& fields) override;

private:
    void drawPaint(Painter& painter, Rect rect);
    void drawRing(Painter& painter, Rect rect);
    void drawPicture(Painter& painter, Rect rect);
    void drawSliced(Painter& painter, Rect rect, Vec2 pictureSize);
    void drawShine(Painter& painter, Rect rect);
};

} // namespace engine
