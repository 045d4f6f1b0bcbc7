#pragma once

#include "game/items/store_product_ids.h"
#include "game/prelude.h"

#include <string>

namespace platform {
class Store;
}

namespace game {

/// The game's only client of the store. Its state is static, since a purchase may complete after a restart.
class IAP_Manager : public Component, public StoreProductIds {
public:
    static inline Instance<IAP_Manager> instance;
    /// The product being granted; empty between grants.
    static inline std::string parchaseID;

    static bool IsInitialized() { return m_StoreController != nullptr; }
    /// The store's price text, or a fixed one while the store has none.
    static std::string getProductPrice(std::string_view id);
    /// Does nothing, and never calls back, unless the store is ready and sells the product.
    static void BuyProductID(std::string_view productId);

private:
    void onCreate() override;
    void onStart() override;

    static void InitializePurchasing();
    static void checkProduct();
    static bool onPurchaseCompleted(const std::string& productId);

    // purchase_grants.cpp
    /// Grants and saves a product, whichever scene or screen is showing.
    static void GiveReward(std::string_view PurchaseId);
    static void onPurchaseFailed();

    static inline platform::Store* m_StoreController = nullptr;
};

} // namespace game
