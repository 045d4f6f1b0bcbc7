/*
 * Runs the pucks tab by filling in the hooks of ItemStore. A tap on a card goes through PuckData
 * to SelectPuckStyle, which ends in choose. While the item help runs, showingHelpForItems narrows
 * that path to the gift set and stops the list from scrolling; endItemHelp clears the flag.
 */
#include "game/items/puck_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/reports.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/won_skins.h"
#include "game/items/item_card.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"

namespace game {

using namespace menu_access;

namespace {

/// The set that the item help points at.
constexpr int giftPuck = 2;

Pucks& puckOf(int id) {
    return StrikerStoreData::instance->puck(id);
}

/// Empty while the player has won none.
Picture firstWonSkin() {
    // Season skins go before event skins, and the first one in the list stands for all of them.
    const auto& season = seasonSkins().puckSkinList;
    const auto& won = season.empty() ? eventSkins().puckSkinList : season;
    return won.empty() ? Picture() : won.front().puckIcon;
}

void reportUnlock(Item item) {
    const Price price = item.price();
    const auto report = [&](std::string_view type, std::string_view value) {
        CustomAnalytics::Instance()->PuckUnlocked(economy().MasterXpLevel, puckOf(item.id).name, item.id, type, value);
    };
    // The value depends on the type: a video counts as "1", a store purchase reports its price
    // text, and the rest report their amount.
    switch (price.type) {
    case unlockType::VIDEO: return report("Video", "1");
    case unlockType::IAP: return report("IAP", price.text());
    case unlockType::COINS: return report("COINS", std::to_string(price.amount));
    case unlockType::GEMS: return report("GEMS", std::to_string(price.amount));
    case unlockType::FREE: return report("FREE", std::to_string(price.amount));
    }
}

class PuckData : public ItemCard {
public:
    void show(Item shown, bool isNew) override {
        ItemCard::show(shown, isNew);
        node().tag = shown.id == giftPuck ? "help:puck" : "";

        // The button shows what the set could change into.
        const Pucks& puck = puckOf(shown.id);
        // Only the set in use can get a skin here; for the others the picture stays empty.
        const Picture skin = shown.isInUse() ? firstWonSkin() : Picture();
        // With a won skin available, a set that wears one offers its plain icon and a set without
        // one offers the won skin. If none is won, the empty picture is passed on.
        showSkinButton(skin && puck.puckSkinValue != noSkin ? puck.singleIcon : skin);
    }

    void describe(Fields& fields) override {
        ItemCard::describe(fields);
        SCENE_HANDLER(selectPuck);
        SCENE_HANDLER(Button_PuckOtherSkin);
    }

private:
    void selectPuck() { PuckManager::instance->SelectPuckStyle(item().id); }
    void Button_PuckOtherSkin() { MenuItemPanels::instance->Active_DeActivePuckSkin(true); }
};

} // namespace

SCENE_COMPONENT(PuckData);
SCENE_COMPONENT(PuckManager);

PuckManager::PuckManager() : ItemStore(ItemKind::Puck, StrikerStoreData::newPuckKey) {}

void PuckManager::SelectPuckStyle(int puckNumber) {
    if (MenuItemPanels::showingHelpForItems) {
        // During the help a tap on another set does nothing. The gift goes on to choose below,
        // whether the help has just ended or moves to its confirmation step.
        if (puckNumber != giftPuck)
            return;
        // A profile that was restored since the help began may own the gift already.
        if (Item{ItemKind::Puck, giftPuck}.isUsable())
            endItemHelp();
        else
            MenuItemPanels::instance->Active_FTUEPanel(FTUE_CONFIRM_PUCK);
    }
    choose(puckNumber);
}

void PuckManager::switchConfirmation(bool open) {
    MenuItemPanels& menu = *MenuItemPanels::instance;
    open ? menu.Active_PuckConformationPopup() : menu.DeActive_PuckConformationPopup();
}

/// A set that is put away loses its skin.
void PuckManager::putInUse(Item item) {
    // Must be read before select, which may change it. Going from set 3 to set 5 clears the skin
    // of set 3; selecting the set already in use leaves the two ids equal, and the skin stays.
    const int previous = ItemChoices::current().MyDefalutPiece;
    item.select();
    if (ItemChoices::current().MyDefalutPiece != previous)
        puckOf(previous).puckSkinValue = noSkin;
}

void PuckManager::beforeGrant(Item item) {
    // A free price is taken as the sign of the help's gift.
    if (item.price().type == unlockType::FREE) {
        puckOf(item.id).isOneTimeUse = false; // the help's gift is given for good, even if the day's draw chose it
        endItemHelp();
    }
    reportUnlock(item);
}

void PuckManager::endItemHelp() {
    // The exchange clears the flag and tells whether it was set, so the event and the panel come
    // once for each running help. The profile is marked on every call, also when no help was
    // running.
    if (std::exchange(MenuItemPanels::showingHelpForItems, false)) {
        reportTutorialEvent(TutorialEvent::PuckTaken);
        MenuItemPanels::instance->Active_FTUEPanel(FTUE_PUCK_TAKEN);
    }
    PlayerProfileManager::setIsItemHelpShown(true);
}

/// The list stands still while the item help points into it.
void PuckManager::DeActiveScroll() {
    scrollRect->setInteractable(!MenuItemPanels::showingHelpForItems);
}

void PuckManager::afterDrawing(bool hasJustOpened) {
    // Runs at each drawing, so the list can move again at the first one after the help has ended.
    DeActiveScroll();
    // Only a tab that has just opened is scrolled, to the gift during the help and otherwise to
    // the last new card. Later drawings leave the player's position alone.
    if (hasJustOpened)
        SnapTo(MenuItemPanels::showingHelpForItems ? cardOf(giftPuck) : lastNewCard(true));
}

Task PuckManager::PlayParticle(int id) {
    cardOf(id).playParticle1();
    co_await seconds(1);
    // The card is looked up again, so no reference to it is held across the wait.
    cardOf(id).playParticle2();
    audio().Play_UnlockItem();
}

} // namespace game
