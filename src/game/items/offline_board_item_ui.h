#pragma once

#include "game/items/item.h"

namespace game {

class ItemView;
class PriceTag;
class SliderManager;

/// One board on the carousel.
class OfflineBoardItemUI : public Component {
public:
    void setData(Item shown, SliderManager& slider);
    Price price() const { return board.price(); }
    /// From 1 in the middle of the carousel to 0 a slot away, where it is smaller and has no buttons.
    void setFocus(float focus);
    /// The board is not put in use by this.
    void actualUnlock(bool isUnlocked);

    void describe(Fields& fields) override;

private:
    void Unlock();
    void Use();

    Item board{ItemKind::Board, 0};
    Ref<SliderManager> sliderManager;
    Ref<ItemView> view;
    Ref<Image> icon;
    Ref<Node> details, lockImage, useOnetime, useGroup, usedCheckMark;
    Ref<Label> unlocksAtUI;
    Ref<PriceTag> unlockValueText;
    Ref<ParticleSystem> unlockParticle;
};

} // namespace game
