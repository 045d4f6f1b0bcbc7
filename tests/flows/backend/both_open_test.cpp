// One Facebook account open on two devices at once: this one, and another that runs as a driver of its own on the same
// services. What each does while the other runs is kept on both and on the server.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/coin_adder.h"
#include "game/core/coin_anim_controller.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/items/striker_store_data.h"
#include "game/progression/season_handler.h"
#include "platform/data_folder.h"
#include "services/facebook_stand_in.h"
#include "support/drive_process.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

constexpr const char* sharedAccount = "4711000055";
/// Sold in the test store, and locked on a new profile.
constexpr std::size_t boughtStriker = 2;

/// The first striker's level, and whether the bought one is owned, in a striker document.
std::pair<int, bool> strikersIn(const Json& document) {
    const Json& strikers = document["Strikers"];
    return {strikers[0]["level"].asInt(-1), !strikers[boughtStriker]["islock"].asBool(true)};
}

class BothOpen : public BackendFlow {
protected:
    void TearDown() override {
        running.reset();
        BackendFlow::TearDown();
    }

    /// The other device logs in with the account on its first run, and takes the profile that this one made.
    support::DriveProcess& otherDeviceAdopts() {
        platform::DataFolder(other.path())
            .write("facebook_account",
                   Json::object({{"id", sharedAccount}, {"name", "Asha"}, {"session", false}}).dump());
        support::DriveProcess& device = startOther();
        waitAndTap(device, "Use");
        waitAndTap(device, "FacebookLogin");
        waitAndTap(device, "RestoreFoundProfile");
        device.run("wait 5");
        return device;
    }

    /// The other device's next launch; the one before quits first.
    support::DriveProcess& startOther() {
        running.reset();
        return running.emplace(
            other.path(),
            std::vector<std::string>{"--services", connections().localServices()->clientConfigFile().string()});
    }

    static void waitAndTap(support::DriveProcess& device, std::string_view control) {
        for (int second = 0; second < 30 && !device.canTap(control); ++second)
            device.run("wait 1");
        device.run("tap {}", control);
    }

    static std::pair<int, bool> strikersOn(support::DriveProcess& device) {
        return strikersIn(Json::parse(device.run("pref StrikerData")["value"].asString("{}")));
    }

    std::pair<int, bool> strikersOnServer() { return strikersIn(serverDocument(userId(), "StrikerData")); }

    static std::pair<int, bool> strikersHere() {
        StrikerStoreData& store = *StrikerStoreData::instance;
        return {store.striker(0).upgradeLevel, !store.strikers[boughtStriker].isLockStriker};
    }

    /// This device makes the profile and ties it to the account.
    void logInHere() {
        start();
        dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
            .setIdentity(sharedAccount, "Asha");
        tap("Use");
        waitForControl("FacebookLogin");
        tap("FacebookLogin");
        ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["fb_id"].asString() == sharedAccount; }, 20));
        drainQueue();
        wait(3);
        drainQueue();
    }

    /// Where the first free reward of the season stands in a season document.
    static RewardState firstFreeIn(const Json& document) {
        return RewardState(document["Season"][0]["freeRewardState"].asInt());
    }

    support::TemporaryFolder other;
    std::optional<support::DriveProcess> running;
};

TEST_F(BothOpen, AStrikerBoughtOnOneAndAnotherUpgradedOnTheOtherAreKeptOnBothAndTheServer) {
    ASSERT_NO_FATAL_FAILURE(logInHere());
    support::DriveProcess& device = otherDeviceAdopts();
    // The other device buys a striker while this one stands on the copy from before.
    for (const char* command : {"open Home", "tap ItemsTab", "wait 1", "tap Striker2", "wait 1", "tap Buy", "wait 1",
                                "tap ConfirmPurchase", "wait 3"})
        device.run("{}", command);
    ASSERT_EQ(strikersOn(device), std::pair(0, true));
    ASSERT_EQ(strikersOnServer(), std::pair(0, true));
    ASSERT_EQ(strikersHere(), std::pair(0, false));

    upgradeFirstStriker();
    wait(3);
    drainQueue();
    EXPECT_EQ(strikersHere(), std::pair(1, true)) << "this device takes in the other's purchase in the same launch";
    EXPECT_EQ(strikersOnServer(), std::pair(1, true)) << "and the server holds both";

    support::DriveProcess& again = startOther();
    again.run("wait 8");
    EXPECT_EQ(strikersOn(again), std::pair(1, true)) << "the other device's next start takes in this one's upgrade";
    EXPECT_EQ(strikersOnServer(), std::pair(1, true));
}

TEST_F(BothOpen, ASeasonRewardTakenOnBothIsPaidOnceAndTheOpenScreensShowWhatTheOtherDid) {
    ASSERT_NO_FATAL_FAILURE(logInHere());
    SeasonHandler& pass = *SeasonHandler::instance;
    ASSERT_TRUE(SeasonHandler::IsSeasonEnable);
    const std::int64_t before = economy().masterCoins();
    constexpr std::int64_t firstFreeCoins = 200;

    // This device earns the first stage's points, and shows its rewards on the season screen.
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    wait(1);
    drainQueue();
    ASSERT_EQ(pass.seasonStages[0].free.state, RewardState::Avaliable);

    support::DriveProcess& device = otherDeviceAdopts();
    // The other device takes the first free reward while this one stands open on it.
    for (const char* command : {"open Season", "wait 1", "tap Free1", "wait 3"})
        device.run("{}", command);
    ASSERT_EQ(firstFreeIn(serverDocument(userId(), "SeasonData")), RewardState::Collected);
    ASSERT_EQ(serverProfile(userId())["coins"].asLong(), before + firstFreeCoins);

    // This device takes it too: it is paid at once, and its claim meets the other's on the server.
    tap("Free1");
    ASSERT_EQ(pass.seasonStages[0].free.state, RewardState::Collected);
    wait(1);
    drainQueue();
    EXPECT_TRUE(shows("Collected on another device first, so it is paid only once."))
        << "the open season screen says why the coins went";
    // And the counter shows them go: the coins of the claim, those still in the air too, fly from it to the reward.
    const Node* reward = findNode("Free1/Icon");
    ASSERT_TRUE(reward);
    std::vector<Ref<CoinAnimController>> flying = CoinAdder::Instance()->node().getAllInChildren<CoinAnimController>();
    std::erase_if(flying, [](const Ref<CoinAnimController>& icon) { return !icon->node().isShown(); });
    EXPECT_FALSE(flying.empty());
    EXPECT_TRUE(std::ranges::all_of(flying, [&](const auto& icon) { return icon->fliesTo(*reward); }))
        << "no coin of the claim lands on the counter once it is taken back";
    wait(3);
    drainQueue();
    EXPECT_EQ(pass.seasonStages[0].free.state, RewardState::Collected);
    EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins) << "the reward is paid once";
    EXPECT_EQ(serverProfile(userId())["coins"].asLong(), before + firstFreeCoins);

    // The items screen stands open on the strikers while the other device buys one; this device's next upload meets
    // that purchase on the server, and the merge that follows shows it on the open screen.
    app::enterMenu(*this);
    waitForControl("ItemsTab");
    tap("ItemsTab");
    waitForControl("Upgrade0");
    const auto lockShown = [] {
        const Node* lock = findNode("Striker2/Stage/Lock");
        return lock && lock->isActive();
    };
    ASSERT_TRUE(lockShown());
    for (const char* command : {"open Home", "tap ItemsTab", "wait 1", "tap Striker2", "wait 1", "tap Buy", "wait 1",
                                "tap ConfirmPurchase", "wait 3"})
        device.run("{}", command);
    ASSERT_EQ(strikersOnServer().second, true);
    tap("Upgrade0");
    wait(3);
    drainQueue();
    ASSERT_TRUE(strikersHere().second) << "the merge took in the other's purchase";
    EXPECT_FALSE(lockShown()) << "and the open items screen shows it, without being opened again";
}

// Both devices take the first striker from its last level but one to the top while the strikers tab stands open here:
// the other's upgrade reaches the server first, and this one's level, which finds no room, is paid back.
TEST_F(BothOpen, AnUpgradePastTheTopIsPaidBackAndTheOpenStrikersTabSaysSo) {
    ASSERT_NO_FATAL_FAILURE(logInHere());
    constexpr int top = 10;
    constexpr std::int64_t lastLevelGems = 100;
    StrikerStoreData::instance->striker(0).upgradeLevel = top - 1;
    StrikerStoreData::instance->SaveDataStriker(true);
    economy().setMasterDiamonds(economy().masterDiamonds() + 3 * lastLevelGems);
    economy().SaveDiamonds();
    wait(3);
    drainQueue();
    const std::int64_t gems = economy().masterDiamonds();
    support::DriveProcess& device = otherDeviceAdopts();
    ASSERT_EQ(strikersOn(device).first, top - 1);

    app::enterMenu(*this);
    waitForControl("ItemsTab");
    tap("ItemsTab");
    waitForControl("Upgrade0");
    for (const char* command : {"open Home", "tap ItemsTab", "wait 1", "tap Upgrade0", "wait 3"})
        device.run("{}", command);
    ASSERT_EQ(strikersOnServer().first, top);

    tap("Upgrade0");
    wait(1);
    drainQueue();
    EXPECT_TRUE(shows("Upgraded on another device too: the level past the top is paid back."))
        << "the open strikers tab says where the gems came from";
    wait(3);
    drainQueue();
    EXPECT_EQ(strikersHere().first, top);
    EXPECT_EQ(economy().masterDiamonds(), gems - lastLevelGems) << "one level is paid for, by the other device";
    EXPECT_EQ(serverProfile(userId())["diamonds"].asLong(), gems - lastLevelGems);

    // The other device buys a striker, and this one's next upload merges again: nothing more is paid back.
    for (const char* command : {"tap Striker2", "wait 1", "tap Buy", "wait 1", "tap ConfirmPurchase", "wait 3"})
        device.run("{}", command);
    ASSERT_EQ(strikersOnServer(), std::pair(top, true));
    StrikerStoreData::instance->SaveDataStriker(true);
    wait(3);
    drainQueue();
    ASSERT_EQ(strikersHere(), std::pair(top, true));
    EXPECT_EQ(economy().masterDiamonds(), gems - lastLevelGems);
    EXPECT_EQ(serverProfile(userId())["diamonds"].asLong(), gems - lastLevelGems);
}

// Both devices buy one striker for coins, each before hearing of the other's purchase: this one's upload meets the
// other's on the server, and this one gets its coins back, once. The other keeps its purchase.
TEST_F(BothOpen, AStrikerBoughtOnBothIsPaidForOnceAndTheOpenItemsScreenSaysSo) {
    ASSERT_NO_FATAL_FAILURE(logInHere());
    // Sold for coins from the second level.
    constexpr int surya = 3;
    constexpr std::int64_t price = 1500;
    economy().setMasterXpLevel(2);
    economy().SaveCoins();
    wait(3);
    drainQueue();
    const std::int64_t coins = economy().masterCoins();
    ASSERT_GE(coins, price);
    const auto owned = [&](const Json& document) { return !document["Strikers"][surya]["islock"].asBool(true); };
    // The profile has finished the first run, which the other device then skips.
    askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"IsFtueComplete", true}});
    support::DriveProcess& device = otherDeviceAdopts();

    app::enterMenu(*this);
    waitForControl("ItemsTab");
    tap("ItemsTab");
    waitForControl("Striker3");
    // The help that the new level brings goes first, as the player follows it: a tap on the one control that it lets
    // him reach.
    for (int step = 0; step < 40 && !device.canTap("Striker3"); ++step) {
        const Json::Array controls = device.run("screen")["controls"].items();
        if (device.canTap("ItemsTab"))
            device.run("tap ItemsTab");
        else if (controls.size() == 1)
            device.run("tap {} {}", controls.front()["x"].asInt(), controls.front()["y"].asInt());
        else
            device.run("{}", device.canTap("Close") ? "tap Close" : "wait 1");
    }
    for (const char* command : {"tap Striker3", "wait 1", "tap Buy", "wait 3"})
        device.run("{}", command);
    ASSERT_TRUE(owned(serverDocument(userId(), "StrikerData")));
    ASSERT_EQ(serverProfile(userId())["coins"].asLong(), coins - price);

    tap("Striker3");
    waitForControl("Buy");
    tap("Buy");
    ASSERT_FALSE(StrikerStoreData::instance->striker(surya).isLockStriker);
    wait(1);
    drainQueue();
    EXPECT_TRUE(shows("Bought on another device too: its price is paid back."))
        << "the open items screen says where the coins came from";
    wait(3);
    drainQueue();
    EXPECT_FALSE(StrikerStoreData::instance->striker(surya).isLockStriker);
    EXPECT_TRUE(owned(serverDocument(userId(), "StrikerData")));
    EXPECT_EQ(economy().masterCoins(), coins - price) << "the striker is paid for once";
    EXPECT_EQ(serverProfile(userId())["coins"].asLong(), coins - price);

    support::DriveProcess& again = startOther();
    again.run("wait 8");
    EXPECT_TRUE(owned(Json::parse(again.run("pref StrikerData")["value"].asString("{}"))));
    const Json::Array controls = again.run("screen")["controls"].items();
    const auto balance = std::ranges::find_if(controls, [](const Json& each) { return each["name"] == "CoinBalance"; });
    ASSERT_NE(balance, controls.end());
    EXPECT_EQ((*balance)["text"].asString(), std::to_string(coins - price)) << "the other device keeps its purchase";
    EXPECT_EQ(serverProfile(userId())["coins"].asLong(), coins - price);
}

/// Whether this device upgrades the striker that it bought while the answer to its purchase is on its way, on a slow
/// network.
struct Pace {
    const char* name;
    bool upgradesBeforeTheAnswer;
};

void PrintTo(const Pace& pace, std::ostream* out) {
    *out << pace.name;
}

class SpentPastTheBalance : public BothOpen, public testing::WithParamInterface<Pace> {};

// The other device spends on upgrades while this one, open on the balance from before, buys a striker that the balance
// left after them cannot pay for. The player keeps all of it, and what the two spent past the balance is paid from the
// coins that he wins next, as if the purchase had come after the upgrades.
TEST_P(SpentPastTheBalance, IsPaidFromTheCoinsWonNext) {
    ASSERT_NO_FATAL_FAILURE(logInHere());
    // The striker sells from the second level.
    economy().AddXp(economy().xpRequiredAt(1), true);
    wait(3);
    drainQueue();
    ASSERT_EQ(economy().MasterXpLevel, 2);
    const std::int64_t before = economy().masterCoins();
    const auto coinsOnServer = [&] { return serverProfile(userId())["coins"].asLong(); };
    ASSERT_EQ(coinsOnServer(), before);

    support::DriveProcess& device = otherDeviceAdopts();
    constexpr std::int64_t firstUpgrade = 200;
    constexpr std::int64_t upgrades = firstUpgrade + 400;
    for (const char* command :
         {"open Home", "tap ItemsTab", "wait 1", "tap Upgrade0", "wait 1", "tap Upgrade0", "wait 3"})
        device.run("{}", command);
    ASSERT_EQ(coinsOnServer(), before - upgrades);

    constexpr std::int64_t striker = 1'500;
    ASSERT_GT(striker, before - upgrades);
    wire.emplace();
    wire->only(UPDATE_PROFILE_ECONOMY, [](const Json& body) { return body.has("ledger") && body.has("coins"); });
    if (GetParam().upgradesBeforeTheAnswer)
        wire->hold(UPDATE_PROFILE_ECONOMY);
    app::enterMenu(*this);
    for (const char* control : {"ItemsTab", "Striker3", "Buy"}) {
        waitForControl(control);
        tap(control);
    }
    ASSERT_FALSE(StrikerStoreData::instance->striker(3).isLockStriker) << "this device paid with what it showed";
    std::int64_t owed = upgrades + striker - before;
    if (GetParam().upgradesBeforeTheAnswer) {
        waitForControl("Upgrade3");
        tap("Upgrade3");
        ASSERT_EQ(economy().masterCoins(), before - striker - firstUpgrade);
        owed += firstUpgrade;
        wire->releaseHeld();
    }
    wait(3);
    drainQueue();
    EXPECT_EQ(economy().masterCoins(), 0);
    EXPECT_EQ(coinsOnServer(), 0);

    constexpr std::int64_t won = 800;
    economy().AddCoins(won, false, false);
    wait(3);
    drainQueue();
    EXPECT_EQ(coinsOnServer(), won - owed) << "what was spent past the balance is paid first";
    EXPECT_EQ(economy().masterCoins(), won - owed);
    const Json strikers = serverDocument(userId(), "StrikerData")["Strikers"];
    EXPECT_EQ(strikers[0]["level"].asInt(-1), 2) << "the upgrades stand";
    EXPECT_FALSE(strikers[3]["islock"].asBool(true)) << "and so does the striker";
    EXPECT_EQ(strikers[3]["level"].asInt(-1), GetParam().upgradesBeforeTheAnswer ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BothOpen, SpentPastTheBalance,
                         testing::Values(Pace{"AtOnce", false}, Pace{"WhileTheAnswerIsOnItsWay", true}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game
