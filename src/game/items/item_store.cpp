/*
 * Draws a tab's cards, reacts to a tap on one and carries a purchase through to the new item. A
 * tap runs through choose, which either puts the item in use or opens the confirmation; from there
 * Button_BuyItem hands over to the checkout, whose answer arrives in finishUnlock. A paid item is
 * granted and then sent through choose again, so bought and owned items are put in use by the same
 * path. The cards are reused between drawings.
 */
#include "game/items/item_store.h"

#include "game/items/striker_store_data.h"

#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/shine_effector.h"
#include "game/items/checkout.h"
#include "game/items/item_card.h"
#include "game/items/item_manager.h"
#include "game/items/item_widgets.h"
#include "platform/random.h"

#include <algorithm>
#include <stdexcept>

namespace game {

using namespace menu_access;

void ItemStore::describe(Fields& fields) {
    SCENE_FIELDS(scrollRect, checkout, cardPrefab, contentPanel, confirmationView, confirmationPrice,
                 confirmationOneTime);
    SCENE_HANDLER(Button_BuyItem);
    SCENE_HANDLER(Button_Cancel);
}

void ItemStore::onEnable() {
    // What another device bought or upgraded, merged in while the tab is open, shows at once.
    StrikerStoreData::statesTakenInEvent.connect(*this, [this] { AssignData(false); });
}

void ItemStore::onDisable() {
    StrikerStoreData::statesTakenInEvent.disconnect(*this);
    // beingPaid is left alone, as the answer to a payment may still be on its way.
    buyClicked = false;
}

void ItemStore::AssignData(bool startShine) {
    AssignCorutinue(startShine);
    if (startShine)
        restartTask(shining, shineEffect());
}

void ItemStore::AssignCorutinue(bool isScroll) {
    const std::vector<Item> items = Item::all(kind);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Cards are matched to items by position, so a new one is made only when the list has
        // outgrown them. A reused card may show a different item than before.
        if (i == cards.size())
            addCard(items[i]);
        cards[i]->show(items[i], isNew(items[i]));
    }
    // A season's boards go when it ends.
    for (; cards.size() > items.size(); cards.pop_back())
        cards.back()->node().destroy();

    // Must come before the mark is cleared: isNew reads it, and with 0 stored lastNewCard would no
    // longer find a new card to scroll to.
    afterDrawing(isScroll);
    storeNumber(newMarkKey, 0);
}

bool ItemStore::isNew(Item item) const {
    return item.level() == economy().MasterXpLevel && preferences().getInt(newMarkKey) == 1;
}

void ItemStore::addCard(Item item) {
    Node& card = cardPrefab->node().instantiate(contentPanel.get());
    card.name += std::to_string(item.id);
    if (item.isSeasonBoard())
        card.setSiblingIndex(0);
    cards.push_back(card.get<ItemCard>());
}

ItemCard& ItemStore::cardOf(int id) const {
    // Searched by id because position and id differ for season boards, whose ids start at 100.
    const auto found = std::ranges::find(cards, id, [](const Ref<ItemCard>& card) { return card->item().id; });
    if (found == cards.end())
        throw std::out_of_range("No card shows the item " + std::to_string(id));
    return **found;
}

ItemCard& ItemStore::lastNewCard(bool orInUse) const {
    const auto found = std::find_if(cards.rbegin(), cards.rend(), [&](const Ref<ItemCard>& card) {
        return isNew(card->item()) || (orInUse && card->item().isInUse());
    });
    // Needs at least one card, since front() of an empty list is undefined.
    return found == cards.rend() ? *cards.front() : **found;
}

void ItemStore::SnapTo(const ItemCard& target) {
    constexpr float gap = 8; // as the list leaves above its first card
    scrollRect->lineUp(target.node(), gap);
}

void ItemStore::choose(int id) {
    const Item item{kind, id};
    audio().Play_ItemSelectCard();
    if (item.isOutOfReach())
        return;
    if (item.isUsable()) {
        putInUse(item);
        AssignData(false);
    } else {
        askToUnlock(item);
    }
    if (item.isUsable() || kind != ItemKind::Board)
        ItemManager::isDataChanged = true;
    Item::save(kind, false);
}

void ItemStore::askToUnlock(Item item) {
    unlockNumber = item.id;
    confirmationView->show(item);
    confirmationPrice->show(item.price());
    confirmationOneTime->setActive(item.isOffered());
    switchConfirmation(true);
}

void ItemStore::Button_BuyItem() {
    // A tap during a running purchase is dropped, or beingPaid could change to another item before
    // the first is paid.
    if (buyClicked)
        return;
    beingPaid = Item{kind, unlockNumber};
    const Price price = beingPaid->price();
    if (price.type == unlockType::VIDEO)
        switchConfirmation(false);
    checkout->unlock(price, Purpose::unlocking(kind), buyClicked, [this](bool isPaid) { finishUnlock(isPaid); });
}

void ItemStore::Button_Cancel() {
    audio().Play_ButtonClick();
    switchConfirmation(false);
    buyClicked = false;
    beingPaid.reset();
}

void ItemStore::finishUnlock(bool isUnlocked) {
    // Copied first, because Button_Cancel empties beingPaid.
    const std::optional<Item> item = beingPaid;
    Button_Cancel();
    if (!isUnlocked)
        MenuNavigation::instance->handleShopPopup(true);
    else if (item)
        handOver(*item);
}

void ItemStore::handOver(Item item) {
    beforeGrant(item);
    // Has to precede choose, which would otherwise find the item still locked and ask to unlock it
    // again. The celebration comes last, on cards that have already been redrawn.
    item.grant();
    choose(item.id);
    Item::save(kind, true);
    startTask(PlayParticle(item.id));
}

/// A gleam runs down the list, over one card of each third, a few times.
Task ItemStore::shineEffect() {
    constexpr int parts = 3;
    co_await seconds(0.2f);
    for (int round = 0; round < ShineEffector::roundsOnAScreen; ++round) {
        for (int part = 0; part < parts; ++part) {
            // Counted again after each pause, as a redraw may have added or removed cards
            // meanwhile. With 10 cards the thirds begin at 0, 3 and 6.
            const int count = int(cards.size());
            cards.at(platform::random().range(count * part / parts, count * (part + 1) / parts))->playShineEffect();
            co_await seconds(part + 1 < parts ? 0.1f : 1.5f);
        }
    }
}

} // namespace game
