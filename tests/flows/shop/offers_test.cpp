/*
 * Checks the menu's timed and one-time offers: the free booster and its sale, the bundle, the
 * offers that remove ads, and the festival greeting. The tests set counters, seasons or stored
 * times directly, move the clock, and reload the menu where an offer's state is worked out on
 * loading. Purchases go through the store's sheet and are judged by what the player holds
 * afterwards.
 */
#include "engine/scene/scenes.h"
#include "flows/shop/shop_test.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/scene_names.h"
#include "game/core/timer_helper.h"
#include "game/items/aim_booster_state.h"
#include "game/items/booster_handler.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

class Offers : public ShopTest {
protected:
    /// At home, after the backend's welcome.
    void launchWelcomed() {
        launchAtHome({});
        // Forgets the campaign that was last offered, so the one in the welcome counts as new.
        // This has to happen before the request is answered.
        preferences().deleteKey(booster_keys::offeredCampaign);
        queueRequest(HTTP_STATE::WELCOME_API);
        wait(1);
    }

    // Loads the menu scene again within the same launch, so that it looks at the clock and the
    // stored values afresh.
    void reloadMenu() {
        loadScene(scenes::mainMenu);
        wait(0.5f);
    }
};

TEST_F(Offers, OnlyANewCampaignSwitchesTheFreeBoosterOn) {
    struct Case {
        int offered, announced;
        bool isOn;
    };
    launchAtHome();
    // The first number is the campaign offered last, the second the one announced now. Zero
    // doesn't switch the booster on for a player who was offered none (-1), but it does after
    // campaign 3.
    for (const Case& each :
         {Case{-1, 0, false}, {-1, -1, false}, {-1, 3, true}, {3, 3, false}, {3, 4, true}, {3, 0, true}}) {
        SCOPED_TRACE(testing::Message() << each.offered << " then " << each.announced);
        preferences().setInt("local_booster_index", each.offered);
        // A marker value: a new campaign must reset it to 0, otherwise it has to stay 5.
        preferences().setString("BOOSTER_TIME", "5");
        platform::Json config;
        config.set("booster_Infinite_index", each.announced);
        BoosterHandler::setConfig(config);
        EXPECT_EQ(BoosterHandler::isBoosterEnable(), each.isOn);
        EXPECT_EQ(preferences().getString("BOOSTER_TIME"), each.isOn ? "0" : "5");
    }
}

TEST_F(Offers, TheFreeBoosterRunsForItsTimeAndOpensTheSale) {
    launchWelcomed();
    EXPECT_FALSE(canTap("OpenBoosterSale"));
    tapThrough({"PlayOnline", "Pool"});
    EXPECT_TRUE(shows("minutes"));
    EXPECT_TRUE(shows("Offer Ends In")) << "the campaign's end is known";
    tapThrough({"ClaimBooster", "BoosterOk", "Back", "Pool"});
    EXPECT_FALSE(canTap("ClaimBooster"));

    // The booster is still active after 9 minutes and over after 11. The divisor is a double
    // because 9 / 60 in integers would skip no time at all.
    skipHours(9 / 60.0);
    reloadMenu();
    EXPECT_TRUE(AimBoosterState::AIM_BOOSTER_ACTIVATE);
    skipHours(2 / 60.0);
    reloadMenu();
    EXPECT_FALSE(AimBoosterState::AIM_BOOSTER_ACTIVATE);

    tapThrough({"OpenBoosterSale", "NextPack"});
    wait(1);
    EXPECT_FALSE(canTap("NextPack"));
    // Taken while the last pack is in the middle, to compare with the first pack's place after the
    // drag.
    const float centre = positionOf("Sale2").x;
    tap("Sale2");
    pay();
    // Only the 75 bought boosters are added; claiming the free one leaves the count alone. The 78
    // on screen includes the 3 of a new player.
    EXPECT_EQ(Holdings::now(), newPlayer + Holdings{.boosters = 75});
    EXPECT_TRUE(shows("78"));

    drag(positionOf("Sale1"), positionOf("Sale1") + Vec2(290, 0));
    wait(1);
    EXPECT_NEAR(positionOf("Sale0").x, centre, 2);
    EXPECT_FALSE(canTap("PreviousPack"));
    back();
    EXPECT_TRUE(canTap("PlayOnline"));
}

TEST_F(Offers, AnOldBoosterWindowIsOverEvenWithoutTheServersTime) {
    launchAtHome();
    // The window of 600'000 began 700'000 ago, so it ended 100'000 before now by the local clock
    // alone.
    preferences().setString("AIM_BOOSTER_START_TIME", std::to_string(TimerHelper::LocalTime() - 700'000));
    preferences().setString("BOOSTER_TIME", "600000");
    reloadMenu();
    EXPECT_FALSE(AimBoosterState::AIM_BOOSTER_ACTIVATE);
}

TEST_F(Offers, TheBundleIsSoldOnceFromTheSecondMatchOn) {
    launchAtHome();
    EXPECT_FALSE(canTap("OpenBundle"));
    // Set directly instead of playing; the bundle, hidden until now, can then be opened.
    AnalyticsData::totalMatches = 2;
    tapThrough({"OpenBundle", "BuyOffer"});
    pay();
    EXPECT_EQ(Holdings::now(), (newPlayer + Holdings{35'000, 350, 85}));
    reloadMenu();
    EXPECT_FALSE(canTap("OpenBundle"));
    tap("ShopTab");
    // The bundle also removes ads, so the shop no longer shows its banner for that.
    EXPECT_FALSE(canTap("NoAdsBanner"));
}

TEST_F(Offers, TheShopSellsTheBaseOffer) {
    launchAtHome();
    tapThrough({"ShopTab", "NoAdsBanner"});
    EXPECT_TRUE(shows("20%"));
    tapThrough({"BuyOffer"});
    pay();
    EXPECT_TRUE(areAdsRemoved());
    EXPECT_EQ(Holdings::now(), (newPlayer + Holdings{10'000, 100}));
}

TEST_F(Offers, ALastChanceFollowsTheFestivalOfferOnceADay) {
    launchAtHome();
    AnalyticsData::totalMatches = 2;
    tapThrough({"OpenBundle", "OnlyRemoveAds", "Close"});
    EXPECT_TRUE(shows("Last Chance"));
    back();
    // The same steps on the same day must not bring the last chance again. After 24 hours they do,
    // and it sells for the smaller grant of 5000 coins and 50 gems.
    tapThrough({"OpenBundle", "OnlyRemoveAds", "Close"});
    EXPECT_FALSE(shows("Last Chance"));

    skipHours(24);
    tapThrough({"OpenBundle", "OnlyRemoveAds", "Close", "BuyOffer"});
    pay();
    EXPECT_EQ(Holdings::now(), (newPlayer + Holdings{5000, 50}));
}

TEST_F(Offers, TheTenthSeasonsDiscountGrowsAfterTwoDays) {
    launchAtHome();
    SeasonHandler::IsSeasonEnable = true;
    SeasonHandler::seasonIndex = 10;
    // The first pass sees 60%. The 48 hours skipped at its end bring the second pass to 80%.
    for (const char* discount : {"60%", "80%"}) {
        MenuOffers::instance->openMultiRemovePopup();
        wait(0.3f);
        EXPECT_TRUE(shows(discount));
        tapThrough({"BuyOffer"});
        wait(0.3f);
        EXPECT_TRUE(shows(std::string(discount) + " off")); // The store's name for the product.
        // Dismisses the store's sheet, so nothing is bought and the offer can be opened again in
        // the second pass.
        cancel();
        skipHours(48);
    }
}

TEST_F(Offers, TheFestivalGreetingPaysOnce) {
    launchWelcomed();
    SeasonHandler::IsSeasonEnable = SeasonHandler::diwali_bonus = true;
    SeasonHandler::currentSeasonIndex = 40;
    economy().MasterXpLevel = 3;
    MenuOffers::instance->OpenDiwaliPopupPanel();
    tapThrough({"ClaimBonus"});
    wait(5.2f);
    EXPECT_EQ(economy().masterCoins(), newPlayer.coins + 5000);
    // The countdown starts at an hour with the claim: 3600 less the 5.2 seconds waited is about
    // 3595.
    EXPECT_NEAR(MenuOffers::getTimeDifference(), 3595, 2);

    MenuOffers::instance->OpenDiwaliPopupPanel();
    wait(0.5f);
    // The menu can be tapped, so the second call put no greeting over it.
    EXPECT_TRUE(canTap("PlayOnline"));
}

} // namespace
} // namespace game
