/*
 * Offers the player one item to unlock or one striker to upgrade in a popup, taking strikers,
 * pucks and boards in turn. The turn and the place within each kind are kept in the preferences,
 * so the round goes on where it stopped. AssignItemData picks the offer and fills the popup; a
 * button then sends it to the checkout, and the answer leads to the grant and to close, which ends
 * the offer whether it was paid or not.
 */
#include "game/items/item_upgrade_popup_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/lookup.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/screen_hand_over.h"
#include "game/items/checkout.h"
#include "game/items/item_manager.h"
#include "game/items/item_widgets.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"

#include <array>

namespace game {

SCENE_COMPONENT(ItemUpgradePopupHandler);

using namespace menu_access;

namespace {

// Preferences: the kind to offer next and, for each kind, the position among its candidates.
constexpr const char* nextKindKey = "CurrentView";
// In the order of ItemKind, whose values serve as positions here and in the other arrays of this
// code.
constexpr std::array positionKeys{"StrikerIndexCount", "puckIndexCount", "boardIndexCount"};
constexpr int kindCount = positionKeys.size();

Strikers& strikerOf(int id) {
    return StrikerStoreData::instance->striker(id);
}

std::vector<Item> candidates(ItemKind kind) {
    std::vector<Item> items = Item::all(kind);
    std::erase_if(items, [kind](Item item) {
        const bool hasMoreToSell = kind == ItemKind::Striker ? canUpgrade(strikerOf(item.id)) : item.isLocked();
        // The list is built afresh each time, so it shrinks as items are unlocked or fully
        // upgraded. A stored position can therefore point at another item than before, or past the
        // end.
        return !item.isLevelReached() || !hasMoreToSell;
    });
    return items;
}

/// A kind whose candidates are used up starts over and passes its turn, so two rounds find any offer that there is.
std::optional<Item> takeNextOffer() {
    for (int turn = 0; turn < 2 * kindCount; ++turn) {
        const int stored = preferences().getInt(nextKindKey);
        // A stored number that fits no kind counts as the first, which keeps the key look-ups
        // below in range.
        const int kind = hasIndex(positionKeys, stored) ? stored : 0;
        const std::vector<Item> items = candidates(ItemKind(kind));
        const int position = preferences().getInt(positionKeys[kind]);
        const bool isLeft = hasIndex(items, position);
        // Both places are stored before the offer is returned, so an offer that the player turns
        // down is not repeated at once. With kind 0 at position 1 of three candidates, items[1] is
        // returned, and kind 1 and position 2 are stored. At position 3 nothing is left: the
        // position returns to 0 and the next kind has its turn.
        storeNumber(nextKindKey, (kind + 1) % kindCount);
        storeNumber(positionKeys[kind], isLeft ? position + 1 : 0);
        if (isLeft)
            return items[position];
    }
    return std::nullopt;
}

Price askingPrice(Item item) {
    if (!item.isLocked())
        return upgradePrice(strikerOf(item.id));
    // Here only a store striker's one match is paid with a video.
    const bool keepsListPrice = item.kind == ItemKind::Striker && item.listPrice().type != unlockType::IAP;
    // A locked striker is shown at its list price unless that is a real-money one; pucks, boards
    // and IAP strikers ask for item.price().
    return keepsListPrice ? item.listPrice() : item.price();
}

const std::string& salesTalk(Item item) {
    const std::array unlocks{&StringConstants::Striker_Unlock, &StringConstants::Puck_Unlock,
                             &StringConstants::board_Unlock};
    return item.isLocked() ? *unlocks.at(std::size_t(item.kind)) : StringConstants::Upgrade_Item;
}

} // namespace

void ItemUpgradePopupHandler::describe(Fields& fields) {
    SCENE_FIELDS(checkout, view, upgradeStrikerButton, upgradePuckButton, upgradeBoardButton, noteText, oneTimeUse);
    SCENE_HANDLER(ClickOnStrikerUpgradeButton);
    SCENE_HANDLER(ClickOnPuckUnlockButton);
    SCENE_HANDLER(ClickOnBoardUnlockButton);
}

void ItemUpgradePopupHandler::AssignItemData() {
    offer = takeNextOffer();
    if (!offer) {
        // With nothing to offer the popup stays closed, and control passes on from here instead.
        ScreenHandOver::InterestialAdClosed(false);
        return;
    }
    buyClicked = false;
    AssignTextValue(*offer);
    MenuItemPanels::instance->handleItemAsPopup(true);
}

void ItemUpgradePopupHandler::AssignTextValue(Item item) {
    view->show(item);
    const std::array buttons{upgradeStrikerButton, upgradePuckButton, upgradeBoardButton};
    // Just one of the three buttons is left on, and the price goes on that one.
    for (int kind = 0; kind < kindCount; ++kind)
        buttons[kind]->setActive(ItemKind(kind) == item.kind);
    buttons.at(std::size_t(item.kind))->show(askingPrice(item));
    oneTimeUse->setActive(item.isOffered());
    setLocalisedString(noteText, [item] { return salesTalk(item); });
}

void ItemUpgradePopupHandler::ClickOnStrikerUpgradeButton() {
    if (!offers(ItemKind::Striker))
        return;
    const int id = offer->id;
    // The striker button serves two purposes: a locked striker takes the same unlocking path as
    // pucks and boards, an owned one is upgraded.
    if (offer->isLocked())
        buyUnlock(ItemKind::Striker);
    else
        checkout->upgrade(strikerOf(id), buyClicked, [&](bool isPaid) { actualStrikerUpgrade(isPaid, id); });
}

void ItemUpgradePopupHandler::buyUnlock(ItemKind kind) {
    if (offers(kind))
        checkout->unlock(askingPrice(*offer), Purpose::unlocking(kind), buyClicked,
                         [&](bool isPaid) { finishUnlock(kind, isPaid); });
}

void ItemUpgradePopupHandler::finishUnlock(ItemKind kind, bool isUnlocked) {
    // The offer may be gone or of another kind by the time the answer arrives, and the lines below
    // use it without a further test.
    if (!offers(kind))
        return;
    if (isUnlocked) {
        // Granted before it is selected, so the item is already the player's when it goes into
        // use, and saved after both.
        offer->grant();
        audio().Play_ItemSelectCard();
        offer->select();
        Item::save(kind, true);
        if (kind == ItemKind::Board)
            ItemManager::isDataChanged = true;
    }
    close(isUnlocked);
}

void ItemUpgradePopupHandler::actualStrikerUpgrade(bool upgradeStriker, int strikerNumber) {
    if (upgradeStriker) {
        grantUpgrade(strikerOf(strikerNumber));
        audio().Play_UnlockItem();
    }
    close(upgradeStriker);
}

void ItemUpgradePopupHandler::close(bool isPaid) {
    // Emptied for paid and unpaid answers alike; the next AssignItemData picks a new offer. An
    // unpaid one leads on to the shop once the popup is closed.
    offer.reset();
    MenuItemPanels::instance->handleItemAsPopup(false);
    if (!isPaid)
        MenuNavigation::instance->handleShopPopup(true);
}

} // namespace game
