/*
 * Works out where UI nodes lie on the screen and which one gets the pointer. The constructor
 * settles the layout and walks the canvases in drawing order, while `add` records each shown node
 * with its bounds and what it inherits. `targetAt` searches the entries backwards, so the last
 * drawn wins, and `controlAt` climbs from that hit to a control that accepts taps.
 */
#include "engine/ui/screen_map.h"

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

// Tests in the node's own space, so a rotated node is hit exactly and not by its upright box. A
// zero scale cannot be inverted and is ruled out first.
bool covers(const Node& node, Vec2 pixel, float reach = 0) {
    const Vec3 scale = node.worldScale();
    return scale.x != 0 && scale.y != 0 && node.rect().grown(reach).contains(pixelToLocal(node, pixel));
}

bool shapeCovers(const Node& shape, Vec2 pixel) {
    if (!shape.isShown())
        return false;
    bool covered = shape.inRole<Widget>() && covers(shape, pixel);
    shape.forEachChild([&](const Node& child) { covered = covered || shapeCovers(child, pixel); });
    return covered;
}

bool isMaskedAway(const Node& node, Vec2 pixel) {
    // Every mask up to the root must let the pixel through. A plain mask rejects it where the
    // shape does not cover, a cut-out where it does.
    for (const Node* each = &node; each; each = each->parent())
        if (const Mask* mask = each->inRole<Mask>(); mask && mask->shape)
            if (shapeCovers(*mask->shape, pixel) == mask->cutOut)
                return true;
    return false;
}

} // namespace

bool blocks(const Node& node) {
    return std::any_of(node.components().begin(), node.components().end(), [](const auto& each) {
        return each->role() == Component::Role::Widget && each->isEnabled() && static_cast<Widget&>(*each).blocks;
    });
}

std::vector<Canvas*> canvasesInOrder() {
    std::vector<Canvas*> canvases = runtime().canvases;
    std::erase_if(canvases,
                  [](const Canvas* canvas) { return canvas->camera && !canvas->camera->isActiveAndEnabled(); });
    // Stable, so canvases of equal order keep their order from the runtime's list.
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->order < b->order; });
    return canvases;
}

Mat4 viewOf(const Canvas& canvas) {
    // Scales, flips y, drops z and moves the canvas's origin to the middle of the screen. At 2
    // pixels per unit on 800 by 600, the canvas point (10, 10) lands at (420, 280).
    Mat4 toPixels(0);
    toPixels[0].x = canvas.pixelsPerUnit();
    toPixels[1].y = -canvas.pixelsPerUnit();
    toPixels[3] = glm::vec4(screenSize() / 2.f, 0, 1);
    return toPixels * glm::inverse(canvas.node().worldMatrix());
}

Rect pixelBounds(const Node& node, const Mat4& view) {
    return pixelBounds(node, node.rect(), view);
}

Rect pixelBounds(const Node& node, Rect local, const Mat4& view) {
    const Mat4 toPixels = view * node.worldMatrix();
    const Vec2 center = toPixels * glm::vec4(local.center(), 0, 1);
    // Adds up how far each side reaches along x and y. A 100 by 40 rectangle turned by 90 degrees
    // gets a box 40 wide and 100 high.
    const Vec2 half =
        (glm::abs(Vec2(toPixels[0])) * local.width() + glm::abs(Vec2(toPixels[1])) * local.height()) / 2.f;
    return {center - half, center + half};
}

bool clipsChildren(const Node& node) {
    const auto* scrollView = dynamic_cast<const ScrollView*>(node.inRole<Control>());
    return (scrollView && scrollView->clips) || node.inRole<Clip>();
}

Vec2 pixelToLocal(const Node& node, Vec2 pixel) {
    const Ref<Canvas> canvas = node.getInParents<Canvas>();
    return node.toLocal(canvas->screenToWorld({pixel.x, screenSize().y - pixel.y}));
}

ScreenMap::ScreenMap() {
    updateLayout();
    for (Canvas* canvas : canvasesInOrder())
        add({.node = &canvas->node(), .canvas = canvas, .clip = {Vec2(0), screenSize()}, .alpha = 1}, viewOf(*canvas));
}

// `entry` comes by value with the parent's clip and alpha. It is stored before the node's own clip
// is applied, so a clip limits the children and not the node itself.
void ScreenMap::add(Entry entry, const Mat4& view) {
    const Node& node = *entry.node;
    entry.bounds = pixelBounds(node, view);
    entry.alpha *= node.alpha;
    entries_.push_back(entry);

    if (clipsChildren(node))
        entry.clip = entry.clip.intersection(entry.bounds);
    entry.isScrolled = entry.isScrolled || node.inRole<Clip>() || node.get<ScrollView>();
    const Mask* mask = node.inRole<Mask>();
    node.forEachChild([&](Node& child) {
        entry.node = &child;
        // A nested canvas is walked from the constructor with its own view, and a mask's shape
        // must not be hit.
        if (child.isShown() && !child.inRole<Canvas>() && !(mask && mask->shape == &child))
            add(entry, view);
    });
}

const ScreenMap::Entry* ScreenMap::targetAt(Vec2 pixel) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const Node& node = *entry->node;
        const Control* control = node.inRole<Control>();
        if ((!control && !blocks(node)) || !entry->clip.contains(pixel))
            continue;
        if (covers(node, pixel, control ? control->reach : 0) && !isMaskedAway(node, pixel))
            return &*entry;
    }
    return nullptr;
}

Control* ScreenMap::controlAt(Vec2 pixel) const {
    const Entry* target = targetAt(pixel);
    // A progress bar on a card leaves the tap to the card.
    for (Node* node = target ? target->node : nullptr; node; node = node->parent()) {
        Control* control = node->inRole<Control>();
        if (control && !control->isOnlyForShow())
            return control;
        // Keeps a tap on a popup's backdrop from reaching a control further up the tree. The
        // node's own control was asked first.
        if (blocks(*node))
            break;
    }
    return nullptr;
}

} // namespace engine
