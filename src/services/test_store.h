#pragma once

#include "platform/json.h"
#include "platform/store.h"
#include "services/delayed_answers.h"

namespace services {

/// Asks the player to confirm a purchase.
class PurchasePresenter {
public:
    virtual ~PurchasePresenter() = default;

    /// Calls `answer` once, with whether the player confirmed.
    virtual void ask(const std::string& title, const std::string& price, std::function<void(bool)> answer) = 0;
};

/// Stands in for an app store. It asks like one, but charges nothing and keeps no receipts.
class TestStore final : public platform::Store, public DelayedAnswers {
public:
    /// `catalogue` maps the id of each product on sale to its "title" and "price".
    TestStore(platform::Json catalogue, PurchasePresenter& presenter);

    void initialize(std::vector<std::string> productIds, platform::StoreListener listener) override;
    const std::vector<platform::StoreProduct>& products() const override { return products_; }
    /// Ignored while the player is being asked about another.
    void purchase(const std::string& productId) override;

    // How it misbehaves, for tests.
    bool failsToStart = false;
    bool declinesPayment = false;

private:
    void settlePurchase(const std::string& productId, bool confirmed);
    void reportCompleted(const std::string& productId);

    platform::Json catalogue_;
    PurchasePresenter& presenter_;
    platform::StoreListener listener_;
    std::vector<platform::StoreProduct> products_;
    bool isAsking_ = false;
};

} // namespace services
