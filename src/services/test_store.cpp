/*
 * Answers store calls from a catalogue and the player's word. initialize must come before
 * purchase, as it sets the listener that hears the outcome. Outcomes go through answerLater, not
 * straight from the call.
 */
#include "services/test_store.h"

namespace services {

using platform::PurchaseFailure;

TestStore::TestStore(platform::Json catalogue, PurchasePresenter& presenter)
    : catalogue_(std::move(catalogue)), presenter_(presenter) {}

void TestStore::initialize(std::vector<std::string> productIds, platform::StoreListener listener) {
    listener_ = std::move(listener);
    products_.clear();
    // An id that the catalogue lacks still gets an entry, with false as its last value.
    for (const std::string& id : productIds)
        products_.push_back({id, catalogue_[id]["price"].asString(), catalogue_[id].exists()});

    answerLater([this] {
        // Read when the answer is given, so a test may still set it after calling initialize.
        if (failsToStart)
            listener_.initializeFailed("the store is unavailable");
        else
            listener_.initialized();
    });
}

void TestStore::purchase(const std::string& productId) {
    if (std::exchange(isAsking_, true))
        return;
    presenter_.ask(catalogue_[productId]["title"].asString(), catalogue_[productId]["price"].asString(),
                   [this, productId](bool confirmed) { settlePurchase(productId, confirmed); });
}

void TestStore::settlePurchase(const std::string& productId, bool confirmed) {
    isAsking_ = false;
    const PurchaseFailure reason = confirmed ? PurchaseFailure::Declined : PurchaseFailure::Cancelled;
    if (confirmed && !declinesPayment)
        reportCompleted(productId);
    else
        answerLater([this, productId, reason] { listener_.purchaseFailed(productId, reason); });
}

void TestStore::reportCompleted(const std::string& productId) {
    answerLater([this, productId] {
        // A listener that returns false is told again through answerLater, until it accepts.
        if (!listener_.purchaseCompleted(productId))
            reportCompleted(productId);
    });
}

} // namespace services
