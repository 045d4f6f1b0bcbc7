#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/signal.h"

namespace engine {

/// Something that takes the pointer in its node's rectangle. Points are in the node's own space.
class Control : public Component {
public:
    static constexpr Role ownRole = Role::Control;
    Control() : Component(ownRole) {}

    bool isInteractable() const { return interactable_; }
    /// One that is not still blocks what lies below.
    void setInteractable(bool interactable);
    bool isPressed() const { return pressed_; }
    /// Whether it leaves taps to the control that it is part of.
    virtual bool isOnlyForShow() const { return false; }

    /// Whether it greys out while it is not interactable.
    bool dims = true;
    /// Whether it sinks while pressed.
    bool sinks = false;
    /// How far beyond its rectangle it can be touched.
    float reach = 0;

    void describe(Fields& fields) override;

protected:
    void onCreate() override;

    virtual void onPress(Vec2 /*point*/) {}
    /// Whether it takes a drag that starts in this direction. One that it leaves passes to the controls above it.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }
    virtual void onDragBegin(Vec2 /*point*/) {}
    virtual void onDrag(Vec2 /*point*/) {}
    /// Ends a press or a drag in every case.
    virtual void onRelease() {}
    /// Pressed and released inside, with no drag taken.
    virtual void onTap() {}
    virtual bool onWheel(float /*notches*/) { return false; }

private:
    friend class PointerRouter;
    void showState();

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Node> whileOn_;  ///< Shown while it is interactable.
    Ref<Node> whileOff_; ///< Shown while it is not: a tab's highlight.
};

} // namespace engine
