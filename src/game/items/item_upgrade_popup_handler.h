#pragma once

#include "game/items/item.h"

#include <optional>

namespace game {

class Checkout;
class ItemView;
class PriceTag;

/// The popup that offers one upgrade or unlock, at most once in a run. From run to run it goes round the three kinds,
/// and through the candidates of each.
class ItemUpgradePopupHandler : public Component {
public:
    static inline Instance<ItemUpgradePopupHandler> instance;

    /// Opens the popup, unless there is nothing to offer.
    void AssignItemData();

    bool isBuying(Item item) const { return buyClicked && offer == item; }

    // These end a purchase. One that was not paid leads to the shop.
    void finishUnlock(ItemKind kind, bool isUnlocked);
    void unlockedStrikerNewItem(bool isUnlocked) { finishUnlock(ItemKind::Striker, isUnlocked); }
    void actualPuckUnlock(bool isUnlocked) { finishUnlock(ItemKind::Puck, isUnlocked); }
    void actualBoardUnlock(bool isUnlocked) { finishUnlock(ItemKind::Board, isUnlocked); }
    void actualStrikerUpgrade(bool upgradeStriker, int strikerNumber);

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }

    bool offers(ItemKind kind) const { return offer && offer->kind == kind; }
    void AssignTextValue(Item item);
    void ClickOnStrikerUpgradeButton();
    void ClickOnPuckUnlockButton() { buyUnlock(ItemKind::Puck); }
    void ClickOnBoardUnlockButton() { buyUnlock(ItemKind::Board); }
    void buyUnlock(ItemKind kind);
    void close(bool isPaid);

    Ref<Checkout> checkout;
    Ref<ItemView> view;
    Ref<PriceTag> upgradeStrikerButton, upgradePuckButton, upgradeBoardButton;
    Ref<Label> noteText;
    Ref<Node> oneTimeUse;

    std::optional<Item> offer;
    bool buyClicked = false;
};

} // namespace game
