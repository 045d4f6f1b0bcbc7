/*
 * Turns the pointer's press, moves and release into calls on controls. A press finds the control
 * under it through a `ScreenMap` and, if that one is usable, makes it the holder. A move that goes
 * far enough offers the drag to the touched control and then to its ancestors, and the first taker
 * becomes the holder. Release ends either state and taps only if nothing was dragged.
 */
#include "engine/ui/pointer_router.h"

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// Design units that the pointer may wander before a press becomes a drag.
constexpr float dragThreshold = 12;

Vec2 fromTopLeft(Vec2 pointer) {
    return {pointer.x, screenSize().y - pointer.y};
}

bool isUsable(const Control* control) {
    return control && control->isActiveAndEnabled() && control->isInteractable();
}

} // namespace

bool PointerRouter::press(Vec2 pointer) {
    // Ends a press that had no release, so that its control does not stay pressed.
    letGo();
    pressPixel_ = fromTopLeft(pointer);
    const ScreenMap screen;
    const bool isTaken = screen.targetAt(pressPixel_) != nullptr;
    touched_ = screen.controlAt(pressPixel_);

    // A copy, since `unfocus` clears `runtime().focus` itself.
    if (const Ref<TextInput> focus = runtime().focus; focus && touched_ != focus.get())
        focus->unfocus();
    if (isUsable(touched_.get())) {
        holder_ = touched_;
        holder_->pressed_ = true;
        holder_->onPress(pixelToLocal(holder_->node(), pressPixel_));
    }
    return isTaken;
}

void PointerRouter::move(Vec2 pointer) {
    const Vec2 pixel = fromTopLeft(pointer);
    if (holder_ && !isUsable(holder_.get()))
        letGo();
    // Need not be interactable: a list still scrolls when the drag starts on a disabled button in
    // it.
    if (touched_ && touched_->isActiveAndEnabled() && !dragging_)
        offerDrag(pixel);
    if (!holder_)
        return;
    const Vec2 point = pixelToLocal(holder_->node(), pixel);
    if (dragging_)
        holder_->onDrag(point);
    else
        holder_->pressed_ = holder_->node().rect().grown(holder_->reach).contains(point);
}

void PointerRouter::offerDrag(Vec2 pixel) {
    // 30 pixels at 2 pixels per unit are 15 units, enough for a drag.
    const Vec2 way = (pixel - pressPixel_) / touched_->node().getInParents<Canvas>()->pixelsPerUnit();
    if (glm::length(way) < dragThreshold)
        return;
    for (Node* node = &touched_->node(); node; node = node->parent()) {
        Control* taker = node->inRole<Control>();
        if (!isUsable(taker) || !taker->takesDrag({way.x, -way.y}))
            continue;
        // The former holder gets `onRelease` but no tap. This resets `dragging_`, so the flag must
        // be set afterwards.
        if (holder_ != taker)
            letGo();
        holder_ = taker;
        dragging_ = true;
        taker->onDragBegin(pixelToLocal(*node, pixel));
        return;
    }
}

void PointerRouter::release(Vec2 pointer) {
    move(pointer);
    const Ref<Control> holder = holder_;
    const bool isTap = holder && !dragging_ && ScreenMap().controlAt(fromTopLeft(pointer)) == holder.get();
    // Comes before the tap, so `onRelease` may make the control unusable; hence the second check.
    letGo();
    if (isTap && isUsable(holder.get()))
        holder->onTap();
}

void PointerRouter::letGo() {
    // State is cleared before the callbacks, so one that calls the router again finds it empty.
    const Ref<Control> holder = std::exchange(holder_, nullptr);
    touched_ = nullptr;
    dragging_ = false;
    if (holder) {
        holder->pressed_ = false;
        holder->onRelease();
    }
}

void PointerRouter::wheel(Vec2 pointer, float notches) {
    const Control* under = ScreenMap().controlAt(fromTopLeft(pointer));
    for (Node* node = under ? &under->node() : nullptr; node; node = node->parent())
        if (Control* control = node->inRole<Control>(); isUsable(control) && control->onWheel(notches))
            return;
}

} // namespace engine
