/*
 * Gives the player what a completed store purchase paid for, and tells the waiting screen when one
 * fails. GiveReward tries the single products first, then the registered grants, then the lists of
 * boosters, strikers and pucks, and stops at the first match. A purchase can complete in any
 * scene, so the menu objects may be absent. An item is finished by the popup or tab that waits for
 * it, or else granted and saved directly.
 */
#include "game/items/iap_manager.h"

#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/offers.h"
#include "game/items/income.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/product_grants.h"
#include "game/items/puck_manager.h"
#include "game/items/shop_data_manager.h"
#include "game/items/shop_packs.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"

#include <utility>
#include <vector>

namespace game {

using namespace menu_access;

namespace {

constexpr int bundleCoins = 35'000;
constexpr int bundleGems = 350;
constexpr int bundleBoosters = 85;

bool isItemPopupOpen() {
    // Without a loaded menu no popup counts as open.
    return MenuItemPanels::instance && MenuItemPanels::instance->ItemAsPopup;
}

Ref<ItemStore> tabOf(ItemKind kind) {
    // Every kind but Striker gets the pucks tab, so callers must pass only strikers and pucks.
    if (kind == ItemKind::Striker)
        return StrikerManager::instance ? &*StrikerManager::instance : nullptr;
    return PuckManager::instance ? &*PuckManager::instance : nullptr;
}

/// A screen finishes the purchase, with its effects, only if it still waits for this very item.
void grantItem(Item item) {
    // What was paid for is kept, even if it has since come on offer for one match.
    if (item.kind == ItemKind::Striker)
        StrikerStoreData::instance->setOneTimeUseStrikerToFalse(item.id);
    else
        StrikerStoreData::instance->setOneTimeUsePuckToFalse(item.id);

    const Ref<ItemStore> tab = tabOf(item.kind);
    // The popup is asked before the tab, and an open popup is not enough: its offer must be this
    // item and its buy button clicked. If it waits for striker 4 while puck 2 completes, puck 2
    // goes to its tab or is granted below.
    if (isItemPopupOpen() && ItemUpgradePopupHandler::instance->isBuying(item)) {
        ItemUpgradePopupHandler::instance->finishUnlock(item.kind, true);
    } else if (tab && tab->isBuying(item)) {
        tab->finishUnlock(true);
    } else {
        // No screen waits for the item, so it is granted and saved here. The tab is refreshed only
        // if it is on screen.
        item.grant();
        Item::save(item.kind, true);
        if (tab && tab->isActiveAndEnabled())
            tab->AssignData(false);
    }
}

void grantBoosters(int count) {
    income::buyBoosters(count);
    if (ShopDataManager::Insatnce)
        ShopDataManager::Insatnce->showBoosterCount();
}

void grantBoosterPack(int pack) {
    audio().Play_ClaimCoin();
    // The pack's place in the product list is also its index here, so both lists must keep the
    // same order.
    grantBoosters(ShopPacks::current().aimBoosterIAPDatas.at(pack).offerValue);
}

/// The grants that the subsystems above the items registered, by product.
std::vector<std::pair<StoreProductIds::Id, void (*)()>>& registeredGrants() {
    // Created at the first call, so a registration made while other static objects are still being
    // set up finds the list ready.
    static std::vector<std::pair<StoreProductIds::Id, void (*)()>> grants;
    return grants;
}

void grantFestivalBundle() {
    // Only the popup needs the menu; everything below is given in any scene. Besides coins, gems
    // and boosters, the bundle turns on the removal of ads.
    if (MenuOffers::instance)
        MenuOffers::instance->Close_IndependenceDayOffer_Popup();
    storeNumber(menu_keys::bundleBought, 1);
    SaveLoad::savedGames.isRemoveAds = true;
    economy().AddCoins(bundleCoins, false, false);
    economy().AddDiamonds(bundleGems);
    grantBoosters(bundleBoosters);
}

} // namespace

void grantPurchasesOf(StoreProductIds::Id productId, void (*grant)()) {
    // Duplicates are not rejected, but GiveReward runs only the first grant of a product, and one
    // in its own table goes before those registered here.
    registeredGrants().emplace_back(productId, grant);
}

void IAP_Manager::GiveReward(std::string_view PurchaseId) {
    static constexpr std::pair<Id, void (*)()> singleProducts[] = {
        {removeAds, MenuOffers::removeAdsSucesss},
        {removeAds_40_off, MenuOffers::removeAdsSucesss_40_Off},
        {removeAds_80_off, MenuOffers::removeAdsSucesss_80_Off},
        {removeAds_newYear, [] { MenuOffers::removeAds_NewYear_Sucesss(true); }},
        {removeAds_newYear1, [] { MenuOffers::removeAds_NewYear_Sucesss(false); }},
        {IndependenceDayOffer_Pack, grantFestivalBundle},
    };
    for (const auto& [id, grant] : singleProducts)
        if (id == PurchaseId)
            return grant();
    for (const auto& [id, grant] : registeredGrants())
        if (id == PurchaseId)
            return grant();

    // The place found in each list is used directly as pack number or item id: place 2 among the
    // strikers grants striker 2. Reordering a list would therefore change what its products grant.
    if (const auto pack = placeIn(boosterPacks, PurchaseId))
        grantBoosterPack(*pack);
    else if (const auto striker = placeIn(strikerProducts, PurchaseId))
        grantItem({ItemKind::Striker, *striker});
    else if (const auto pucks = placeIn(puckProducts, PurchaseId))
        grantItem({ItemKind::Puck, *pucks});
    else
        ShopDataManager::UpdateValue(parchaseID);
}

void IAP_Manager::onPurchaseFailed() {
    if (!MenuNavigation::instance)
        return;
    // In the shop the failure is reported there, and the item screens are not told.
    if (MenuNavigation::instance->currentState == GameState::ShopPanel) {
        if (ShopDataManager::Insatnce)
            ShopDataManager::Insatnce->Active_PurchasefailPopup();
        return;
    }

    // The failure does not say which product it belongs to, so both kinds are ended as unpaid.
    for (const ItemKind kind : {ItemKind::Striker, ItemKind::Puck}) {
        if (isItemPopupOpen())
            ItemUpgradePopupHandler::instance->finishUnlock(kind, false);
        else if (const Ref<ItemStore> tab = tabOf(kind))
            tab->finishUnlock(false);
    }
}

} // namespace game
