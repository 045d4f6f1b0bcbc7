/*
 * Starts the platform store with a fixed catalogue of product ids, copies the store's prices into
 * EconomyManager::localisedPrices, and passes purchases on to be granted. Initialization is
 * asynchronous in form: the listener's callback sets m_StoreController, which is what
 * IsInitialized tests, and until then BuyProductID only logs. A completed purchase runs through
 * onPurchaseCompleted to GiveReward, and the returned flag tells the store whether it was handled.
 */
#include "game/items/iap_manager.h"

#include "engine/scene/fields.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/economy_manager.h"
#include "platform/store.h"

#include <algorithm>

namespace game {
namespace {

using Ids = StoreProductIds;

struct Product {
    std::string_view id;
    // Serves the entries that name no price of their own, and the ids that the catalogue lacks.
    const char* fallbackPrice = "$ 0.99";
};

// clang-format off
constexpr Product catalogue[] = {
    {Ids::pack_1, "$ 1.99"}, {Ids::pack_2, "$ 5.49"}, {Ids::pack_3, "$ 10.99"},
    {Ids::pack_4, "$ 18.99"}, {Ids::pack_5, "$ 47.99"}, {Ids::pack_6, "$ 94.99"},
    {Ids::pack_7, "$ 1.99"}, {Ids::pack_8, "$ 5.49"}, {Ids::pack_9, "$ 10.99"},
    {Ids::pack_10, "$ 18.99"}, {Ids::pack_11, "$ 47.99"}, {Ids::pack_12, "$ 97.99"},
    {Ids::striker_Ganesha_Buy}, {Ids::striker_Moon_Buy}, {Ids::striker_Peacock_Buy}, {Ids::striker_Velocity_Buy},
    {Ids::puck_Ganesha_Buy}, {Ids::puck_Moon_Buy},
    {Ids::removeAds}, {Ids::removeAds_40_off}, {Ids::removeAds_80_off},
    {Ids::removeAds_newYear}, {Ids::removeAds_newYear1, "$ 0.49"},
    {Ids::aim_booster_pack_1, "$ 1"}, {Ids::aim_booster_pack_2, "$ 3"}, {Ids::aim_booster_pack_3, "$ 10"},
    {Ids::event_ticket_Pack, "$ 1"}, {Ids::event_ticket_Pack1, "$ 1"},
    {Ids::event_ticket_Pack2, "$ 1"}, {Ids::event_ticket_Pack3, "$ 1"},
    {Ids::IndependenceDayAcutal_Pack, "$ 1"}, {Ids::IndependenceDayOffer_Pack, "$ 1"},
    {Ids::SeasonPass_Pack, "$ 1"}, {Ids::SeasonPass_Actual_Pack, "$ 1"},
};
// clang-format on

} // namespace

SCENE_COMPONENT(IAP_Manager);

void IAP_Manager::onCreate() {
    DontDestroyOnLoadManager::keepFirst(instance, *this);
}

void IAP_Manager::onStart() {
    // The store pointer is static and outlives the component, so after a restart only the prices
    // have to be read again.
    if (IsInitialized())
        checkProduct();
    else
        InitializePurchasing();
}

void IAP_Manager::InitializePurchasing() {
    std::vector<std::string> ids;
    for (const Product& product : catalogue)
        ids.emplace_back(product.id);

    platform::StoreListener listener;
    // None of the callbacks captures the component, so they stay valid when it is destroyed.
    listener.initialized = [] {
        // Set first, because checkProduct reads the products through it.
        m_StoreController = &platform::store();
        checkProduct();
    };
    listener.initializeFailed = [](const std::string& reason) { Debug::Log("The store did not start: {}", reason); };
    listener.purchaseCompleted = onPurchaseCompleted;
    listener.purchaseFailed = [](const std::string&, platform::PurchaseFailure) { onPurchaseFailed(); };
    platform::store().initialize(std::move(ids), std::move(listener));
}

void IAP_Manager::checkProduct() {
    EconomyManager::localisedPrices.clear();
    for (const platform::StoreProduct& product : m_StoreController->products())
        EconomyManager::localisedPrices.emplace(product.id, product.priceText);
}

// Tries the store's text, then the catalogue, then the default of Product. If the store gave
// pack_2 an empty text, the result is "$ 5.49"; an id found nowhere gives "$ 0.99".
std::string IAP_Manager::getProductPrice(std::string_view id) {
    const auto& prices = EconomyManager::localisedPrices;
    if (const auto price = prices.find(std::string(id)); price != prices.end() && !price->second.empty())
        return price->second;
    const Product* product = std::ranges::find(catalogue, id, &Product::id);
    return (product != std::end(catalogue) ? *product : Product{}).fallbackPrice;
}

void IAP_Manager::BuyProductID(std::string_view productId) {
    const auto isOnSale = [&](const platform::StoreProduct& each) { return each.id == productId && each.isAvailable; };
    if (IsInitialized() && std::ranges::any_of(m_StoreController->products(), isOnSale))
        m_StoreController->purchase(std::string(productId));
    else
        Debug::Log("The store cannot sell {} now", productId);
}

bool IAP_Manager::onPurchaseCompleted(const std::string& productId) {
    if (!instance)
        return false; // A restart has taken the managers away; the store will tell again.
    // Set for the length of GiveReward only, and emptied afterwards so that no later reader takes
    // an old product for one being granted.
    parchaseID = productId;
    GiveReward(productId);
    parchaseID.clear();
    return true;
}

} // namespace game
