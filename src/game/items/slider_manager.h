#pragma once

#include "engine/ui/control.h"
#include "game/items/item.h"

namespace game {

class Checkout;
class OfflineBoardItemUI;

/// The carousel on which the player picks, and may unlock, the board for a match against the computer. It has a slot
/// for each board of `Item::all`, and takes the swipes over its node.
class SliderManager : public Control {
public:
    static inline Instance<SliderManager> instance;

    /// Jumps to a board. The carousel need not have been shown yet.
    static void GoToDirectState(int board);

    void buy(OfflineBoardItemUI& card);
    /// Ends the last purchase that was begun, wherever the carousel has moved since.
    void unlock(bool isUnloced);
    void updateUi();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;
    bool takesDrag(Vec2 direction) const override;
    void onDragBegin(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease() override;

    void MoveLeft() { step(-1); }
    void MoveRight() { step(1); }
    void step(int slots);
    void ButtonClick(int number);
    void jumpToCurrentSlot();
    void checkButtonIntractable();
    Vec2 targetPos(int slot) const { return {-slotWidth * float(slot), 0}; }
    int lastSlot() const { return int(offlineUiBoards.size()) - 1; }

    static inline int currentstate = 0; ///< The slot in the middle.

    Ref<OfflineBoardItemUI> cardPrefab;
    Ref<Checkout> checkout;
    Ref<Node> movedPanel, LeftButton, RightButton;
    float slotWidth = 0;
    float minSwipeDistX = 0;
    bool isSwipe = false; ///< Whether it takes swipes as well as its arrows.

    std::vector<Ref<OfflineBoardItemUI>> offlineUiBoards;
    Ref<OfflineBoardItemUI> cardOnSale;
    bool isDragged = false;
    Vec2 startPos{0};
    float swipeTravel = 0;
};

} // namespace game
