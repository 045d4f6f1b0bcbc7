/*
 * Scrolls by changing the content's anchored position, with `travel` giving the limits. A drag
 * sets the position from the pointer while `onLateFrame` measures the velocity; after the release,
 * `coast` uses that velocity up and springs any overshoot back. Jumps made by code settle the
 * layout first, because `travel` reads sizes, and stop the movement. `onChange` comes from
 * comparing positions once a frame, so several moves within a frame raise it once.
 */
#include "engine/ui/scroll_view.h"

#include "engine/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// The share of the velocity left after a second: 1000 units a second fall to 100.
constexpr float speedKeptPerSecond = 0.1f;
constexpr float stoppingSpeed = 12;
constexpr float springRate = 14;     // Of the overshoot, per second.
constexpr float overpull = 0.35f;    // How far content follows the pointer beyond an edge.
constexpr float speedPerNotch = 520; // Units a second.

Vec2 clampedTo(Vec2 position, Rect limits) {
    return glm::clamp(position, limits.min, limits.max);
}

} // namespace

SCENE_COMPONENT(ScrollView);

void ScrollView::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FIELDS(content, horizontal, vertical, bounded, inertia, clips, onChange, onDragStart, onDragEnd);
}

Rect ScrollView::travel() const {
    const Rect view = node().rect();
    const Vec2 position = content->anchoredPosition();
    const Vec2 origin = content->localPosition();
    const Vec2 size = content->size() * Vec2(content->localScale());
    // Content smaller than the view rests where its pivot says.
    const Vec2 spanned = glm::max(size, view.size());
    const Vec2 low = origin - spanned * content->pivot();
    // The edges move one for one with the position. With a view from 0 to 100 and content 300 long
    // whose low edge is at -50 for position -50, the maximum is 0 and the minimum -200. Content
    // that fits gets equal limits and cannot travel.
    const Vec2 max = position + view.min - low;
    return {max - (spanned - view.size()), max};
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect limits = travel();
    // The floor avoids dividing by zero when there is nothing to scroll.
    return (limits.max - content->anchoredPosition()) / glm::max(limits.size(), Vec2(1e-3f));
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    updateLayout();
    stopMovement();
    const Rect limits = travel();
    // `axes()` weighs each axis by 0 or 1, so one that does not scroll keeps its position.
    content->setAnchoredPosition(glm::mix(content->anchoredPosition(), limits.max - limits.size() * position, axes()));
}

void ScrollView::scrollTo(const Node& target) {
    updateLayout();
    stopMovement();
    const Vec2 center = node().toLocal(target.toWorld(Vec3(target.rect().center(), 0)));
    const Vec2 position = content->anchoredPosition();
    content->setAnchoredPosition(
        glm::mix(position, clampedTo(position + node().rect().center() - center, travel()), axes()));
}

void ScrollView::lineUp(const Node& target, float gap) {
    updateLayout();
    stopMovement();
    const float line = node().rect().max.y - gap;
    const auto topOf = [this](const Node& item) {
        return node().toLocal(item.toWorld(Vec3(0, item.rect().max.y, 0))).y;
    };
    const auto bottomOf = [this](const Node& item) {
        return node().toLocal(item.toWorld(Vec3(0, item.rect().min.y, 0))).y;
    };

    Vec2 position = content->anchoredPosition();
    position.y = clampedTo(position + Vec2(0, line - topOf(target)), travel()).y;
    // Must be set before the loop, which measures the children where they now lie.
    content->setAnchoredPosition(position);
    for (const Node* item : content->children()) {
        // The half unit keeps a child that is lined up exactly from counting as cut. With the line
        // at 300, a child from 260 to 340 brings the content down by 40.
        if (item->isShown() && topOf(*item) > line + 0.5f && bottomOf(*item) < line) {
            content->setAnchoredPosition(position - Vec2(0, topOf(*item) - line));
            break;
        }
    }
}

bool ScrollView::takesDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::onDragBegin(Vec2 point) {
    dragging_ = true;
    // Keeps the grabbed spot under the pointer, without a jump by the distance that led up to the
    // drag.
    grabOffset_ = content->anchoredPosition() - point;
    stopMovement();
    onDragStart.emit();
}

void ScrollView::onDrag(Vec2 point) {
    Vec2 wanted = point + grabOffset_;
    // Pulled 100 units past an edge, the content shows 35 past it. Within the limits both ends of
    // the mix are equal.
    if (bounded)
        wanted = glm::mix(clampedTo(wanted, travel()), wanted, overpull);
    content->setAnchoredPosition(glm::mix(content->anchoredPosition(), wanted, axes()));
}

void ScrollView::onRelease() {
    // A press that never became a drag also ends here and must not raise `onDragEnd`.
    if (!std::exchange(dragging_, false))
        return;
    if (!inertia)
        stopMovement();
    onDragEnd.emit();
}

bool ScrollView::onWheel(float notches) {
    // Adds to the velocity, so quick notches build up. Vertical scrolling goes first if both axes
    // are on.
    velocity += (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * speedPerNotch;
    return true;
}

void ScrollView::onDisable() {
    dragging_ = false;
    stopMovement();
}

void ScrollView::coast(float seconds) {
    Vec2 position = content->anchoredPosition() + velocity * axes() * seconds;
    velocity *= std::pow(speedKeptPerSecond, seconds);
    if (glm::length(velocity) < stoppingSpeed)
        stopMovement();

    if (bounded) {
        updateLayout();
        const Vec2 overshoot = (position - clampedTo(position, travel())) * axes();
        // At 60 frames a second about 0.79 of the overshoot is left after each frame. The velocity
        // on that axis shrinks by the cube of this, so a fling dies soon beyond an edge.
        const float kept = std::exp(-springRate * seconds);
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(overshoot[axis]) < 1e-2f)
                continue;
            velocity[axis] *= kept * kept * kept;
            position[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < 0.5f ? 1 : 1 - kept);
        }
    }
    content->setAnchoredPosition(position);
}

void ScrollView::onLateFrame() {
    const float seconds = frameTime().realDelta;
    // The cap keeps a long frame from throwing the content far. During a drag the velocity is
    // blended from measured speeds, a quarter of the new one per frame at 60 frames a second.
    if (!dragging_)
        coast(std::min(seconds, 0.05f));
    else if (seconds > 0)
        velocity = lerp(velocity, (content->anchoredPosition() - lastPosition_) / seconds, seconds * 15);

    if (std::exchange(lastPosition_, content->anchoredPosition()) != content->anchoredPosition())
        onChange.emit();
}

} // namespace engine
