/*
 * Shows an event's levels as a horizontal strip that scrolls and settles with one level in the
 * middle. UIEventLevelSelection builds the items, lays them out side by side and hands them to
 * UIEventScrollSnap, then asks for the next level to play to be centred. From then on the snap
 * works once a frame: it keeps the strip in range, finds the level nearest the middle, enlarges it
 * and eases the strip to it. Both classes share ITEM_WIDTH, from which the positions and the
 * centring follow.
 */
#include "game/events/level_selection.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/core/audio_manager.h"
#include "game/core/lookup.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

SCENE_COMPONENT(UIEventLevelItem);
SCENE_COMPONENT(UIEventLevelSelection);
SCENE_COMPONENT(UIEventScrollSnap);

namespace {
// The values index the sprites list, so its order has to be the same.
enum Look { wonLook, nextLook, lockedLook };
constexpr float selectedScale = 1.1f;
/// Units a second: a faster strip is left to coast.
constexpr float flingSpeed = 250;
// Share of the remaining way covered per second of frame time: at a frame of 0.02 seconds, a
// tenth.
constexpr float easeRate = 5;
constexpr float scaleRate = 8;
} // namespace

void UIEventLevelItem::describe(Fields& fields) {
    SCENE_FIELDS(LevelTxt, LevelTxt_Locked, slider, StageTxtObj, LockObj, image, sprites);
}

// With wonCount 3, ids 0 to 2 show as won, 3 as the next to play and the rest as locked. The
// labels, stage text and lock are hidden first, so each branch turns on just its own.
void UIEventLevelItem::Init(int id, float x, int wonCount) {
    levelId = id;
    LevelTxt->setText(std::to_string(id + 1));
    LevelTxt_Locked->setText(std::to_string(id + 1));
    LevelTxt->node().setActive(false);
    LevelTxt_Locked->node().setActive(false);
    StageTxtObj->setActive(false);
    LockObj->setActive(false);
    node().setAnchoredPosition({x, node().anchoredPosition().y});
    const auto look = [&](Look which) {
        if (hasIndex(sprites, which))
            image->picture = sprites[which];
    };
    if (id < wonCount) {
        look(wonLook);
        LevelTxt->node().setActive(true);
        slider->setValue(1, false);
    } else if (id == wonCount) {
        look(nextLook);
        LevelTxt->node().setActive(true);
        StageTxtObj->setActive(true);
        slider->setValue(0, false);
    } else {
        look(lockedLook);
        LevelTxt_Locked->node().setActive(true);
        LockObj->setActive(true);
        slider->setValue(0, false);
    }
}

void UIEventLevelItem::DisableSlider() {
    slider->node().setActive(false);
}

void UIEventLevelSelection::describe(Fields& fields) {
    SCENE_FIELDS(ItemPref, ItemParent, scrollSnap);
}

void UIEventLevelSelection::Show(bool doEnable, int levels, int wonCount) {
    if (doEnable && levels > 0) {
        if (items.empty())
            GenerateItems(levels, wonCount);
        // After the last win wonCount equals levels, one past the end, so 5 won of 5 selects index
        // 4, though the strip is then hidden below.
        scrollSnap->levelSelected(std::clamp(wonCount, 0, levels - 1));
    }
    node().setActive(doEnable && wonCount < levels);
}

void UIEventLevelSelection::GenerateItems(int levels, int wonCount) {
    for (int id = 0; id < levels; ++id) {
        Node& copy = ItemPref->instantiate(ItemParent.get());
        const Ref<UIEventLevelItem> item = copy.get<UIEventLevelItem>();
        item->Init(id, ITEM_WIDTH * static_cast<float>(id) + ITEM_WIDTH / 2, wonCount);
        items.push_back(item);
    }
    if (!items.empty())
        items.back()->DisableSlider();
    ItemParent->setSize({ITEM_WIDTH * static_cast<float>(levels), ItemParent->size().y});
    // Has to come before levelSelected in Show, which scales the items held by the snap.
    scrollSnap->Init(items);
}

void UIEventScrollSnap::describe(Fields& fields) {
    SCENE_FIELDS(scrollView);
}

void UIEventScrollSnap::Init(std::vector<Ref<UIEventLevelItem>> levels) {
    Items = std::move(levels);
}

float UIEventScrollSnap::centredX(int level) const {
    constexpr float width = UIEventLevelSelection::ITEM_WIDTH;
    // For a view 1000 wide and items of 200, level 0 gives 400, level 2 gives 0 and level 4 gives
    // -400, so the last level marks the lower bound.
    return scrollView->node().size().x / 2 - (width * static_cast<float>(level) + width / 2);
}

void UIEventScrollSnap::levelSelected(int state) {
    scrollView->stopMovement();
    // Both are set, so PlaySound finds no change and the jump stays silent.
    currentstate = previousindex = state;
    for (int i = 0; i < std::ssize(Items); ++i)
        Items[static_cast<std::size_t>(i)]->node().setLocalScale(i == state ? selectedScale : 1.0f);
    // The placing waits for onLateFrame, where the flag lasts until the view has a width to centre
    // in.
    isPlacing = true;
}

void UIEventScrollSnap::onLateFrame() {
    if (Items.empty() || !scrollView->content || scrollView->node().size().x <= 0)
        return;
    Node& content = *scrollView->content;
    const float y = content.anchoredPosition().y;
    if (std::exchange(isPlacing, false)) {
        content.setAnchoredPosition({centredX(currentstate), y});
        return;
    }
    // The strip goes no further than to centre its first or its last level.
    const float x = std::clamp(content.anchoredPosition().x, centredX(static_cast<int>(Items.size()) - 1), centredX(0));
    // With a view of 1000 and items of 200, x = -100 puts 600 of the strip in the middle, and 600
    // / 200 is level 3.
    const float middle = scrollView->node().size().x / 2 - x;
    const int nearest =
        std::clamp(static_cast<int>(middle / UIEventLevelSelection::ITEM_WIDTH), 0, static_cast<int>(Items.size()) - 1);
    ScaleUpAndScaleDown(nearest);
    if (scrollView->isDragging() || std::abs(scrollView->velocity.x) > flingSpeed) {
        content.setAnchoredPosition({x, y});
        return;
    }
    scrollView->stopMovement();
    const float target = centredX(nearest);
    if (x == target)
        return;
    const float t = std::clamp(frameTime().delta * easeRate, 0.0f, 1.0f);
    // Easing alone would close in without arriving, so the last half unit is jumped.
    content.setAnchoredPosition({std::abs(target - x) < 0.5f ? target : x + (target - x) * t, y});
}

void UIEventScrollSnap::ScaleUpAndScaleDown(int index) {
    PlaySound(index);
    const float t = std::clamp(frameTime().delta * scaleRate, 0.0f, 1.0f);
    for (int i = 0; i < std::ssize(Items); ++i) {
        Node& button = Items[static_cast<std::size_t>(i)]->node();
        const float goal = i == index ? selectedScale : 1.0f;
        const float now = button.localScale().x;
        if (now != goal)
            button.setLocalScale(std::abs(goal - now) < 0.001f ? goal : now + (goal - now) * t);
    }
}

void UIEventScrollSnap::PlaySound(int index) {
    // Compared with the level of the frame before, so a change sounds once and not on each frame.
    if (index != previousindex) {
        AudioManager::_obj->Play_LobbyChange();
        currentstate = index;
    }
    previousindex = index;
}

} // namespace game
