/*
 * Charges for unlocking and upgrading items. Both entry points go through charge, which takes the
 * guard, lets pay choose the route by price type, and turns the outcome into a call of finish or
 * none. Coins and gems are settled at once, while videos and store purchases are merely started
 * here. The guard belongs to the calling screen and has to outlive the payment.
 */
#include "game/items/checkout.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/items/iap_manager.h"

#include <array>

namespace game {

SCENE_COMPONENT(Checkout);

using namespace menu_access;

const Purpose Purpose::unlockingOnCarousel{AdPlacement::BuyBoard_Offline_Mode, "BuyBoard_Offline_Mode", "BUY_boards"};
const Purpose Purpose::upgrading{AdPlacement::UpgradeStriker, "UpgradeStriker", "STRIKER_UPGRADE"};

const Purpose& Purpose::unlocking(ItemKind kind) {
    // The rows are picked by the numeric value of ItemKind, so they must keep that enum's order. A
    // kind beyond the third row makes at() throw.
    static constexpr std::array<Purpose, 3> purposes{{{AdPlacement::BuyStriker, "BuyStriker", "BUY_STRIKER"},
                                                      {AdPlacement::BuyPiece, "BuyPiece", "BUY_PUCKS"},
                                                      {AdPlacement::BuyBoard, "BuyBoard", "BUY_boards"}}};
    return purposes.at(std::size_t(kind));
}

void Checkout::describe(Fields& fields) {
    SCENE_FIELDS(adsNotAvailablePopup);
}

void Checkout::unlock(const Price& price, const Purpose& purpose, bool& guard, const Finish& finish) {
    // Capturing by reference holds because charge calls this before it returns and doesn't store
    // it.
    charge(price, purpose, guard, [&](bool isPaid) {
        if (isPaid)
            audio().Play_UnlockItem();
        finish(isPaid);
    });
}

void Checkout::upgrade(const Strikers& striker, bool& guard, const Finish& finish) {
    // The guard is tested here as well as in charge, so that a second press can't replace the
    // striker number below while an earlier upgrade is still being paid.
    if (guard || !canUpgrade(striker))
        return;
    ZyndarAds::Instance->upgradeStrikerNo = striker.strikerID;
    charge(upgradePrice(striker), Purpose::upgrading, guard, finish);
}

void Checkout::charge(const Price& price, const Purpose& purpose, bool& guard, const Finish& finish) {
    // Sets the guard and reads its former value in one step. From here on, Paid and Refused leave
    // it for the screen to clear, and Pending keeps it set until the result arrives. Converting
    // clears it at once, because finish won't be called and the player must be able to try again.
    if (std::exchange(guard, true))
        return;
    const Payment payment = pay(price, purpose);
    if (payment == Payment::Converting)
        guard = false;
    else if (payment != Payment::Pending)
        finish(payment == Payment::Paid);
}

Checkout::Payment Checkout::pay(const Price& price, const Purpose& purpose) {
    switch (price.type) {
    case unlockType::COINS: return payCoins(price.amount, purpose);
    case unlockType::GEMS: return payGems(price.amount, purpose);
    case unlockType::FREE: return Payment::Paid;
    case unlockType::VIDEO:
        if (!ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded))
            Active_AdsNotAvailablePopup();
        ZyndarAds::Instance->ShowRewared(purpose.video, AdUnitPlacement::REWARDED_VIDEO, purpose.videoDetails);
        break;
    case unlockType::IAP: IAP_Manager::BuyProductID(price.productId); break;
    }
    return Payment::Pending;
}

// Coins are taken if there are enough. Otherwise the shortfall is priced in gems: if that comes to
// 12 and the player has 10, the payment is refused; with 12 or more, the conversion popup opens
// and nothing has been taken yet.
Checkout::Payment Checkout::payCoins(int amount, const Purpose& purpose) {
    if (economy().CheckReduceCoins(amount)) {
        economy().ReduceCoins(amount);
        reportCoinsSink(amount, purpose.sinkSource);
        return Payment::Paid;
    }
    const std::int64_t missing = economy().MissingCoins(amount);
    const std::int64_t gems = EconomyManager::ConvertCoinsToGems(missing);
    if (economy().masterDiamonds() < gems)
        return Payment::Refused;
    MenuItemPanels::instance->handleConversionAsPopup(true, missing, gems,
                                                      MenuItemPanels::ConversionType::strikerUpgrade);
    return Payment::Converting;
}

// Too few gems is a plain refusal, with no conversion offered. The sink is reported only after the
// gems are taken.
Checkout::Payment Checkout::payGems(int amount, const Purpose& purpose) {
    if (!economy().CheckReduceDiamonds(amount))
        return Payment::Refused;
    economy().ReduceDiamonds(amount);
    reportGemsSink(amount, purpose.sinkSource);
    return Payment::Paid;
}

void Checkout::Active_AdsNotAvailablePopup() {
    // The task is kept in one handle, so a repeated notice starts its two seconds afresh.
    restartTask(notice, ShowAdsNotAvailable());
}

Task Checkout::ShowAdsNotAvailable() {
    adsNotAvailablePopup->setActive(true);
    co_await seconds(2);
    adsNotAvailablePopup->setActive(false);
}

// Hides the notice directly, so that a screen closed within the two seconds doesn't reopen with it
// still showing.
void Checkout::onDisable() {
    if (adsNotAvailablePopup)
        adsNotAvailablePopup->setActive(false);
}

} // namespace game
