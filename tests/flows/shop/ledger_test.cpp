/*
 * Walks one player through gifts, videos, store purchases, item purchases and an upgrade, then
 * reads the analytics events that reached the backend. Each event with a source becomes one line
 * of text, and the whole list is compared in order.
 */
#include "flows/ads/ads_test.h"

#include <fmt/format.h>

namespace game {
namespace {

using Ledger = AdsTest;

TEST_F(Ledger, EveryGainAndPaymentIsReportedWithTheBalancesAfterIt) {
    launchWithAds();
    queueRequest(HTTP_STATE::WELCOME_API);
    ASSERT_TRUE(waitUntil([] { return player().isUserPresent(); }));
    economy().setMasterXpLevel(5);

    tapThrough({"OpenFreeCoins", "CollectCoins", "Video0", "CollectReward"});
    wait(0.5f);
    tapThrough({"Close", "ShopTab", "Pack0", "ConfirmPurchase", "videoGems", "CollectReward", "NoAdsBanner", "BuyOffer",
                "ConfirmPurchase", "ItemsTab", "Striker3", "Buy", "Upgrade3", "PucksTab", "Puck8", "Buy", "BoardsTab",
                "Board1", "Buy"});
    // Lets the last events reach the backend before they are read.
    wait(1);

    std::vector<std::string> entries;
    for (const Json& event : backend().analyticsEvents())
        if (event.has("source"))
            entries.push_back(fmt::format("{} {} {}: {}/{}", event["eventName"].asString(), event["source"].asString(),
                                          event["value"].asInt(), event["Coins"].asInt(), event["Gems"].asInt()));
    // Each line continues the balances of the one above: 22450 coins less 1500 for the striker
    // leave 20950. The offer without ads makes two entries, coins first, so its coin entry still
    // shows 25 gems.
    const std::vector<std::string> expected{
        "CoinsSource FREE_COINS 250: 2250/5",
        "CoinsSource Video_ADS_COINS 200: 2450/5",
        "CoinsSource CoinPurchased 10000: 12450/5",
        "GemsSource SHOP_VIDEO 20: 12450/25",
        "CoinsSource removeAdsCoinReward 10000: 22450/25",
        "GemsSource removeAdsGemReward 100: 22450/125",
        "CoinsSink BUY_STRIKER 1500: 20950/125",
        "CoinsSink STRIKER_UPGRADE 200: 20750/125",
        "GemsSink BUY_PUCKS 30: 20750/95",
        "CoinsSink BUY_boards 1500: 19250/95",
    };
    EXPECT_EQ(entries, expected);
}

} // namespace
} // namespace game
