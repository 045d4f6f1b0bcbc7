// What the item cards, their confirmations, the carousel and the offer popup are all made of.
#pragma once

#include "game/items/item.h"

namespace game {

/// Shows `notice` afresh, so that it fades from the start, if `untold` counts anything and `screen` is shown; then
/// nothing is left untold. A screen not shown leaves it for when it next shows.
void tellOnce(Node* notice, const Node& screen, int& untold);

/// A price with the mark of its currency.
class PriceTag : public Component {
public:
    void show(const Price& price);
    void describe(Fields& fields) override;

private:
    Ref<Label> purchaseValue;
    Ref<Node> coinObj, diamondObj, videoImage;
};

/// A striker's power, aim and weight: green for now, yellow for its next level, and the most that it can reach.
class StrikerBars : public Component {
public:
    void show(const Strikers& striker);
    void describe(Fields& fields) override;

private:
    struct Bar {
        void fill(float now, float next, float most) const;
        void describe(Fields& fields);

        Ref<Image> greenValue, yellowValue, maxValue;
    };

    Bar power, aim, weight;
};

/// An item's picture and name and, where the scene gives it bars, a striker's values.
class ItemView : public Component {
public:
    void show(Item item);
    void describe(Fields& fields) override;

private:
    Ref<Image> itemImage;
    Ref<Label> itemNameText;
    Ref<StrikerBars> bars;
};

/// "Unlocks at XP 5", in the word order of the player's language.
std::string unlockLevelText(Item item);

} // namespace game
