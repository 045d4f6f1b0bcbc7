#pragma once

#include "game/items/item.h"

#include <optional>

namespace game {

class Checkout;
class ItemCard;
class ItemView;
class PriceTag;

/// A tab of the items screen: a card for each item of one kind, and the confirmation that sells the locked ones.
/// StrikerManager, PuckManager and BoardsManager are the three tabs.
class ItemStore : public Component {
public:
    /// Redraws every card. `startShine` is for a tab that has just opened: it also scrolls to what matters most.
    void AssignData(bool startShine);
    void Button_BuyItem();
    void Button_Cancel();
    bool isBuying(Item item) const { return buyClicked && beingPaid == item; }
    /// Ends the purchase that the buy button began. One that was not paid leads to the shop.
    void finishUnlock(bool isUnlocked);

    void describe(Fields& fields) override;

protected:
    /// `newMarkKey` is the preference that says whether the tab has items that the player has not seen yet.
    ItemStore(ItemKind kind, const char* newMarkKey) : kind(kind), newMarkKey(newMarkKey) {}

    void onEnable() override;
    void onDisable() override;

    /// A tap on a card: puts the item in use, or asks whether to unlock it.
    void choose(int id);
    /// Throws for an id that has no card.
    ItemCard& cardOf(int id) const;
    /// The last card that is new or, with `orInUse`, in use; failing that the first.
    ItemCard& lastNewCard(bool orInUse) const;
    void SnapTo(const ItemCard& target);

    virtual void switchConfirmation(bool open) = 0;
    virtual void putInUse(Item item) { item.select(); }
    virtual void beforeGrant(Item /*item*/) {}
    /// The cards have been drawn. A tab that has just opened scrolls now.
    virtual void afterDrawing(bool hasJustOpened) = 0;
    /// Celebrates an unlock or an upgrade on the item's card.
    virtual Task PlayParticle(int id) = 0;

    Ref<ScrollView> scrollRect;
    Ref<Checkout> checkout;

private:
    void AssignCorutinue(bool isScroll);
    bool isNew(Item item) const;
    void addCard(Item item);
    void askToUnlock(Item item);
    void handOver(Item item);
    Task shineEffect();

    const ItemKind kind;
    const char* const newMarkKey;
    Ref<ItemCard> cardPrefab;
    Ref<Node> contentPanel;
    Ref<ItemView> confirmationView;
    Ref<PriceTag> confirmationPrice;
    Ref<Node> confirmationOneTime;

    std::vector<Ref<ItemCard>> cards; ///< In the order of `Item::all`.
    int unlockNumber = 0;             ///< The item in the confirmation.
    /// A video reports a moment after it has closed, when the player may be asking about another item already.
    std::optional<Item> beingPaid;
    bool buyClicked = false;
    TaskHandle shining;
};

} // namespace game
