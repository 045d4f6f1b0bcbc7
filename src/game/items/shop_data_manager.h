#pragma once

#include "game/ads_analytics/ad_types.h"
#include "game/items/income.h"
#include "game/prelude.h"

namespace game {

class ShineEffector;

/// The widgets of one family of packs, by pack number.
struct PackageValue {
    void describe(Fields& fields);

    std::vector<Ref<Label>> actualPriceText; ///< The regular amount.
    std::vector<Ref<Label>> offerPriceText;  ///< The amount on offer.
    std::vector<Ref<Label>> IAPPriceText;
    std::vector<Ref<Label>> percentageText;
    std::vector<Ref<Image>> iapImage;
};

/// The shop. The menu has two: its own screen, and one that opens over any other.
class ShopDataManager : public Component {
public:
    /// The one that was opened last.
    static inline Instance<ShopDataManager> Insatnce;
    /// The shop lies over another screen.
    static inline bool AsPopup = false;

    /// Grants a coin or gem pack by its product id, with or without an open shop.
    static void UpdateValue(std::string_view packId);
    /// Packs 0 to 5 are coins, 6 to 11 gems and 12 to 14 aim boosters.
    static void Do_InAppPurchase(int packId);
    void Get_VideoReward(bool isCoinReward);
    void showBoosterCount();

    void Active_PurchasefailPopup() { flash(parchaseFailPopup); }

    void describe(Fields& fields) override;

private:
    /// The card that pays for watching a video.
    struct VideoOffer {
        void describe(Fields& fields);
        void show(const std::string& timeLeft, int amount) const;

        Ref<Node> particleRef;
        Ref<Node> waitingCover;
        Ref<Label> note; ///< The amount, or the time left.
        Ref<Label> resetText;
        Ref<Label> extraText;
    };

    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;

    static void grantPack(income::Currency currency, int pack);
    void showPacks();
    Task shineNowAndThen();

    void Show_Coin_RewardAds();
    void Show_Gems_RewardAds();
    void askForVideo(AdPlacement purpose, std::string_view details);

    /// `thanks` is the member of `StringConstants` whose format thanks for the kind bought.
    void Active_PurchaseSuccessFullPopup(int value, const std::string& thanks);
    void Active_NoAdsAvailablePopup() { flash(noAdsPopup); }
    void Stop_NoAdsPopUp() { dismiss(noAdsPopup); }
    void flash(const Ref<Node>& popup);
    void dismiss(const Ref<Node>& popup);

    Ref<Node> buttonObject; ///< Closes the popup form.
    Ref<Label> boosterCountText;
    PackageValue aimBoosterPackageValue, coinPackageValue, diamondPackageValue;
    Ref<Node> parchaseFailPopup, parchaseSuccessFullPopup, noAdsPopup;
    std::vector<Ref<ShineEffector>> coinShines, gemShines;
    VideoOffer videoCoins, videoGems;
};

} // namespace game
