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

/// Lets the strip of levels be flung, then eases it to the level nearest the centre and enlarges that one.
class UIEventScrollSnap : public Component {
public:
    Ref<ScrollView> scrollView;

    void describe(Fields& fields) override;
    void Init(std::vector<Ref<UIEventLevelItem>> levels);
    void levelSelected(int state);

private:
    void onLateFrame() override;
    void ScaleUpAndScaleDown(int index);
    void PlaySound(int index);
    float centredX(int level) const;

    std::vector<Ref<UIEventLevelItem>> Items;
    int currentstate = 0;
    int previousindex = -1;
    /// A level to centre as soon as the view has its size.
    bool isPlacing = false;
};

/// The challenge event's levels in a row, centred on the level to play next. It only shows: the level played is
/// always the next one.
class UIEventLevelSelection : public Component {
public:
    static constexpr float ITEM_WIDTH = 250.0f;

    Ref<Node> ItemPref, ItemParent;
    Ref<UIEventScrollSnap> scrollSnap;
    std::vector<Ref<UIEventLevelItem>> items;

    void describe(Fields& fields) override;
    void Show(bool doEnable, int levels, int wonCount);

private:
    void GenerateItems(int levels, int wonCount);
};

} // namespace game
