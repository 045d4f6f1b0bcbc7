#pragma once

#include "game/prelude.h"

#include <array>

namespace game {

/// The bar below the board that slides the striker along its baseline.
class ChangeStrikerPosition : public Component {
public:
    static constexpr std::array<float, 2> minMaxOfMainStriker{-0.6105525f, 0.6105525f};

    static inline Instance<ChangeStrikerPosition> instance;

    /// Hands the bar the striker that comes into play; the knob takes its picture.
    void setStriker(Node& striker);
    /// Begins a turn: centres the knob, moves the striker off any piece and shows the bar.
    void setDefaultPosition();

    bool isShiftEnabled() const { return node().isActive(); }
    /// The bar shows only on a turn that this device plays by hand.
    void enableShift(bool enable);

    // The marker around the striker. It is red while the striker has no room.
    void updateStiker_selection();
    void hideYellowShift(bool hide);
    void pressedYellowShift();
    void releasedYellowShift();

    /// The tutorial: sets whether the player has begun to aim, and notes when.
    static void HasDraggedOnce(bool dragged);
    /// The tutorial: brings the bar back a second after an aim that was given up.
    void restartDragAnimLogic();

    void describe(Fields& fields) override;

    bool isDragging = false;
    Ref<Node> mainStriker;
    /// The knob.
    Ref<Node> strikerRefrence;

    static inline bool hasShowHelpForDrag = false;
    static inline bool hasDraggedOnce = false;

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    static bool acceptsPointer();
    void press();
    void drag();
    void release();
    void StopStrikerWhenPlaceHereCalled();
    /// Ends a drag on the nearest free spot, and answers it.
    Vec3 setDown();
    void tintMarker();
    void setMaterial(const Picture& skin);

    static inline float draggedTime = 0.0f;
    /// For the speed of the sliding sound.
    float perviousPosX = 0.0f;

    Ref<Camera> camera;
    Ref<Sprite> yellowShiftMarker;
    Ref<Node> extraSizeToPull;
    Picture aimSprite;
    Picture StrikerSprite;
};

} // namespace game
