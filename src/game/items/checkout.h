#pragma once

#include "game/ads_analytics/ad_types.h"
#include "game/items/item.h"

#include <functional>
#include <string_view>

namespace game {

/// What a payment is for, as the ads manager and the analytics know it.
struct Purpose {
    static const Purpose& unlocking(ItemKind kind);
    static const Purpose unlockingOnCarousel;
    static const Purpose upgrading;

    AdPlacement video;
    std::string_view videoDetails;
    std::string_view sinkSource;
};

/// Takes the player's coins or gems, or starts the video or the store purchase that pays instead. Every screen that
/// sells items has one on its node.
class Checkout : public Component {
public:
    /// Is told whether the price was paid. After a video or a store purchase it is not called: their managers report to
    /// the screen themselves. Nor is it when the player is offered the missing coins for gems, and must then try again.
    using Finish = std::function<void(bool isPaid)>;

    /// `guard` is set while a payment is under way, and a call made meanwhile does nothing. The screen clears it when
    /// it has the result.
    void unlock(const Price& price, const Purpose& purpose, bool& guard, const Finish& finish);
    void upgrade(const Strikers& striker, bool& guard, const Finish& finish);

    void Active_AdsNotAvailablePopup();

    void describe(Fields& fields) override;

private:
    enum class Payment { Paid, Refused, Pending, Converting };

    void onDisable() override;
    void charge(const Price& price, const Purpose& purpose, bool& guard, const Finish& finish);
    Payment pay(const Price& price, const Purpose& purpose);
    static Payment payCoins(int amount, const Purpose& purpose);
    static Payment payGems(int amount, const Purpose& purpose);
    Task ShowAdsNotAvailable();

    Ref<Node> adsNotAvailablePopup;
    TaskHandle notice;
};

} // namespace game
