#pragma once

#include "platform/facility.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct StoreProduct {
    std::string id;
    std::string priceText; ///< In the player's currency; may be empty.
    bool isAvailable = false;
};

enum class PurchaseFailure { Cancelled, Declined };

/// What a store reports, always in a later frame than the call that asked.
struct StoreListener {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    /// Answering true finishes the transaction; until then it is reported again and again.
    std::function<bool(const std::string& productId)> purchaseCompleted;
    std::function<void(const std::string& productId, PurchaseFailure reason)> purchaseFailed;
};

/// In-app purchases. Every product is a consumable: the store remembers nothing of a finished transaction.
class Store {
public:
    virtual ~Store() = default;

    virtual void initialize(std::vector<std::string> productIds, StoreListener listener) = 0;
    /// In the order in which they were registered.
    virtual const std::vector<StoreProduct>& products() const = 0;
    /// Only for a product that is available.
    virtual void purchase(const std::string& productId) = 0;
};

inline Store& store() {
    return facility<Store>();
}

} // namespace platform
