/*
 * Rebuilds the frame's draw list by walking cameras and canvases together in ascending order. A
 * camera gathers the world renderers it can see, sorts them and draws them in groups, while a
 * canvas walks its node tree, a parent before its children. On the way down the painter state is
 * passed by value, so alpha, tint, clip and the pressed shrink reach the nodes below but not the
 * siblings. The painter is aimed at a node with that state before a part draws itself.
 */
#include "engine/drawing/frame_drawing.h"

#include "engine/drawing/painter.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/widget.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"

namespace engine {
namespace {

using Command = platform::DrawCommand::Kind;

constexpr Color emptyBackground = Color::fromBytes(7, 29, 38);
constexpr float pressedScale = 0.955f;
constexpr Color pressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Color dimmedTint{0.72f, 0.76f, 0.78f, 1};
// Shadows and overflowing text reach beyond a widget's rectangle by at most this many units.
constexpr float overhang = 80;

// Changes the state that the whole subtree inherits, so a button's label dims or shrinks with it.
// Dimming is tried first, so a dimmed control does not also look pressed.
void showControlState(const Control& control, Painter::State& state) {
    if (control.dims && !control.isInteractable()) {
        state.grey = true;
        state.tint = state.tint * dimmedTint;
    } else if (control.sinks && control.isPressed()) {
        const Vec2 center = pixelBounds(control.node(), state.view).center();
        Mat4 shrink(1);
        shrink[0].x = shrink[1].y = pressedScale;
        // The offset keeps the centre in place: with the centre at 100, a point at 200 lands on
        // 200 * 0.955 + 4.5 = 195.5. The shrink multiplies from the left because it works on
        // pixels, after the view.
        shrink[3] = glm::vec4(center * (1 - pressedScale), 0, 1);
        state.view = shrink * state.view;
        state.tint = state.tint * pressedTint;
    }
}

void drawOwnParts(const Node& node, Painter& painter, const Painter::State& state) {
    for (const auto& component : node.components()) {
        if (!component->isActiveAndEnabled())
            continue;
        if (component->role() == Component::Role::Widget) {
            auto& widget = static_cast<Widget&>(*component);
            // The overhang is in canvas units, so at 2 pixels per unit the rectangle grows by 160
            // pixels. Without it, a widget just outside the clip would lose a shadow that reaches
            // in.
            const Rect reach = pixelBounds(node, state.view).grown(overhang * state.pixelsPerUnit);
            if (widget.color.a > 0 && !reach.intersection(state.clip).isEmpty()) {
                painter.aim(node, state, widget.color, &widget.meshEffect);
                widget.draw(painter);
            }
        } else if (component->role() == Component::Role::Renderer) {
            auto& renderer = static_cast<Renderer&>(*component);
            painter.aim(node, state, renderer.color);
            renderer.draw(painter);
        }
    }
}

void drawUi(const Node& node, Painter& painter, Painter::State state) {
    state.tint.a *= node.alpha;
    if (!node.isShown() || state.tint.a <= 0)
        return;
    if (const Control* control = node.inRole<Control>())
        showControlState(*control, state);

    const Mask* mask = node.inRole<Mask>();
    // A mask without a shape opens no layer, and its node is drawn as if it had none.
    const Node* shape = mask ? mask->shape.get() : nullptr;
    if (shape)
        painter.mark(Command::BeginLayer, state.clip);

    drawOwnParts(node, painter, state);
    // The narrower clip is for the children alone; the node's own parts and the mask's shape keep
    // the outer one.
    Painter::State inner = state;
    if (clipsChildren(node))
        inner.clip = inner.clip.intersection(pixelBounds(node, state.view));
    if (!inner.clip.isEmpty())
        node.forEachChild([&](const Node& child) {
            // The mask's shape is held back to be drawn between the mask marks below. Nested
            // canvases are skipped because drawFrame takes canvases from their own list.
            if (child.isShown() && &child != shape && !child.inRole<Canvas>())
                drawUi(child, painter, inner);
        });

    if (shape) {
        // The layer's content already carries the inherited tint, so the shape starts from white;
        // otherwise a faded parent would fade the result twice.
        state.tint = Color::white;
        painter.mark(Command::BeginMask, state.clip);
        drawUi(*shape, painter, state);
        painter.mark(mask->cutOut ? Command::EndCutOut : Command::EndMasked, state.clip);
    }
}

void drawCanvas(const Canvas& canvas, Painter& painter) {
    drawUi(canvas.node(), painter,
           {.view = viewOf(canvas), .pixelsPerUnit = canvas.pixelsPerUnit(), .clip = {Vec2(0), screenSize()}});
}

Mat4 perspectiveOf(const Camera& camera) {
    const Node& node = camera.node();
    Mat4 toCamera = glm::mat4_cast(glm::conjugate(node.rotation()));
    // The right side still sees a pure rotation, as the last column is the identity's until this
    // assignment. The result first moves the camera to the origin, then undoes its turn.
    toCamera[3] = toCamera * glm::vec4(-node.position(), 1);

    Mat4 projection(0);
    projection[0].x = camera.focalLength();
    projection[1].y = -camera.focalLength();
    // The camera's z goes into w, so the later division by w brings perspective and the screen's
    // centre. With a focal length of 500, a point 1 to the side at depth 5 lands 100 pixels from
    // the centre. The y entry is negative because pixels count downwards.
    projection[2] = glm::vec4(screenSize() / 2.f, 0, 1);
    return projection * toCamera;
}

struct Seen {
    Renderer* renderer;
    float distance;
    float alpha;
};

/// 0 for a node below a canvas, which is the canvas's to draw.
float alphaInWorld(const Node* node) {
    float alpha = 1;
    for (; node; node = node->parent())
        alpha *= node->inRole<Canvas>() ? 0 : node->alpha;
    return alpha;
}

std::vector<Seen> seenBy(const Camera& camera) {
    const Vec3 eye = camera.node().position();
    std::vector<Seen> seen;
    for (Renderer* renderer : runtime().renderers) {
        const Node& node = renderer->node();
        const bool onLayer =
            camera.layers.empty() || std::count(camera.layers.begin(), camera.layers.end(), node.layer);
        const float distance = glm::distance(eye, node.position());
        const float alpha = alphaInWorld(&node);
        // Renderers below a canvas have an alpha of 0 here, and so drop out.
        if (onLayer && alpha * renderer->color.a > 0 && distance < camera.farPlane)
            seen.push_back({renderer, distance, alpha});
    }
    std::stable_sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
        // Lower orders come first and, within one order, the farthest first, so that nearer things
        // cover them. The stable sort keeps ties in list order, without swapping from frame to
        // frame.
        return a.renderer->order != b.renderer->order ? a.renderer->order < b.renderer->order : a.distance > b.distance;
    });
    return seen;
}

void drawCamera(const Camera& camera, Painter& painter) {
    const Painter::State state{.view = perspectiveOf(camera),
                               .nearPlane = camera.nearPlane,
                               .eye = camera.node().position(),
                               .clip = {Vec2(0), screenSize()}};
    const std::vector<Seen> seen = seenBy(camera);
    for (auto begin = seen.begin(); begin != seen.end();) {
        const auto end = std::find_if(begin, seen.end(),
                                      [&](const Seen& each) { return each.renderer->order != begin->renderer->order; });
        // All the shadows of one order are drawn before its bodies, so a shadow never falls over a
        // body of the same order.
        for (const auto pass : {&Renderer::drawShadow, &Renderer::draw}) {
            for (auto each = begin; each != end; ++each) {
                painter.aim(each->renderer->node(), state, each->renderer->color * Color::white.withAlpha(each->alpha));
                (each->renderer->*pass)(painter);
            }
        }
        begin = end;
    }
}

} // namespace

void drawFrame(platform::DrawList& list) {
    list.background = emptyBackground;
    list.commands.clear();
    list.vertices.clear();
    list.indices.clear();

    // Sorting a copy leaves the runtime's own list in its order.
    std::vector<Camera*> cameras = runtime().cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->order < b->order; });

    Painter painter(list);
    auto camera = cameras.begin();
    for (const Canvas* canvas : canvasesInOrder()) {
        // A camera that ties with a canvas is drawn first, so beneath it. Cameras 0 and 5 with
        // canvases 0 and 3 give camera 0, canvas 0, canvas 3, camera 5.
        for (; camera != cameras.end() && (*camera)->order <= canvas->order; ++camera)
            drawCamera(**camera, painter);
        drawCanvas(*canvas, painter);
    }
    for (; camera != cameras.end(); ++camera)
        drawCamera(**camera, painter);
}

} // namespace engine
