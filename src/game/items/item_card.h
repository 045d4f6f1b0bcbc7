#pragma once

#include "game/items/item.h"

namespace game {

class ItemView;
class PriceTag;
class ShineEffector;

/// One item on a tab of the items screen. StrikerData, PuckData and BoardsData add what only their kind has.
class ItemCard : public Component {
public:
    /// `isNew` marks an item that the last level-up opened.
    virtual void show(Item shown, bool isNew);
    const Item& item() const { return item_; }

    void playShineEffect();
    /// The two bursts that greet an unlock or an upgrade.
    void playParticle1();
    void playParticle2();

    void describe(Fields& fields) override;

protected:
    /// Offers the skin chooser under this picture; an empty one hides the button.
    void showSkinButton(const Picture& skin);
    /// A button of the card's own that takes the foot hides the note there, which would lie under its price.
    void coverNote(bool covered);

    Ref<Image> labelImage;

private:
    std::string note() const;
    /// The badge of a new item, which pulses.
    void startAnimation();
    void pauseAnimation();

    Item item_{ItemKind::Striker, 0};
    Ref<ItemView> view;
    Ref<Node> selectionImage, checkMark, lockImage, newText, oneTimeUse;
    Ref<PriceTag> forceUnlockTextValue;
    Ref<Label> availableAtXpText; ///< Also says how an item that needs no price can be used.
    Ref<Node> skinButton;
    Ref<Image> skinImage;
    Ref<engine::TweenAnimation> animation;
    Ref<ShineEffector> effector;
    Ref<ParticleSystem> upgradeParticle1, upgradeParticle2;
};

} // namespace game
