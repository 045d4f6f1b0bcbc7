/*
 * Fills the shop's cards, starts purchases and videos, and pays out what was bought or watched. A
 * purchase leaves through Do_InAppPurchase as a pack number and comes back through UpdateValue as
 * a product id, which grantPack turns into currency. That way back is static, so it works without
 * an open shop; Insatnce only decides whether there is a screen to show thanks on. The position of
 * a pack ties everything together: the product lists, the tables of ShopPacks and the widget lists
 * of each PackageValue must have the same order.
 */
#include "game/items/shop_data_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/lookup.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/server_settings.h"
#include "game/core/shine_effector.h"
#include "game/items/iap_manager.h"
#include "game/items/shop_packs.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace game {

SCENE_COMPONENT(ShopDataManager);

using namespace menu_access;
using income::Currency;

namespace {

using Products = std::span<const std::string_view>;

constexpr float popupSeconds = 2;
// The time string that means there is no wait. Any other string is shown to the player as the time
// left.
constexpr std::string_view videoIsReady = "-1";

// The product list sets how many cards are filled. The pack table and the four label lists must be
// at least that long, or at() throws; extra rows are ignored.
void showFamily(const PackageValue& family, const std::vector<ShopPacks::IAPDATA>& packs, Products products) {
    for (std::size_t i = 0; i < products.size(); ++i) {
        const ShopPacks::IAPDATA& pack = packs.at(i);
        family.actualPriceText.at(i)->setText(std::to_string(pack.actualValue));
        family.offerPriceText.at(i)->setText(std::to_string(pack.offerValue));
        family.percentageText.at(i)->setText(fmt::format("{}%", pack.percentageValue));
        family.IAPPriceText.at(i)->setText(IAP_Manager::getProductPrice(products[i]));
    }
}

// Needs a list with at least one shine, since an empty one has no index that at() accepts.
ShineEffector& anyOf(const std::vector<Ref<ShineEffector>>& shines) {
    return *shines.at(platform::random().range(0, int(shines.size())));
}

} // namespace

void PackageValue::describe(Fields& fields) {
    SCENE_FIELDS(actualPriceText, offerPriceText, IAPPriceText, percentageText, iapImage);
}

void ShopDataManager::VideoOffer::describe(Fields& fields) {
    SCENE_FIELDS(particleRef, waitingCover, note, resetText, extraText);
}

void ShopDataManager::describe(Fields& fields) {
    SCENE_FIELDS(buttonObject, boosterCountText, aimBoosterPackageValue, coinPackageValue, diamondPackageValue,
                 parchaseFailPopup, parchaseSuccessFullPopup, noAdsPopup, coinShines, gemShines, videoCoins, videoGems);
    SCENE_HANDLER(Show_Coin_RewardAds);
    SCENE_HANDLER(Show_Gems_RewardAds);
    fields.handler("BuyProduct", [](int packID) { Do_InAppPurchase(packID); });
    fields.handler("disablePopupFromButton", [] { MenuNavigation::instance->handleShopPopup(false); });
}

void ShopDataManager::onEnable() {
    Insatnce = this;
    buttonObject->setActive(AsPopup);
    showBoosterCount();
    showPacks();
    startTask(shineNowAndThen());
}

// Ends the popups along with their timers, so a shop closed within popupSeconds does not open
// again with an old message up. Insatnce keeps pointing here, which is why grantPack also asks
// whether the shop is active.
void ShopDataManager::onDisable() {
    parchaseSuccessFullPopup->getInChildren<Label>()->setText("");
    dismiss(parchaseSuccessFullPopup);
    dismiss(parchaseFailPopup);
    Stop_NoAdsPopUp();
}

void ShopDataManager::showBoosterCount() {
    boosterCountText->setText(std::to_string(SaveLoad::savedGames.getBooster()));
}

void ShopDataManager::showPacks() {
    const std::vector<ShopPacks::IAPDATA>& boosters = ShopPacks::current().aimBoosterIAPDatas;
    showFamily(coinPackageValue, ShopPacks::current().coinIAPDatas, StoreProductIds::coinPacks);
    showFamily(diamondPackageValue, ShopPacks::current().gemsIAPDatas, StoreProductIds::gemPacks);
    showFamily(aimBoosterPackageValue, boosters, StoreProductIds::boosterPacks);
    // The unchecked indexing relies on the showFamily call above, which has already gone through
    // the same positions with at(). The first booster pack shows no regular amount, and a pack
    // with 0 percent shows no percentage.
    for (std::size_t i = 0; i < StoreProductIds::boosterPacks.size(); ++i) {
        aimBoosterPackageValue.actualPriceText[i]->setActive(i != 0);
        aimBoosterPackageValue.percentageText[i]->setActive(boosters[i].percentageValue != 0);
    }
}

Task ShopDataManager::shineNowAndThen() {
    for (int round = 0; round < ShineEffector::roundsOnAScreen; ++round) {
        anyOf(coinShines).startEffect(1);
        co_await seconds(0.1f);
        anyOf(gemShines).startEffect(2);
        co_await seconds(3);
    }
}

void ShopDataManager::onLateFrame() {
    videoCoins.show(ZyndarAds::getTimeStringForCoinsToVideo(), ServerSettings::lobbyVideoRewards);
    videoGems.show(ZyndarAds::getTimeStringForGemsToVideo(), ServerSettings::lobbyVideoGemsRewards);
}

// Runs on every late frame, so the card changes over by itself when the wait ends. With timeLeft
// "-1" and amount 50 the cover is off and the note reads "50"; otherwise the cover is on and the
// note is timeLeft itself.
void ShopDataManager::VideoOffer::show(const std::string& timeLeft, int amount) const {
    const bool waits = timeLeft != videoIsReady;
    resetText->setEnabled(waits);
    waitingCover->setActive(waits);
    note->setText(waits ? timeLeft : std::to_string(amount));

    const bool hasPerk = preferences().getInt("isExtraRewardCollected") == 1;
    // The parent is switched rather than the label, so whatever surrounds the text goes with it.
    extraText->node().parent()->setActive(hasPerk);
    if (hasPerk)
        showLocalised(extraText, [percent = preferences().getInt("extraRewardInPercentanage")] {
            return fmt::format("{}{}", percent, StringConstants::Extra_Per);
        });
}

void ShopDataManager::Show_Coin_RewardAds() {
    askForVideo(AdPlacement::shopCoinReward, "shopCoinReward");
}

void ShopDataManager::Show_Gems_RewardAds() {
    askForVideo(AdPlacement::shopGemsReward, "shopGemsReward");
}

void ShopDataManager::askForVideo(AdPlacement purpose, std::string_view details) {
    if (!ZyndarAds::Instance->isAdAvailable(AdUnitType::Rewarded))
        Active_NoAdsAvailablePopup();
    ZyndarAds::Instance->ShowRewared(purpose, AdUnitPlacement::REWARDED_VIDEO, details);
}

// Reads the same settings that onLateFrame shows on the cards, so the player gets the amount that
// was on display.
void ShopDataManager::Get_VideoReward(bool isCoinReward) {
    const Currency currency = isCoinReward ? Currency::Coins : Currency::Gems;
    const int amount = isCoinReward ? ServerSettings::lobbyVideoRewards : ServerSettings::lobbyVideoGemsRewards;
    audio().Play_ClaimCoin();
    income::earn(currency, amount, "SHOP_VIDEO");
    income::flyToCounter(currency, amount, *(isCoinReward ? videoCoins : videoGems).particleRef);
}

// Walks the families, taking each one's size off packId until it falls inside one. For 7, the
// coins do not match, 7 - 6 leaves 1, and gemPacks[1] is bought. The next subtraction makes it -5,
// so no later family matches.
void ShopDataManager::Do_InAppPurchase(int packId) {
    for (const Products family : std::array<Products, 3>{StoreProductIds::coinPacks, StoreProductIds::gemPacks,
                                                         StoreProductIds::boosterPacks}) {
        if (hasIndex(family, packId))
            IAP_Manager::BuyProductID(family[packId]);
        packId -= int(family.size());
    }
}

// Looks the id up among the coins, then the gems. An id in neither list, such as a booster pack's,
// grants nothing here.
void ShopDataManager::UpdateValue(std::string_view packId) {
    if (const auto coins = StoreProductIds::placeIn(StoreProductIds::coinPacks, packId))
        grantPack(Currency::Coins, *coins);
    else if (const auto gems = StoreProductIds::placeIn(StoreProductIds::gemPacks, packId))
        grantPack(Currency::Gems, *gems);
}

void ShopDataManager::grantPack(Currency currency, int pack) {
    const bool isCoins = currency == Currency::Coins;
    const ShopPacks::IAPDATA& row =
        (isCoins ? ShopPacks::current().coinIAPDatas : ShopPacks::current().gemsIAPDatas).at(pack);
    // A row with amount 100 and offerAmount 150 pays 150 while isOffer is set, and 100 otherwise.
    const int amount = row.isOffer ? row.offerValue : row.actualValue;
    audio().Play_ClaimCoin();
    income::buy(currency, amount);

    // The currency has been credited by now, so returning here skips only the thanks and the
    // flying icons, which need a visible shop.
    if (!Insatnce || !Insatnce->isActiveAndEnabled())
        return;
    const PackageValue& family = isCoins ? Insatnce->coinPackageValue : Insatnce->diamondPackageValue;
    Insatnce->Active_PurchaseSuccessFullPopup(amount, isCoins ? StringConstants::Shop_Thanks_Coins
                                                              : StringConstants::Shop_Thanks_Gems);
    income::flyToCounter(currency, amount, family.iapImage.at(pack)->node());
}

void ShopDataManager::Active_PurchaseSuccessFullPopup(int value, const std::string& thanks) {
    // The lambda holds thanks by reference, so the string must live as long as the lambda may be
    // called. grantPack passes members of StringConstants, not temporaries.
    setLocalisedString(parchaseSuccessFullPopup->getInChildren<Label>(),
                       [&thanks, value] { return composedText(thanks, value); });
    flash(parchaseSuccessFullPopup);
}

// Each popup's timer goes by the name of its node.
void ShopDataManager::flash(const Ref<Node>& popup) {
    // Restarts the time for a popup that is still up. Without this, a second purchase 1.5 seconds
    // after the first would have its message hidden after half a second. The popups need different
    // node names, or they would cancel each other's timers.
    cancelCalls(popup->name);
    popup->setActive(true);
    callAfter(popupSeconds, [popup] { popup->setActive(false); }, popup->name);
}

void ShopDataManager::dismiss(const Ref<Node>& popup) {
    cancelCalls(popup->name);
    popup->setActive(false);
}

} // namespace game
