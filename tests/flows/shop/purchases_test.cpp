/*
 * Checks that each store product grants exactly what it should, whether it is bought directly,
 * from a shop card, on an item tab or from an offer popup. One table lists the products with their
 * grants, and parameterised tests run through it. Purchases start with BuyProductID or a tap and
 * are answered by pay() or cancel(); the test store can decline, delay or fail to start. The
 * result is compared with a new player's holdings, items and ads, also after a relaunch and a
 * restart.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "flows/shop/shop_test.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/scene_names.h"
#include "game/items/item.h"
#include "game/items/item_choices.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/shop_data_manager.h"
#include "game/items/shop_packs.h"

namespace game {
namespace {

// The name labels the test and the id is what the store is asked for. The item is written as
// ownedStoreItems() writes it, and stays empty if the product unlocks none.
struct Product {
    std::string name;
    std::string id;
    Holdings grant = {};
    std::string item = {};
    bool removesAds = false;
};

// Has to stay above the table: objects in one source file are constructed in order of definition,
// and prefixed() reads this string while the table is built.
const std::string prefix = "com.zyndar.carrom.";

Product prefixed(const std::string& name, Holdings grant, std::string item = {}, bool removesAds = false) {
    return {name, prefix + name, grant, std::move(item), removesAds};
}

// These ids carry no prefix, so the id serves as the name too. Each of them removes ads.
Product adsOffer(const std::string& id, Holdings grant) {
    return {id, id, grant, {}, true};
}

// The order counts. The first 15 entries follow the shop's cards, Pack0 to Pack14, and entry 0 is
// also expected for pack_1, so new products belong after the boosters.
const Product productsOnSale[] = {
    prefixed("handfulcoins", {.coins = 10'000}),
    prefixed("bunchcoins", {.coins = 33'000}),
    prefixed("pilecoins", {.coins = 74'750}),
    prefixed("bagcoins", {.coins = 150'000}),
    prefixed("lockercoins", {.coins = 448'000}),
    prefixed("vaultcoins", {.coins = 1'050'000}),
    prefixed("handfulgems", {.gems = 100}),
    prefixed("bunchgems", {.gems = 330}),
    prefixed("pilegems", {.gems = 747}),
    prefixed("baggems", {.gems = 1500}),
    prefixed("lockergems", {.gems = 4480}),
    prefixed("vaultgems", {.gems = 10'500}),
    prefixed("aimbooster1", {.boosters = 10}),
    prefixed("aimbooster2", {.boosters = 30}),
    prefixed("aimbooster3", {.boosters = 75}),
    prefixed("striker.ganesh", {}, "striker 1"),
    prefixed("striker.moon", {}, "striker 2"),
    prefixed("striker.peacock", {}, "striker 5"),
    prefixed("striker.velocity", {}, "striker 6"),
    prefixed("puck.ganesha", {}, "pucks 4"),
    prefixed("puck.moon", {}, "pucks 5"),
    prefixed("removeads", {10'000, 100}, {}, true),
    prefixed("independenceday.offer", {35'000, 350, 85}, {}, true),
    adsOffer("remove_ads_offer_40_off_l", {5000, 50}),
    adsOffer("remove_ads_offer_80_off1", {5000, 50}),
    adsOffer("remove_ads_offer_40_off", {10'000, 100}),
    adsOffer("remove_ads_offer_80_off", {5000, 50}),
    prefixed("seasonpass", {}),
};

/// The store items that the player owns, such as "striker 1".
std::string ownedStoreItems() {
    // Items are joined without a separator, strikers first. Comparing the result with one item
    // therefore also proves that no second one was unlocked.
    std::string owned;
    for (const ItemKind kind : {ItemKind::Striker, ItemKind::Puck})
        for (const Item item : Item::all(kind))
            if (item.listPrice().type == unlockType::IAP && !item.isLocked())
                owned += (kind == ItemKind::Striker ? "striker " : "pucks ") + std::to_string(item.id);
    return owned;
}

// Compares the complete state, so it suits a new player who has bought at most this one product.
// An empty product stands for nothing bought.
void expectToOwn(const Product& product) {
    EXPECT_EQ(Holdings::now(), newPlayer + product.grant);
    EXPECT_EQ(ownedStoreItems(), product.item);
    EXPECT_EQ(areAdsRemoved(), product.removesAds);
}

class EveryProduct : public ShopTest, public testing::WithParamInterface<Product> {};

TEST_P(EveryProduct, IsGrantedOnceWhenPaidAndKept) {
    const Product& product = GetParam();
    inLaunch({}, [&] {
        app::enterMenu(*this);
        // With an account, the backend's copy of the profile has a say at the next launch.
        queueRequest(HTTP_STATE::WELCOME_API);
        ASSERT_TRUE(waitUntil([] { return player().isUserPresent(); }));
        // A cancelled and a declined attempt come first; neither may grant anything or keep the
        // later payment from being granted.
        IAP_Manager::BuyProductID(product.id);
        cancel();
        store().declinesPayment = true;
        IAP_Manager::BuyProductID(product.id);
        pay();
        expectToOwn({});

        store().declinesPayment = false;
        IAP_Manager::BuyProductID(product.id);
        pay();
        wait(1);
        expectToOwn(product);
    });
    // A second launch from the saved state must show the same holdings: the grant was stored and
    // isn't given again.
    launch({});
    waitForScene(scenes::mainMenu);
    wait(1);
    expectToOwn(product);
}

TEST_P(EveryProduct, IsGrantedWhenTheAnswerComesDuringAMatch) {
    launchAtHome();
    // Leaves time to reach the match before the store answers. The two asserts below stop the test
    // if the grant came too early.
    store().delaySeconds = 5;
    IAP_Manager::BuyProductID(GetParam().id);
    pay();
    tapThrough({"PlayComputer", "Pool", "Play"});
    waitForScene(scenes::match);
    ASSERT_EQ(ownedStoreItems(), "");
    ASSERT_EQ(Holdings::now(), newPlayer);
    // 0.01 hours are 36 seconds, well past the delay of 5.
    skipHours(0.01);
    expectToOwn(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Store, EveryProduct, testing::ValuesIn(productsOnSale), [](const auto& test) {
    std::string name = test.param.name;
    // GoogleTest accepts only letters, digits and underscores here, so "striker.moon" becomes
    // "striker_moon".
    std::ranges::replace(name, '.', '_');
    return name;
});

using Shop = ShopTest;

TEST_F(Shop, EachCardSellsItsOwnPack) {
    launchAtHome();
    tap("ShopTab");
    const Node& shop = ShopDataManager::Insatnce->node();
    for (int pack = 0; pack < 15; ++pack) {
        const std::string card = "Pack" + std::to_string(pack);
        // The card has to be scrolled into view before it can be tapped.
        shop.getInChildren<ScrollView>()->scrollTo(*shop.find(card));
        // Read anew for each card, because the earlier purchases stay with the player.
        const Holdings before = Holdings::now();
        tapThrough({card});
        wait(0.3f);
        EXPECT_TRUE(shows("No money is charged"));
        pay();
        EXPECT_EQ(Holdings::now(), before + productsOnSale[pack].grant) << card;
    }
    // A new player's 3 boosters and the packs of 10, 30 and 75 make 118.
    EXPECT_TRUE(shows("118")); // The boosters.
}

TEST_F(Shop, SaysHowAPurchaseEnded) {
    launchAtHome();
    // Without the offer this pack grants 30'000 coins instead of the 33'000 in the table.
    ShopPacks::current().coinIAPDatas[1].isOffer = false;
    tapThrough({"CoinBalance", "Pack1"});
    pay();
    EXPECT_TRUE(shows("Thanks for purchasing 30000 Coins"));
    wait(2.1f);
    EXPECT_FALSE(shows("Thanks"));

    tapThrough({"Pack0"});
    wait(0.5f);
    // Going back from the open sheet counts as a purchase that was not completed. It closes only
    // the sheet: the shop stays open and the coins stay as they were.
    back();
    runFrames(2);
    EXPECT_TRUE(shows("not completed"));
    EXPECT_EQ(screen(), ShopPanel);
    EXPECT_EQ(economy().masterCoins(), newPlayer.coins + 30'000);
}

TEST_F(Shop, SaysWhenItHasNoVideo) {
    launchAtHome();
    tapThrough({"ShopTab", "videoGems"});
    EXPECT_TRUE(shows("no video is available"));
    wait(2.1f);
    EXPECT_FALSE(shows("no video is available"));
    EXPECT_EQ(Holdings::now(), newPlayer);
}

TEST_F(Shop, AStoreThatDidNotStartSellsNothingAtFixedPrices) {
    launch({.offline = true});
    // Set after the launch but before the menu is entered. The prices below are then the fixed
    // ones, and an unknown id gets $ 0.99.
    store().failsToStart = true;
    app::enterMenu(*this);
    tapThrough({"ShopTab", "Pack0"});
    wait(1);
    EXPECT_FALSE(canTap("ConfirmPurchase"));
    EXPECT_TRUE(shows("$ 1.99"));
    EXPECT_EQ(IAP_Manager::getProductPrice(IAP_Manager::pack_12), "$ 97.99");
    EXPECT_EQ(IAP_Manager::getProductPrice("anything else"), "$ 0.99");
}

TEST_F(Shop, APaidStrikerIsNotTheOneThatIsPendingLater) {
    launchAtHome();
    // The answer is still on its way when the second striker is selected. It must unlock the one
    // that was paid for, not the one on display.
    store().delaySeconds = 60;
    tapThrough({"ItemsTab", "Striker1", "Buy"});
    pay();
    tapThrough({"CancelUnlock", "Striker2"});
    skipHours(0.1);
    EXPECT_EQ(ownedStoreItems(), "striker 1");

    store().delaySeconds = 0;
    tapThrough({"Buy"});
    pay();
    // The second purchase is also put in use, so its card has nothing left to buy.
    EXPECT_EQ(ItemChoices::current().defaultStriker(), 2);
    EXPECT_FALSE(canTap("Buy"));
}

// One way to reach a store item, with the item expected to be in use and the text expected from
// ownedStoreItems() after paying.
struct Seller {
    const char* name;
    Item item;
    std::string owned;
    std::string tab; ///< Empty for the offer popup.
    std::string card;
};

class StoreItems : public ShopTest, public testing::WithParamInterface<Seller> {
protected:
    // Brings up the item's price and asks to buy it, either in the offer popup or on the item's
    // tab. It ends with the store's sheet open, which the caller must answer.
    void askTheStore() {
        const Seller& seller = GetParam();
        if (seller.tab.empty()) {
            // A new player's second candidate of either kind is a store item.
            storeNumber("CurrentView", int(seller.item.kind));
            storeNumber("StrikerIndexCount", 1);
            storeNumber("puckIndexCount", 1);
            // Comes after the stored numbers, which decide the candidate that the popup offers.
            ItemUpgradePopupHandler::instance->AssignItemData();
        } else {
            MenuNavigation::instance->Button_ItemButton();
            if (canTap(seller.tab))
                tap(seller.tab);
            tapThrough({seller.card});
        }
        wait(0.3f);
        EXPECT_TRUE(shows("80 INR"));
        tapThrough({seller.tab.empty() ? "TakeOffer" : "Buy"});
    }
};

TEST_P(StoreItems, ACancelLeadsToTheShopAndAPaymentPutsThemInUse) {
    launchAtHome();
    askTheStore();
    cancel();
    EXPECT_EQ(ownedStoreItems(), "");
    // A cancel leaves the shop open, and it has to be closed before the item can be asked for
    // again.
    tapThrough({"CloseShop"});

    askTheStore();
    pay();
    EXPECT_EQ(ownedStoreItems(), GetParam().owned);
    EXPECT_TRUE(GetParam().item.isInUse());
    EXPECT_TRUE(canTap("ShopTab")) << "nothing is left open";
}

const Seller sellers[] = {
    {"StrikersTab", {ItemKind::Striker, 2}, "striker 2", "StrikersTab", "Striker2"},
    {"PucksTab", {ItemKind::Puck, 5}, "pucks 5", "PucksTab", "Puck5"},
    {"StrikerOffer", {ItemKind::Striker, 1}, "striker 1", "", ""},
    {"PuckOffer", {ItemKind::Puck, 4}, "pucks 4", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Store, StoreItems, testing::ValuesIn(sellers),
                         [](const auto& test) { return test.param.name; });

TEST_F(Shop, APurchaseOutlastsARestart) {
    launchAtHome();
    store().delaySeconds = 1;
    IAP_Manager::BuyProductID(IAP_Manager::pack_1);
    pay();
    // Tears down the lasting objects while the payment is pending. The clock then passes the delay
    // of 1 second before the splash scene starts everything again, and the purchase must still be
    // granted once.
    DontDestroyOnLoadManager::DestroyAll();
    host().clock().advance(2);
    loadScene(scenes::splash);
    wait(5);
    expectToOwn(productsOnSale[0]);
}

} // namespace
} // namespace game
