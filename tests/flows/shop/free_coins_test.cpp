/*
 * Checks the free coins panel: a gift that returns after a window of hours, four video slots that
 * open one after another, and rewards that depend on the player's coins. The tests tap through the
 * panel, move the clock with skipHours and compare balances with those of a new player. The panel
 * is closed and reopened after a skip so that it shows its new state.
 */
#include "flows/shop/shop_test.h"
#include "game/items/free_coin_handler.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"

namespace game {
namespace {

using FreeCoins = ShopTest;

TEST_F(FreeCoins, TheGiftWaitsOutItsWindowAcrossLaunches) {
    inLaunch({}, [&] {
        app::enterMenu(*this);
        tapThrough({"OpenFreeCoins", "CollectCoins"});
        wait(0.5f);
        EXPECT_TRUE(shows(" : 03h:59m:59s"));
        EXPECT_TRUE(shows("Unlocks at level"));
        // Leaves about six minutes of the four-hour window. The gift must still be closed in the
        // next launch, and the further 0.1 hours there complete the window.
        skipHours(3.9);
    });
    launchAtHome({});
    EXPECT_EQ(economy().masterCoins(), newPlayer.coins + 250);
    tapThrough({"OpenFreeCoins"});
    wait(0.5f);
    EXPECT_FALSE(canTap("CollectCoins"));
    skipHours(0.1);
    tapThrough({"Close", "OpenFreeCoins", "CollectCoins"});
    EXPECT_EQ(economy().masterCoins(), newPlayer.coins + 500);
}

TEST_F(FreeCoins, NoWindowEndsWithoutTheServersTime) {
    launchAtHome();
    tapThrough({"OpenFreeCoins", "CollectCoins", "Close"});
    // Far longer than the window, yet without the server's time the panel keeps fetching and
    // offers no gift.
    skipHours(48);
    Localise::selectLanguage("Hindi");
    tapThrough({"OpenFreeCoins"});
    EXPECT_TRUE(shows(" : " + StringConstants::Fetching));
}

TEST_F(FreeCoins, TheVideoSlotsOpenInTurnAndResetTogether) {
    launchAtHome({.ads = true});
    economy().MasterXpLevel = 3;
    tapThrough({"OpenFreeCoins", "Video0", "CloseAd"});
    EXPECT_TRUE(shows("Resets in"));
    wait(1);
    tapThrough({"Close", "OpenFreeCoins"});
    EXPECT_FALSE(canTap("Video1"));
    // An ad closed early pays nothing and doesn't open the next slot.
    EXPECT_EQ(Holdings::now(), newPlayer);

    for (const char* slot : {"Video0", "Video1", "Video2", "Video3"})
        tapThrough({slot, "CollectReward"});
    wait(1);
    // The four videos together pay 1100 coins and 10 gems.
    EXPECT_EQ(Holdings::now(), (newPlayer + Holdings{200 + 300 + 600, 10}));
    EXPECT_FALSE(canTap("Video0") || canTap("Video3"));

    skipHours(12);
    tapThrough({"Close", "OpenFreeCoins"});
    waitForControl("Video0");
    EXPECT_FALSE(canTap("Video1"));
}

TEST_F(FreeCoins, ABandHoldsItsUpperBound) {
    launchAtHome();
    // Both sides of a bound are tried: 10'000 still earns 200, while 10'001 earns 500. Five
    // billion doesn't fit into 32 bits, so the lookup has to take a 64-bit balance.
    const std::pair<std::int64_t, int> cases[] = {
        {0, 200}, {10'000, 200}, {10'001, 500}, {100'001, 1500}, {5'000'000'000, 1500}};
    for (const auto& [coins, firstReward] : cases)
        EXPECT_EQ(FreeCoinHandler::instance->bandFor(coins)->rewardsValuesList[0].rewardValue, firstReward) << coins;
}

} // namespace
} // namespace game
