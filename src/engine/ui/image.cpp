/*
 * Draws a rectangle's decoration in layers: paint with its shadow and lip, or a ring, then a
 * picture, a border and a moving shine. Each layer builds a mesh from the painter and submits it
 * before the next begins, so the order in `draw` is the stacking order. The helpers cut shapes to
 * the fill amount and supply the colour of each vertex.
 */
#include "engine/ui/image.h"

#include "engine/drawing/painter.h"
#include "engine/drawing/shapes.h"
#include "engine/scene/fields.h"
#include "platform/pictures.h"

namespace engine {
namespace {

constexpr Color lipShade{0.62f, 0.58f, 0.56f, 1};
constexpr Color shadowColor{0, 0, 0, 0.42f};
constexpr float shineOpacity = 0.45f;

bool isRound(Image::Fill fill) {
    return fill == Image::Fill::Clockwise || fill == Image::Fill::CounterClockwise;
}

// Signed share of a full turn: a quarter filled counter-clockwise is -0.25. A ring with a straight
// fill gets the positive sign too.
float turnsOf(const Image& image) {
    return clamp01(image.fillAmount) * (image.fill == Image::Fill::CounterClockwise ? -1 : 1);
}

/// The part of a rectangle that a straight fill covers.
Rect filledPart(Rect rect, const Image& image) {
    // A width of 200 filled to 0.25 leaves 150 empty: `Right` keeps the left 50 and `Left` the
    // right 50. Round fills keep the whole rectangle.
    const Vec2 empty = rect.size() * (1 - clamp01(image.fillAmount));
    switch (image.fill) {
    case Image::Fill::Right: rect.max.x -= empty.x; break;
    case Image::Fill::Left: rect.min.x += empty.x; break;
    case Image::Fill::Up: rect.max.y -= empty.y; break;
    case Image::Fill::Down: rect.min.y += empty.y; break;
    default: break;
    }
    return rect;
}

void addFilled(Mesh& mesh, Rect rect, const Image& image, float pixel, const Shading& shading) {
    // Rounded after the cut, so a straight fill has round corners at its moving end as well.
    const Polygon outline = roundedRect(filledPart(rect, image), image.radius, pixel);
    if (isRound(image.fill) && image.fillAmount < 1)
        for (const Polygon& piece : sector(outline, rect.center(), turnsOf(image)))
            addFill(mesh, piece, 0, shading);
    else
        addFill(mesh, outline, image.radius > 0 ? pixel : 0, shading);
}

// Runs from 0 at the top edge to 1 at the bottom. The result refers to both arguments, so it must
// not outlive them. Callers pass the uncut rectangle, which keeps colours in place while the fill
// amount changes.
Shading downwards(const Gradient& gradient, const Rect& rect) {
    return
        [&](Vec2 point) { return Mesh::Vertex{Vec3(point, 0), gradient.at((rect.max.y - point.y) / rect.height())}; };
}

/// Colours only blend between vertices, so each further stop of a gradient needs a band of its own.
void addBands(Mesh& mesh, Rect rect, const Image& image, float pixel) {
    const Polygon outline = roundedRect(filledPart(rect, image), image.radius, pixel);
    const int bands = int(image.paint.colors.size()) - 1;
    for (int band = 0; band < bands; ++band) {
        // Three colours make two bands; from 100 down to 0 their edges lie at 100, 50 and 0. Each
        // band is the outline clipped below its upper edge and above its lower one.
        const auto edge = [&](int index) { return Vec2(0, rect.max.y - rect.height() * float(index) / float(bands)); };
        addFill(mesh, clipped(clipped(outline, edge(band), {0, -1}), edge(band + 1), {0, 1}), 0,
                downwards(image.paint, rect));
    }
}

// Scales to touch the box on its tighter side, centred, enlarging if need be: 200 by 100 in a box
// of 100 by 100 becomes 100 by 50. Neither side of `size` may be 0.
Rect fitted(Vec2 size, Rect box) {
    const Vec2 half = size * std::min(box.width() / size.x, box.height() / size.y) / 2.f;
    return {box.center() - half, box.center() + half};
}

} // namespace

SCENE_COMPONENT(Image);

void Image::describe(Fields& fields) {
    Widget::describe(fields);
    SCENE_FIELDS(picture, keepAspect, slice, grey, paint, radius, border, borderColor, lip, shadow, ring, fillAmount,
                 shine);
    fields.choice("fill", fill, "right left up down clockwise counter-clockwise");
}

std::optional<Vec2> Image::contentSize(float width) {
    const Vec2 size = picture ? platform::pictures().size(picture.name) : Vec2(0);
    if (size.x <= 0)
        return std::nullopt;
    // Shrinks to the width but does not enlarge: 400 by 200 becomes 100 by 50 at width 100 and
    // stays as it is at width 800 or 0.
    return width > 0 && width < size.x ? size * (width / size.x) : size;
}

void Image::draw(Painter& painter) {
    Rect rect = node().rect();
    // Written as a negation so that a NaN amount draws nothing either.
    if (rect.isEmpty() || !(fillAmount > 0))
        return;
    if (!paint.colors.empty())
        ring > 0 ? drawRing(painter, rect) : drawPaint(painter, rect);
    // Picture, border and shine belong on the raised face, above the lip.
    rect.min.y += lip;
    if (picture)
        drawPicture(painter, rect);
    if (border > 0) {
        addBorder(painter.newMesh(), roundedRect(rect, radius, painter.pixel()), border, painter.pixel(), borderColor);
        painter.submit();
    }
    if (shine > -1 && shine < 1)
        drawShine(painter, rect);
}

void Image::drawPaint(Painter& painter, Rect rect) {
    const float pixel = painter.pixel();
    Mesh& mesh = painter.newMesh();
    if (shadow > 0) {
        // Y points up, so the shadow drops by subtraction. A shadow of 24 drops 6 and grows 4 on
        // each side; with a radius of 10 its corners get 12 + 4 = 16.
        const Vec2 drop(0, shadow / 4);
        const Rect below = Rect{rect.min - drop, rect.max - drop}.grown(shadow / 6);
        addFill(mesh, roundedRect(below, std::max(radius, shadow / 2) + shadow / 6, pixel), shadow,
                plainly(shadowColor));
    }
    if (lip > 0) {
        // The lip is the whole shape set lower, and the face then covers all but its bottom strip.
        // At height 100 and lip 8, it spans 0 to 92 and the face 8 to 100. `back()` relies on
        // `draw` having checked that there are colours.
        addFilled(mesh, {rect.min, rect.max - Vec2(0, lip)}, *this, pixel, plainly(paint.colors.back() * lipShade));
        rect.min.y += lip;
    }
    if (paint.colors.size() > 2)
        addBands(mesh, rect, *this, pixel);
    else
        addFilled(mesh, rect, *this, pixel, downwards(paint, rect));
    painter.submit();
}

void Image::drawRing(Painter& painter, Rect rect) {
    // Radius of the stroke's middle line: a ring of 10 in a square of 100 gets 45, so that its
    // outer edge touches the sides at 50.
    const float middle = (std::min(rect.width(), rect.height()) - ring) / 2;
    addArc(painter.newMesh(), rect.center(), middle, ring, turnsOf(*this), painter.pixel(), downwards(paint, rect));
    painter.submit();
}

void Image::drawPicture(Painter& painter, Rect rect) {
    const Vec2 size = platform::pictures().size(picture.name);
    // Also guards the divisions by the size that follow.
    if (size.x <= 0 || size.y <= 0)
        return;
    // Slicing takes precedence over `keepAspect`.
    if (slice.total() != Vec2(0))
        return drawSliced(painter, rect, size);
    if (keepAspect)
        rect = fitted(size, rect);
    addFilled(painter.newMesh(), rect, *this, painter.pixel(), [&rect](Vec2 point) {
        // Measured over the whole rectangle, so a partly filled picture is cropped and not
        // squeezed. The vertical share is flipped because texture rows count from the top.
        const Vec2 share = (point - rect.min) / rect.size();
        return Mesh::Vertex{Vec3(point, 0), Color::white, {share.x, 1 - share.y}};
    });
    painter.submit(painter.texture(picture, rect.width(), grey));
}

void Image::drawSliced(Painter& painter, Rect rect, Vec2 pictureSize) {
    // Cut before slicing, so a bar that is partly filled keeps both its end pieces.
    rect = filledPart(rect, *this);
    const Vec2 room = rect.size() / glm::max(slice.total(), Vec2(1));
    // Margins that do not fit shrink together: 30 and 30 in a width of 40 become 20 each, with
    // nothing between. The minimum of 1 above avoids dividing by zero.
    const float shrink = std::min({1.f, room.x, room.y});
    const float xs[] = {rect.min.x, rect.min.x + slice.left * shrink, rect.max.x - slice.right * shrink, rect.max.x};
    // Listed from the top down to match `vs`, which is why a cell takes its lower edge from `y +
    // 1`.
    const float ys[] = {rect.max.y, rect.max.y - slice.top * shrink, rect.min.y + slice.bottom * shrink, rect.min.y};
    const float us[] = {0, slice.left / pictureSize.x, 1 - slice.right / pictureSize.x, 1};
    const float vs[] = {0, slice.top / pictureSize.y, 1 - slice.bottom / pictureSize.y, 1};

    Mesh& mesh = painter.newMesh();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            mesh.addGrid({{xs[x], ys[y + 1]}, {xs[x + 1], ys[y]}}, {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}},
                         Color::white);
    painter.submit(painter.texture(picture, pictureSize.x, grey));
}

void Image::drawShine(Painter& painter, Rect rect) {
    const Vec2 across = glm::normalize(Vec2(1, -0.4f));
    const float halfWidth = std::min(rect.width(), rect.height()) * 0.4f;
    // The way to either side allows for the band's slant and half width. In 200 by 100 it is 100 +
    // 20 + 40 = 160, so the middle starts and ends well beyond the sides at 100.
    const Vec2 middle = rect.center() + Vec2(shine * (rect.width() / 2 + rect.height() * 0.2f + halfWidth), 0);
    const Shading fading = [&](Vec2 point) {
        const float strength = 1 - std::abs(glm::dot(point - middle, across)) / halfWidth;
        return Mesh::Vertex{Vec3(point, 0), Color::white.withAlpha(shineOpacity * clamp01(strength))};
    };

    const Polygon outline = roundedRect(rect, radius, painter.pixel());
    Mesh& mesh = painter.newMesh();
    // Drawn in two halves, because the strength peaks along the middle line and colours only blend
    // between vertices: the shared edge puts vertices there.
    for (const Vec2 side : {across, -across})
        addFill(mesh, clipped(clipped(outline, middle, side), middle + side * halfWidth, -side), 0, fading);
    painter.submit();
}

} // namespace engine
