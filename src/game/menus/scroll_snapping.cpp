/*
 * Runs a carousel of packs that pulls the nearest card to the centre and enlarges it. Each frame
 * updates m_MinDistanceBtnNum, which the snapping, scaling, arrows and page marks all use.
 * IsDragging suspends the snapping during a drag and during an arrow's move; IsScrollingStarted
 * holds it off until a drag has ended or the previous arrow was clicked.
 */
#include "game/menus/scroll_snapping.h"

#include "engine/animation/tween.h"
#include "engine/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/items/iap_manager.h"
#include "game/items/shop_packs.h"

namespace game {

SCENE_COMPONENT(ScrollSnapping);

namespace {

constexpr float narrowAspect = 0.6f;
constexpr float snapsPerSecond = 11;
constexpr float scaleSeconds = 0.5f;

} // namespace

void ScrollSnapping::PackLabels::describe(Fields& fields) {
    SCENE_FIELDS(price, percentage, offer);
}

void ScrollSnapping::describe(Fields& fields) {
    SCENE_FIELDS(isSalePackageScroll, HoldingPanel, center, btn, NextBtn, PreviousBtn, minCardScaling, MaxCardScaling,
                 ScrollSpeed, ScaleDelay, selectedColor, maxscaleOnSelected, minscaleNonSelected);
    OPTIONAL_SCENE_FIELDS(packs, downToggles);
    SCENE_HANDLER(NextBtnClick);
    SCENE_HANDLER(PreviousBtnClick);
    SCENE_HANDLER(StartDrag);
    SCENE_HANDLER(EndDrag);
}

void ScrollSnapping::onEnable() {
    if (!isSalePackageScroll) {
        const Vec2 view = node().getInParents<Canvas>()->node().size();
        // A view of 1080 by 1920 has a ratio of 0.5625 and counts as narrow; 1536 by 2048, at
        // 0.75, does not. Outside a sale these sizes replace those set in the scene.
        const bool isNarrow = view.x < narrowAspect * view.y;
        minCardScaling = isNarrow ? 1.0f : 0.8f;
        MaxCardScaling = isNarrow ? 1.5f : 1.6f;
    }
    showPacks();
}

void ScrollSnapping::showPacks() const {
    // Labels, pack data and store products are matched by index, so the three lists must keep the
    // same order.
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const ShopPacks::IAPDATA& pack = ShopPacks::current().aimBoosterIAPDatas.at(i);
        packs[i].price->setText(IAP_Manager::getProductPrice(IAP_Manager::boosterPacks.at(i)));
        packs[i].percentage->setText(std::to_string(pack.percentageValue));
        packs[i].offer->setText("X " + std::to_string(pack.offerValue));
    }
}

void ScrollSnapping::onStart() {
    // Needs two cards, as at() throws otherwise. The one distance serves them all: at 400 apart,
    // card 2 is centred with the panel at -800.
    btnDistance = int(std::abs(btn.at(1)->anchoredPosition().x - btn.at(0)->anchoredPosition().x));
    // Must come before the animation, which enlarges the card found here.
    findCentredCard();
    AnimateCenterElement();
}

void ScrollSnapping::onFrame() {
    // Runs during a drag too, so that the index is current when the finger lifts.
    findCentredCard();
    if (IsDragging || !IsScrollingStarted)
        return;
    Vec2 place = HoldingPanel->anchoredPosition();
    // A frame of 0.02 seconds covers 0.22 of the way. Without the cap, one longer than 1/11 second
    // would overshoot the card.
    const float share = std::min(1.f, snapsPerSecond * frameTime().delta);
    place.x = std::lerp(place.x, float(-btnDistance * m_MinDistanceBtnNum), share);
    HoldingPanel->setAnchoredPosition(place);
}

float ScrollSnapping::DistancefromCenter(int card) const {
    return std::abs(center->position().x - btn[card]->position().x);
}

void ScrollSnapping::findCentredCard() {
    m_MinDistanceBtnNum = 0;
    // Of two cards equally near, the later wins.
    for (int card = 1; card < std::ssize(btn); ++card)
        if (DistancefromCenter(card) <= DistancefromCenter(m_MinDistanceBtnNum))
            m_MinDistanceBtnNum = card;
}

void ScrollSnapping::StartDrag() {
    IsDragging = true;
}

void ScrollSnapping::EndDrag() {
    IsDragging = false;
    IsScrollingStarted = true;
    Scalespeed = scaleSeconds;
    // Sizes, arrows and page marks change here, at the release, while onFrame then moves the
    // panel.
    AnimateCenterElement();
}

void ScrollSnapping::NextBtnClick() {
    Scalespeed = scaleSeconds;
    slideTo(m_MinDistanceBtnNum + 1);
}

void ScrollSnapping::PreviousBtnClick() {
    IsScrollingStarted = true;
    slideTo(m_MinDistanceBtnNum - 1);
}

void ScrollSnapping::slideTo(int card) {
    // Clamped, so a step beyond either end stays at the last card there.
    const float x = float(-btnDistance * std::clamp(card, 0, int(btn.size()) - 1));
    // Borrowed from dragging: it keeps onFrame from pulling the panel back to the old card while
    // the tween moves it. delay() clears it.
    IsDragging = true;
    tween::kill(*HoldingPanel);
    tween::moveAnchored(*HoldingPanel, {x, HoldingPanel->anchoredPosition().y}, ScrollSpeed);
    // Timed by ScaleDelay, not by the tween's end, so delay() enlarges whichever card is nearest
    // at that moment.
    callAfter(ScaleDelay, [this] { delay(); });
}

void ScrollSnapping::delay() {
    IsDragging = false;
    AnimateCenterElement();
    if (!isSalePackageScroll)
        btnClickEvent.emit();
}

void ScrollSnapping::AnimateCenterElement() {
    for (int card = 0; card < std::ssize(btn); ++card) {
        // An earlier scaling may still be running and would compete with the new one.
        tween::kill(*btn[card]);
        tween::scale(*btn[card], card == m_MinDistanceBtnNum ? MaxCardScaling : minCardScaling, Scalespeed);
    }
    handleDownSwitches(m_MinDistanceBtnNum);
    CheckArrows(m_MinDistanceBtnNum);
}

void ScrollSnapping::CheckArrows(int centerBtnId) const {
    PreviousBtn->setActive(centerBtnId != 0);
    NextBtn->setActive(centerBtnId + 1 != std::ssize(btn));
}

void ScrollSnapping::handleDownSwitches(int index) const {
    // Marks pair with cards by index; a screen without marks skips the loop.
    for (int page = 0; page < std::ssize(downToggles); ++page) {
        downToggles[page]->node().setLocalScale(page == index ? maxscaleOnSelected : minscaleNonSelected);
        downToggles[page]->color = page == index ? selectedColor : Color::white;
    }
}

} // namespace game
