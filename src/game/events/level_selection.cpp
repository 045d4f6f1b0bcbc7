#include "game/events/level_selection.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/lookup.h"

#include <algorithm>

namespace game {

SCENE_COMPONENT(UIEventLevelItem);
SCENE_COMPONENT(UIEventLevelSelection);

namespace {
enum Look { wonLook, nextLook, lockedLook };
constexpr float selectedScale = 1.1f;
} // namespace

void UIEventLevelItem::describe(Fields& fields) {
    SCENE_FIELDS(LevelTxt, LevelTxt_Locked, slider, StageTxtObj, LockObj, image, sprites);
}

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
    SCENE_FIELDS(ItemPref, ItemParent);
}

void UIEventLevelSelection::Show(bool doEnable, int levels, int wonCount) {
    if (doEnable && levels > 0) {
        if (items.empty())
            GenerateItems(levels, wonCount);
        centreOn(std::clamp(wonCount, 0, levels - 1));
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
}

void UIEventLevelSelection::centreOn(int level) {
    ItemParent->setAnchoredPosition({-ITEM_WIDTH * static_cast<float>(level), ItemParent->anchoredPosition().y});
    for (int i = 0; i < std::ssize(items); ++i)
        items[static_cast<std::size_t>(i)]->node().setLocalScale(i == level ? selectedScale : 1.0f);
}

} // namespace game
