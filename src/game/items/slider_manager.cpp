/*
 * Lays the board cards side by side on one panel and moves the panel to bring a card to the
 * middle. The static currentstate is the slot that counts: arrows and swipes change it through
 * step, and the panel then slides to targetPos of it. updateUi must have made the cards before the
 * panel is placed, because lastSlot, which bounds the movement and the arrows, is taken from the
 * cards that exist.
 */
#include "game/items/slider_manager.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "game/core/menu_access.h"
#include "game/items/checkout.h"
#include "game/items/offline_board_item_ui.h"

#include <algorithm>

namespace game {

SCENE_COMPONENT(SliderManager);

using namespace menu_access;

void SliderManager::describe(Fields& fields) {
    Control::describe(fields);
    SCENE_FIELDS(cardPrefab, checkout, movedPanel, LeftButton, RightButton, slotWidth, minSwipeDistX, isSwipe);
    SCENE_HANDLER(MoveLeft);
    SCENE_HANDLER(MoveRight);
}

void SliderManager::onCreate() {
    Control::onCreate();
    instance = this;
}

void SliderManager::onEnable() {
    updateUi();
    jumpToCurrentSlot();
}

// An id that is not in the list falls back to slot 0. With no active carousel only currentstate is
// set, and onEnable makes the jump later.
void SliderManager::GoToDirectState(int board) {
    const std::vector<Item> boards = Item::all(ItemKind::Board);
    const auto found = std::ranges::find(boards, board, &Item::id);
    currentstate = found == boards.end() ? 0 : int(found - boards.begin());
    if (instance && instance->isActiveAndEnabled())
        instance->jumpToCurrentSlot();
}

void SliderManager::updateUi() {
    const std::vector<Item> boards = Item::all(ItemKind::Board);
    for (int slot = 0; slot < std::ssize(boards); ++slot) {
        // There is no card for this slot yet. Adding one raises lastSlot, so later calls reuse the
        // card and only give it new data.
        if (slot > lastSlot()) {
            Node& card = cardPrefab->node().instantiate(movedPanel.get());
            // Cards lie opposite to the panel's travel. With a slotWidth of 300, card 2 sits at
            // 600 and the panel moves to -600 to centre it.
            card.setAnchoredPosition(-targetPos(slot));
            offlineUiBoards.push_back(card.get<OfflineBoardItemUI>());
        }
        offlineUiBoards[slot]->setData(boards[slot], *this);
    }
    // A season's boards go when it ends.
    for (; offlineUiBoards.size() > boards.size(); offlineUiBoards.pop_back())
        offlineUiBoards.back()->node().destroy();
    currentstate = std::min(currentstate, lastSlot());
}

void SliderManager::buy(OfflineBoardItemUI& card) {
    // No guard outlasts the tap: a video covers the button, and anything else is settled at once.
    bool isPaying = false;
    // Set before the checkout is asked, because its answer may come within the call and unlock
    // needs to find the card.
    cardOnSale = card;
    checkout->unlock(card.price(), Purpose::unlockingOnCarousel, isPaying, [this](bool isPaid) { unlock(isPaid); });
}

// Taking the card out of cardOnSale makes a repeated answer do nothing.
void SliderManager::unlock(bool isUnloced) {
    if (const Ref<OfflineBoardItemUI> card = std::exchange(cardOnSale, nullptr))
        card->actualUnlock(isUnloced);
}

void SliderManager::onLateFrame() {
    // With a slotWidth of 300 and the panel at -450, the middle is 1.5: slots 1 and 2 get focus
    // 0.5, slots 0 and 3 are active with focus 0, and slot 4 is inactive. slotWidth must not be 0.
    const float middle = -movedPanel->anchoredPosition().x / slotWidth;
    for (int slot = 0; slot <= lastSlot(); ++slot) {
        const float slotsAway = std::abs(float(slot) - middle);
        // A board's picture is large, so it is loaded only when it comes near.
        offlineUiBoards[slot]->setActive(slotsAway < 2);
        offlineUiBoards[slot]->setFocus(std::max(1 - slotsAway, 0.0f));
    }
}

void SliderManager::step(int slots) {
    audio().Play_LobbyChange();
    ButtonClick(std::clamp(currentstate + slots, 0, lastSlot()));
    checkButtonIntractable();
}

void SliderManager::ButtonClick(int number) {
    constexpr float slideSeconds = 0.5f;
    currentstate = number;
    // Stops a slide that is still running, so that two do not pull the panel to different slots.
    tween::kill(*movedPanel);
    tween::moveAnchored(*movedPanel, targetPos(number), slideSeconds);
}

void SliderManager::jumpToCurrentSlot() {
    tween::kill(*movedPanel);
    movedPanel->setAnchoredPosition(targetPos(currentstate));
    checkButtonIntractable();
}

void SliderManager::checkButtonIntractable() {
    LeftButton->setActive(currentstate > 0);
    RightButton->setActive(currentstate < lastSlot());
}

bool SliderManager::takesDrag(Vec2 direction) const {
    return isSwipe && isTutorialDone() && std::abs(direction.x) > std::abs(direction.y);
}

void SliderManager::onDragBegin(Vec2 point) {
    isDragged = true;
    startPos = point;
    swipeTravel = 0;
}

void SliderManager::onDrag(Vec2 point) {
    // Limits a drag to one slot either way, so minSwipeDistX must be smaller than slotWidth for a
    // swipe to count.
    swipeTravel = std::clamp(point.x - startPos.x, -slotWidth, slotWidth);
    tween::kill(*movedPanel);
    movedPanel->setAnchoredPosition(targetPos(currentstate) + Vec2(swipeTravel, 0));
}

void SliderManager::onRelease() {
    if (!std::exchange(isDragged, false))
        return;
    // A travel of exactly minSwipeDistX still slides back. Dragging to the right brings in the
    // slot on the left, hence MoveLeft for a positive travel.
    if (std::abs(swipeTravel) <= minSwipeDistX)
        ButtonClick(currentstate);
    else
        swipeTravel > 0 ? MoveLeft() : MoveRight();
}

} // namespace game
