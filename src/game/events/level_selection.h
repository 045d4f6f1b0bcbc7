#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

/// One level of the challenge event's strip: won, next, or locked.
class UIEventLevelItem : public Component {
public:
    Ref<Label> LevelTxt, LevelTxt_Locked;
    Ref<Slider> slider;
    Ref<Node> StageTxtObj, LockObj;
    Ref<Image> image;
    /// Won, next, locked.
    std::vector<Picture> sprites;
    int levelId = 0;

    void describe(Fields& fields) override;
    void Init(int id, float x, int wonCount);
    void DisableSlider();
};

/// The challenge event's levels in a row, centred on the level to play next. It only shows: the level played is
/// always the next one.
class UIEventLevelSelection : public Component {
public:
    static constexpr float ITEM_WIDTH = 250.0f;

    Ref<Node> ItemPref, ItemParent;
    std::vector<Ref<UIEventLevelItem>> items;

    void describe(Fields& fields) override;
    void Show(bool doEnable, int levels, int wonCount);

private:
    void GenerateItems(int levels, int wonCount);
    void centreOn(int level);
};

} // namespace game
