/*
 * Shows the offers to remove the ads, starts their purchase and pays out what comes with them. A
 * RemoveAdsOffer joins a popup to its product, rewards and price texts, so one method can fill
 * each of the five popups. Some offers open on request, others after an ad or after another offer
 * was closed, and two stored times limit the daily turn and the better discount. A buy button only
 * starts the purchase and closes the popups; the MenuOffers methods record the removal and pay.
 */
#include "game/localisation/localised_label.h"
#include "game/menus/ui_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/server_settings.h"
#include "game/core/util.h"
#include "game/items/iap_manager.h"
#include "game/items/income.h"
#include "game/localisation/string_constants.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/reward_engine.h"
#include "game/progression/season_handler.h"
#include "platform/clock.h"

namespace game {

using namespace menu_access;
using income::Currency;

/// What one of the five offers sells, and what comes with it.
struct RemoveAdsOffer {
    // A pointer to a member, not to a widget, so an offer can exist before any menu does. It is
    // applied to the widgets when the offer is shown or paid.
    RemoveAdsPopup MenuWidgets::* popup;
    std::string_view product;
    int coins;
    int gems;
    std::string_view coinSource; ///< For the analytics.
    std::string_view gemSource;
    // At 0 the discount badge stays hidden.
    int discountPercent = 0;
    std::string originalPrice = {};
};

namespace {

constexpr std::int64_t dayInMillisec = platform::millisecondsPerDay;
constexpr std::int64_t two_dayInMillisec = 2 * dayInMillisec;
constexpr int discountSeason = 10;
constexpr int adsBeforeBaseOffer = 3;

using Terms = ServerSettings;
using Ids = StoreProductIds;

// clang-format off
/// The backend may change this one.
RemoveAdsOffer baseOffer() {
    // Built anew at each call, so it carries the current terms. The offers below are built once
    // and keep the terms they were built with.
    return {&MenuWidgets::removeAds, Ids::removeAds, Terms::removeAdsCoinReward, Terms::removeAdsGemReward,
            "removeAdsCoinReward", "removeAdsGemReward", Terms::removeAdsDscountPercent, Terms::removeAdsOriginalPrice};
}
// The numbers in the names do not match those of the products: offer_30 sells removeAds_80_off and
// offer_60 sells removeAds_40_off. The methods that pay out are named after the products, so go by
// the product when pairing them.
const RemoveAdsOffer offer_30{
    &MenuWidgets::removeAds_30, Ids::removeAds_80_off, Terms::removeAdsCoinReward_30, Terms::removeAdsGemReward_30,
    "removeAdsCoinReward_30", "removeAdsGemReward_30", Terms::removeAdsDscountPercent_30, Terms::removeAdsOriginalPrice_30};
const RemoveAdsOffer offer_60{
    &MenuWidgets::removeAds_60, Ids::removeAds_40_off, Terms::removeAdsCoinReward_60, Terms::removeAdsGemReward_60,
    "removeAdsCoinReward_60", "removeAdsGemReward_60", Terms::removeAdsDscountPercent_60, Terms::removeAdsOriginalPrice_60};
// The festival offers give no discount and no original price, so their popups show neither.
const RemoveAdsOffer firstFestivalOffer{
    &MenuWidgets::removeAds_newYear, Ids::removeAds_newYear, Terms::removeAds_NewYear_CoinReward,
    Terms::removeAds_NewYear_GemReward, "removeAds_NewYear_CoinReward", "removeAds_NewYear_GemReward"};
const RemoveAdsOffer secondFestivalOffer{
    &MenuWidgets::removeAds_newYear1, Ids::removeAds_newYear1, Terms::removeAds_NewYear1_CoinReward,
    Terms::removeAds_NewYear1_GemReward, "removeAds_NewYear1_CoinReward", "removeAds_NewYear1_GemReward"};
// clang-format on

/// The base offer and the second festival offer come unasked at most once a day between them.
bool takeDailyTurn() {
    // Asking uses up the turn, so call this last, when all other conditions hold. The day is a
    // span of 24 hours and not a date: after a turn at 18:00 the next one is free at 18:00 on the
    // following day.
    constexpr const char* key = "removeAdsShowinTime";
    const std::int64_t now = RewardEngine::getSystemCurrentMillis();
    if (now - storedTime(key) < dayInMillisec)
        return false;
    preferences().setString(key, std::to_string(now));
    return true;
}

/// When the way to the discounts was first taken, which may be now.
std::int64_t offer_60_start() {
    constexpr const char* key = "REMOVE_ADS_OFFER";
    // The time is written only once, so later calls return the same start.
    if (!preferences().hasKey(key))
        preferences().setString(key, std::to_string(RewardEngine::getSystemCurrentMillis()));
    return storedTime(key);
}

std::string offerMessage() {
    // The highlighted line is fixed English text, so it is added only when the game is in English.
    if (StringConstants::getLanguageSelected() != "English")
        return StringConstants::Remove_Ads_Messege;
    return StringConstants::Remove_Ads_Messege + "\n" + Util::makeColorText("Remove Advertisement", "#FFC200");
}

// Holds the part of the reward that needs no menu, so it can run whatever is on the screen.
void removeAdsAndPay(const RemoveAdsOffer& offer) {
    SaveLoad::savedGames.isRemoveAds = true;
    income::earn(Currency::Coins, offer.coins, offer.coinSource);
    income::earn(Currency::Gems, offer.gems, offer.gemSource);
}

} // namespace

void RemoveAdsPopup::describe(Fields& fields) {
    SCENE_FIELDS(popup, RemoveAdsTextMessege, RemoveAdsTextCoinsReward, RemoveAdsTextGemsReward, RemoveAdsPriceText,
                 RemoveAdsOrignalPriceText, RemoveAdsDiscountPercentage);
}

void UIManager::describeRemoveAdsHandlers(Fields& fields) {
    SCENE_HANDLER(openMultiRemovePopup);
    SCENE_HANDLER(openRemoveAdsPopUp);
    SCENE_HANDLER(closeRemoveAdsNewYear);
    SCENE_HANDLER(closeRemoveAdsPopup);

    const auto sells = [&](std::string_view button, std::string_view product) {
        // The product is captured as a view, so the text behind it must outlive the handler. The
        // popup closes as soon as the purchase has been started, without waiting for its outcome.
        fields.handler(button, [this, product] {
            IAP_Manager::BuyProductID(product);
            closeRemoveAdsPopup();
        });
    };
    sells("PurchseRemoveAds", Ids::removeAds);
    sells("PurchseRemoveAds_30_Off", offer_30.product);
    sells("PurchseRemoveAds_60_Off", offer_60.product);
    sells("PurchseRemoveAdsNewYear", firstFestivalOffer.product);
    sells("PurchseRemoveAdsNewYear1", secondFestivalOffer.product);
}

void UIManager::showRemoveAdsOffer(const RemoveAdsOffer& offer) {
    const RemoveAdsPopup& view = (*widgets).*offer.popup;
    stopButtonShines();
    // The function is passed and not its result, so the label can ask for the message itself.
    setLocalisedString(view.RemoveAdsTextMessege, offerMessage);
    view.RemoveAdsTextCoinsReward->setText(std::to_string(offer.coins));
    view.RemoveAdsTextGemsReward->setText(std::to_string(offer.gems));
    view.RemoveAdsPriceText->setText(IAP_Manager::getProductPrice(offer.product));
    view.RemoveAdsOrignalPriceText->setText(offer.originalPrice);
    view.RemoveAdsDiscountPercentage->setText(std::to_string(offer.discountPercent) + "%");
    // The label's parent is switched, which takes the whole badge along. With 40 it reads "40%",
    // with 0 it is gone.
    view.RemoveAdsDiscountPercentage->node().parent()->setActive(offer.discountPercent > 0);
    view.popup->setActive(true);
}

void UIManager::openRemoveAdsPopUp() {
    showRemoveAdsOffer(baseOffer());
}

void UIManager::openRemoveAdsPopUp_30Per() {
    showRemoveAdsOffer(offer_30);
}

void UIManager::openRemoveAdsPopUp_60Per() {
    showRemoveAdsOffer(offer_60);
}

void UIManager::openRemoveAdsNewYear() {
    showRemoveAdsOffer(firstFestivalOffer);
}

void UIManager::openRemoveAdsNewYear1() {
    showRemoveAdsOffer(secondFestivalOffer);
}

void UIManager::openMultiRemovePopup() {
    if (seasonpanel_bool)
        return;
    // Read before the season is checked, so the two days begin with the first call that gets this
    // far, even if that call shows the festival offer.
    const std::int64_t start = offer_60_start();
    // Outside the discount season the first festival offer opens. Within it offer_60 runs for 48
    // hours from the start and offer_30 after that: with a start on Monday noon, the change comes
    // on Wednesday noon.
    if (!SeasonHandler::IsSeasonEnable || SeasonHandler::seasonIndex != discountSeason)
        openRemoveAdsNewYear();
    else if (RewardEngine::getSystemCurrentMillis() - start < two_dayInMillisec)
        openRemoveAdsPopUp_60Per();
    else
        openRemoveAdsPopUp_30Per();
}

void UIManager::InterestialAdClosed(int adsShownCounter) {
    // takeDailyTurn stands last so that the turn is not spent while the count is still below three
    // or the ads are already gone.
    if (adsShownCounter >= adsBeforeBaseOffer && !areAdsRemoved() && takeDailyTurn())
        openRemoveAdsPopUp();
}

// Closing the first festival offer brings up the second, provided that the day's turn is still
// free.
void UIManager::closeRemoveAdsNewYear() {
    takeDown(widgets->removeAds_newYear.popup);
    if (takeDailyTurn())
        openRemoveAdsNewYear1();
}

bool UIManager::closeRemoveAdsPopup() {
    const MenuWidgets& w = *widgets;
    bool wasUp = false;
    // The |= calls takeDown for each offer even after one was found up. A short-circuiting ||
    // would leave the rest standing.
    for (const auto* offer :
         {&w.removeAds, &w.removeAds_30, &w.removeAds_60, &w.removeAds_newYear, &w.removeAds_newYear1})
        wasUp |= takeDown(offer->popup);
    return wasUp;
}

void UIManager::grantWithFlight(const RemoveAdsOffer& offer) {
    // Paying comes before the check for a menu, so a purchase that completes while there is none
    // still counts. Only the flying coins and gems need the popup.
    removeAdsAndPay(offer);
    if (!instance)
        return;
    // The popup is where the flight starts, so it is hidden only after both flights have been set
    // off.
    Node& popup = *((*instance->widgets).*offer.popup).popup;
    income::flyToCounter(Currency::Coins, offer.coins, popup);
    income::flyToCounter(Currency::Gems, offer.gems, popup);
    popup.setActive(false);
}

void MenuOffers::removeAdsSucesss() {
    UIManager::grantWithFlight(baseOffer());
}

void MenuOffers::removeAdsSucesss_40_Off() {
    CustomAnalytics::Instance()->REMOVE_ADS_OFFER("40_OFF");
    UIManager::grantWithFlight(offer_60);
}

void MenuOffers::removeAdsSucesss_80_Off() {
    // The product sold at 80 belongs to offer_30, so that is the reward to pay here.
    CustomAnalytics::Instance()->REMOVE_ADS_OFFER("80_OFF");
    UIManager::grantWithFlight(offer_30);
}

// Unlike the other purchases this one pays without a flight and closes whichever offers are up.
void MenuOffers::removeAds_NewYear_Sucesss(bool firstOffer) {
    CustomAnalytics::Instance()->REMOVE_ADS_NEW_YEAR(firstOffer ? 60 : 30);
    removeAdsAndPay(firstOffer ? firstFestivalOffer : secondFestivalOffer);
    if (UIManager::instance)
        UIManager::instance->closeRemoveAdsPopup();
}

} // namespace game
