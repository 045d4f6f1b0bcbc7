/*
 * Names the store's products and links them to the game's own numbers. The arrays turn a pack
 * number or an item id into a product by position, and placeIn goes the other way when a product
 * id comes in. Reordering an array therefore changes what a purchase grants, even though every id
 * stays the same.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace game {

/// The products that are registered with the store.
struct StoreProductIds {
    using Id = std::string_view;

    // These names count from 1 across coins and gems, while positions in the lists start at 0 in
    // each family: pack_9 is place 2 of gemPacks, and number 8 for
    // ShopDataManager::Do_InAppPurchase.
    static constexpr Id pack_1 = "com.zyndar.carrom.handfulcoins";
    static constexpr Id pack_2 = "com.zyndar.carrom.bunchcoins";
    static constexpr Id pack_3 = "com.zyndar.carrom.pilecoins";
    static constexpr Id pack_4 = "com.zyndar.carrom.bagcoins";
    static constexpr Id pack_5 = "com.zyndar.carrom.lockercoins";
    static constexpr Id pack_6 = "com.zyndar.carrom.vaultcoins";
    static constexpr Id pack_7 = "com.zyndar.carrom.handfulgems";
    static constexpr Id pack_8 = "com.zyndar.carrom.bunchgems";
    static constexpr Id pack_9 = "com.zyndar.carrom.pilegems";
    static constexpr Id pack_10 = "com.zyndar.carrom.baggems";
    static constexpr Id pack_11 = "com.zyndar.carrom.lockergems";
    static constexpr Id pack_12 = "com.zyndar.carrom.vaultgems";

    // A striker or puck product belongs to an item only through its place in strikerProducts or
    // puckProducts, so a new one must be entered there too.
    static constexpr Id striker_Ganesha_Buy = "com.zyndar.carrom.striker.ganesh";
    static constexpr Id striker_Moon_Buy = "com.zyndar.carrom.striker.moon";
    static constexpr Id striker_Peacock_Buy = "com.zyndar.carrom.striker.peacock";
    static constexpr Id striker_Velocity_Buy = "com.zyndar.carrom.striker.velocity";
    static constexpr Id puck_Ganesha_Buy = "com.zyndar.carrom.puck.ganesha";
    static constexpr Id puck_Moon_Buy = "com.zyndar.carrom.puck.moon";

    static constexpr Id removeAds = "com.zyndar.carrom.removeads";
    // These four ids lack the prefix of the others, so a product cannot be told by its prefix.
    // Some differ only in their last characters, so ids have to be compared whole.
    static constexpr Id removeAds_40_off = "remove_ads_offer_40_off_l";
    static constexpr Id removeAds_80_off = "remove_ads_offer_80_off1";
    static constexpr Id removeAds_newYear = "remove_ads_offer_40_off";
    static constexpr Id removeAds_newYear1 = "remove_ads_offer_80_off";

    static constexpr Id aim_booster_pack_1 = "com.zyndar.carrom.aimbooster1";
    static constexpr Id aim_booster_pack_2 = "com.zyndar.carrom.aimbooster2";
    static constexpr Id aim_booster_pack_3 = "com.zyndar.carrom.aimbooster3";

    static constexpr Id event_ticket_Pack = "com.zyndar.carrom.event.ticket";
    static constexpr Id event_ticket_Pack1 = "com.zyndar.carrom.event.ticket1";
    static constexpr Id event_ticket_Pack2 = "com.zyndar.carrom.event.ticket2";
    static constexpr Id event_ticket_Pack3 = "com.zyndar.carrom.event.ticket3";

    static constexpr Id IndependenceDayOffer_Pack = "com.zyndar.carrom.independenceday.offer";
    // Priced, but not sold.
    static constexpr Id IndependenceDayAcutal_Pack = "com.zyndar.carrom.independenceday.actual";
    static constexpr Id SeasonPass_Pack = "com.zyndar.carrom.seasonpass";
    static constexpr Id SeasonPass_Actual_Pack = "com.zyndar.carrom.seasonpass_actual";

    // In the order of the pack tables of ShopPacks.
    static constexpr std::array coinPacks{pack_1, pack_2, pack_3, pack_4, pack_5, pack_6};
    static constexpr std::array gemPacks{pack_7, pack_8, pack_9, pack_10, pack_11, pack_12};
    // Positions start again at 0 here, so shop number 12 is place 0.
    static constexpr std::array boosterPacks{aim_booster_pack_1, aim_booster_pack_2, aim_booster_pack_3};

    // By item id; empty for an item that the store does not sell.
    static constexpr std::array<Id, 7> strikerProducts{"", striker_Ganesha_Buy, striker_Moon_Buy,    "",
                                                       "", striker_Peacock_Buy, striker_Velocity_Buy};
    static constexpr std::array<Id, 6> puckProducts{"", "", "", "", puck_Ganesha_Buy, puck_Moon_Buy};

    // The cast turns a negative id into a huge number, so one comparison rejects both ends: 5
    // gives striker_Peacock_Buy, while -1 and 7 give an empty id.
    static constexpr Id strikerProduct(int id) {
        return std::size_t(id) < strikerProducts.size() ? strikerProducts[id] : "";
    }
    static constexpr Id puckProduct(int id) { return std::size_t(id) < puckProducts.size() ? puckProducts[id] : ""; }

    /// The pack number or item id that a product has in one of the lists above.
    static constexpr std::optional<int> placeIn(std::span<const Id> list, Id product) {
        const auto found = std::find(list.begin(), list.end(), product);
        // An empty product is refused even if find matched it. The lists by item id may hold empty
        // entries, and without this test an empty id would come back as the first such item.
        if (product.empty() || found == list.end())
            return std::nullopt;
        // The distance from the start is the number itself: pack_8 in gemPacks gives 1.
        return int(found - list.begin());
    }
};

} // namespace game
