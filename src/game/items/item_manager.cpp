/*
 * Runs the items screen: it shows one tab at a time, keeps the marks for newly unlocked pucks and
 * boards up to date, and queues a profile upload on closing if something changed. Opening it picks
 * a first tab, which a pending claim may then replace. Both that and a tap on a tab button end in
 * showTab, which has the chosen ItemStore draw its cards.
 */
#include "game/items/item_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "game/ads_analytics/reports.h"
#include "game/backend/http_request_handler.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/items/item_store.h"
#include "game/items/item_widgets.h"
#include "game/items/striker_store_data.h"

namespace game {

SCENE_COMPONENT(ItemManager);

using namespace menu_access;

void ItemManager::describe(Fields& fields) {
    SCENE_FIELDS(itemPanel, itemButton, pucksExlamtion, boardsExlamation, repaidNotice);
    SCENE_HANDLER(ActiveItemPanel);
}

void ItemManager::onEnable() {
    // A merge that takes in another device's copy while the screen is open may pay back an item bought on both.
    StrikerStoreData::statesTakenInEvent.connect(*this, [this] { sayBoughtItemsRepaid(); });
    firstOpeneAssign();
    // Taking a claim also clears it, so the next opening starts on the usual tab. Only the first
    // claim found is taken; a second one waits for the next opening.
    if (std::exchange(MenuClaims::is_Claim_Striker, false))
        ActiveItemPanel(ItemKind::Striker);
    else if (std::exchange(MenuClaims::is_Claim_Pucks, false))
        ActiveItemPanel(ItemKind::Puck);
    else if (std::exchange(MenuClaims::is_Claim_Board, false))
        ActiveItemPanel(ItemKind::Board);
}

void ItemManager::onDisable() {
    StrikerStoreData::statesTakenInEvent.disconnect(*this);
    // The flag is static and outlives the screen, so it is cleared here to keep one change from
    // being uploaded at each later closing.
    if (std::exchange(isDataChanged, false) && PlayerProfileManager::instance && player().isUserPresent())
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_STATICSTICS);
}

void ItemManager::firstOpeneAssign() {
    MenuItemPanels::instance->itemsExlamation->setActive(false);
    showTab(MenuItemPanels::showingHelpForItems ? ItemKind::Puck : ItemKind::Striker);
    if (MenuItemPanels::showingHelpForItems) {
        reportTutorialEvent(TutorialEvent::ItemsOpened);
        MenuItemPanels::instance->Active_FTUEPanel(FTUE_CHOOSE_PUCK);
    }
}

void ItemManager::ActiveItemPanel(ItemKind tab) {
    // The click belongs to this entry alone; firstOpeneAssign calls showTab directly and opens
    // without it.
    audio().Play_TabButtonClick();
    showTab(tab);
}

void ItemManager::showTab(ItemKind tab) {
    const auto shown = std::size_t(tab);
    for (std::size_t each = 0; each < itemPanel.size(); ++each) {
        itemPanel[each]->setActive(each == shown);
        itemButton[each]->setInteractable(each != shown);
    }
    // An ItemStore does not draw itself when enabled, so without this call the tab would show old
    // cards or none.
    itemPanel.at(shown)->AssignData(true);
    handleExlamation();
    sayBoughtItemsRepaid();
}

void ItemManager::sayBoughtItemsRepaid() {
    tellOnce(repaidNotice.get(), node(), StrikerStoreData::boughtItemsRepaid);
}

void ItemManager::handleExlamation() {
    pucksExlamtion->setActive(StrikerStoreData::isNewPucksUnlocked());
    boardsExlamation->setActive(StrikerStoreData::isNewBoardUnlocked());
}

} // namespace game
