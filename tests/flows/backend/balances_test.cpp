// One player's coins, gems, XP and trophies on two and three devices: what each device earns or spends is added to
// what the others did, in turn and while both are open, and nothing is lost or paid twice.
#include "app/driver/menu_tour.h"
#include "flows/backend/one_player.h"
#include "game/backend/server_copy.h"
#include "game/core/menu_facets/game_state.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/progression/reward_manager.h"
#include "platform/preferences.h"
#include "support/drive_process.h"

namespace game {
namespace {

constexpr std::int64_t pack = 10'000;

class Balances : public OnePlayer, public testing::WithParamInterface<Became> {
protected:
    Balances() : OnePlayer(GetParam()) {}

    /// As the player does it: the shop's first pack, from the test store.
    void buyThePack() {
        app::enterMenu(*this);
        waitForControl("ShopTab");
        tap("ShopTab");
        waitForControl("Pack0");
        tap("Pack0");
        waitForControl("ConfirmPurchase");
        tap("ConfirmPurchase");
        wait(1);
        settle();
    }

    /// Takes the day's reward on its panel, and returns the coins that it paid.
    std::int64_t takeTheDaysReward() {
        app::enterMenu(*this);
        if (!canTap("Collect"))
            RewardManager::showRewardMenu(std::max(RewardManager::presentDay, 1));
        waitForControl("Collect");
        const std::int64_t before = economy().masterCoins();
        tap("Collect");
        wait(1);
        settle();
        return economy().masterCoins() - before;
    }

    struct Held {
        std::int64_t coins, gems;
        std::int64_t xp; ///< in all, from level 1
        std::int64_t trophies;
        bool operator==(const Held&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Held& held) {
            return out << held.coins << " coins, " << held.gems << " gems, " << held.xp << " XP, " << held.trophies
                       << " trophies";
        }
    };

    static Held heldHere() {
        return {economy().masterCoins(), economy().masterDiamonds(),
                economy().xpInAll(economy().MasterXpLevel, economy().MasterXp), SaveLoad::savedGames.playerTrophies};
    }

    Held onTheServer() {
        const Json profile = serverProfile(userId());
        return {profile["coins"].asLong(), profile["diamonds"].asLong(),
                economy().xpInAll(profile["masterXpLevel"].asInt(), profile["masterXp"].asInt()),
                profile["playerTrophies"].asLong()};
    }
};

// Each launch runs in a process of its own: what one launch found, the next reads from the server.
TEST_P(Balances, APackBoughtOnOneAndAnUpgradeOnTheOtherInTurnAddUpOnEveryCopy) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        const Held before = heldHere();
        buyThePack();
        // XP and trophies that this device earns go on top of the other's too.
        economy().AddXp(30, true);
        PlayerProfileManager::instance->AddTrophies(12);
        settle();
        ASSERT_EQ(heldHere().coins, before.coins + pack);
        ASSERT_EQ(onTheServer(), heldHere());
    });
    onDevice(b.path(), day + hour, [&] {
        settle();
        Held expected = onTheServer();
        EXPECT_EQ(heldHere(), expected) << "the older device takes the pack at its welcome";
        expected.coins += takeTheDaysReward() - upgradeCost;
        expected.xp += 20;
        upgradeFirstStriker();
        economy().AddXp(20, true);
        settle();
        EXPECT_EQ(heldHere(), expected) << "and adds its own changes to it";
        EXPECT_EQ(onTheServer(), expected);
        EXPECT_GT(expected.coins, Game::defaultCoins + pack - upgradeCost) << "the day's reward paid coins";
    });
    onDevice(a.path(), hour, [&] {
        settle();
        const Held held = heldHere();
        EXPECT_EQ(held, onTheServer()) << "the first device keeps its pack and takes the other's upgrade";
        EXPECT_GT(held.coins, Game::defaultCoins + pack - upgradeCost);
        EXPECT_EQ(held.trophies, Game::defaultRating + 12);
        EXPECT_EQ(onThisDevice().first, 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Devices, Balances,
                         testing::Values(Became::ACopyOfTheSave, Became::TheFacebookLoginOfANewDevice),
                         [](const auto& test) { return nameOf(test.param); });

/// A third device of the account, in a process of its own, on the services of the launch that runs.
class ThirdDevice : public OnePlayer {
protected:
    ThirdDevice() : OnePlayer(Became::TheFacebookLoginOfANewDevice) {}

    support::DriveProcess startThird() {
        platform::DataFolder(c.path()).write(
            "facebook_account", Json::object({{"id", facebookId}, {"name", "Asha"}, {"session", false}}).dump());
        return support::DriveProcess(c.path(),
                                     {"--services", connections().localServices()->clientConfigFile().string()});
    }

    static void waitToTap(support::DriveProcess& device, std::string_view control) {
        for (int second = 0; second < 30 && !device.canTap(control); ++second)
            device.run("wait 1");
        device.run("tap {}", control);
    }

    /// The third device's first run: it logs in with the account, and restores the profile that it finds.
    static void adopt(support::DriveProcess& device) {
        waitToTap(device, "Use");
        waitToTap(device, "FacebookLogin");
        waitToTap(device, "RestoreFoundProfile");
        device.run("wait 8");
    }

    static void buyThePack(support::DriveProcess& device) {
        // The first run's tutorial goes first, as the player follows it: a tap on the one control that it lets him
        // reach. What opens then is closed.
        for (int step = 0; step < 40 && !device.canTap("ShopTab"); ++step) {
            const Json::Array controls = device.run("screen")["controls"].items();
            if (controls.size() == 1)
                device.run("tap {} {}", controls.front()["x"].asInt(), controls.front()["y"].asInt());
            else
                device.run("{}", device.canTap("Close") ? "tap Close" : controls.empty() ? "wait 1" : "back");
        }
        waitToTap(device, "ShopTab");
        waitToTap(device, "Pack0");
        waitToTap(device, "ConfirmPurchase");
        device.run("wait 3");
    }

    std::int64_t coinsOnTheServer() { return serverProfile(userId())["coins"].asLong(); }

    support::TemporaryFolder c;
};

// B is open when the third device adopts the profile and buys the pack; B, which knew nothing of it, then upgrades.
TEST_F(ThirdDevice, BuysThePackWhileAnotherIsOpenAndUpgradesAndBothAddUp) {
    registerOnBoth();
    // Each launch runs in a process of its own: all start from a new player's coins.
    constexpr std::int64_t before = Game::defaultCoins;
    onDevice(b.path(), hour, [&] {
        settle();
        ASSERT_EQ(economy().masterCoins(), before);
        ASSERT_EQ(coinsOnTheServer(), before);
        // The profile found has finished the first run, which the third device then skips.
        askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"IsFtueComplete", true}});
        support::DriveProcess third = startThird();
        adopt(third);
        buyThePack(third);
        ASSERT_EQ(coinsOnTheServer(), before + pack) << "the pack reached the server";

        upgradeFirstStriker();
        settle();
        EXPECT_EQ(economy().masterCoins(), before + pack - upgradeCost)
            << "the device that was open sees the pack at the answer to its own write";
        EXPECT_EQ(coinsOnTheServer(), before + pack - upgradeCost) << "and its write did not take it away";

        // The third device's next write adds to the upgrade, not over it.
        buyThePack(third);
        EXPECT_EQ(coinsOnTheServer(), before + 2 * pack - upgradeCost);
        third.quit();
    });
    onDevice(a.path(), hour, [&] {
        settle();
        EXPECT_EQ(economy().masterCoins(), before + 2 * pack - upgradeCost) << "the first device takes both";
        EXPECT_EQ(coinsOnTheServer(), before + 2 * pack - upgradeCost);
    });
}

using BalanceWrites = BackendFlow;

// The server adds the coins, and its answer is lost on the way; the game is killed before it sends them again. The next
// launch sends the same totals under the same key, which add nothing more.
TEST_F(BalanceWrites, OneWhoseAnswerWasLostIsAddedOnceAfterAKill) {
    constexpr std::int64_t reward = 500;
    killedLaunch({}, [&] {
        startRegistered();
        app::enterMenu(*this);
        wire->tamper(UPDATE_PROFILE_ECONOMY, [](platform::WebResponse& response) { response = {.error = "lost"}; });
        economy().AddCoins(reward, false, false);
        drainQueue();
        ASSERT_EQ(serverProfile(userId())["coins"].asLong(), Game::defaultCoins + reward) << "the server took them";
        ASSERT_TRUE(ServerCopy::isOwed(UPDATE_PROFILE_ECONOMY));
    });
    start();
    app::enterMenu(*this);
    EXPECT_TRUE(waitUntil([] { return !ServerCopy::isOwed(UPDATE_PROFILE_ECONOMY); }, 40)) << "it went again";
    EXPECT_EQ(serverProfile(userId())["coins"].asLong(), Game::defaultCoins + reward);
    EXPECT_EQ(economy().masterCoins(), Game::defaultCoins + reward);
}

/// One device completes a level in matches that earn season points too, while the other stood where it had left them.
class LevelOnTwoDevices : public OnePlayer {
protected:
    LevelOnTwoDevices() : OnePlayer(Became::TheFacebookLoginOfANewDevice) {}

    struct Stand {
        int level, xp, points, stage;
        bool operator==(const Stand&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Stand& stand) {
            return out << "level " << stand.level << ", " << stand.xp << " XP, " << stand.points << " points at stage "
                       << stand.stage;
        }
    };

    static Stand here() {
        const SeasonHandler& pass = *SeasonHandler::instance;
        return {economy().MasterXpLevel, economy().MasterXp, pass.MyRewardPoint(), pass.MyCurrentStage()};
    }
    static Stand saved() {
        const Game& game = SaveLoad::savedGames;
        return {game.xpsLevel, game.xps, game.seasonRewardPoint, game.seasonCurrentStage};
    }
    Stand onTheServer() {
        const Json profile = serverProfile(userId());
        const Json season = serverDocument("SeasonData");
        return {profile["masterXpLevel"].asInt(), profile["masterXp"].asInt(), season["myRewardPoints"].asInt(),
                season["currentStage"].asInt()};
    }
};

// B's next start takes the level that A reached and A's points; B then opens the season screen and is started again:
// nothing of it lowers the level or adds points that nobody earned.
TEST_F(LevelOnTwoDevices, ALevelAndPointsReachedOnOneAreTheOthersAndStay) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        economy().AddXp(economy().xpRequiredAt(1) + economy().xpRequiredAt(2) - 10, true);
        loseToTheComputer();
        settle();
        ASSERT_EQ(here().level, 2);
        ASSERT_GT(here().points, 0);
        ASSERT_EQ(onTheServer(), here());
    });
    onDevice(b.path(), hour, [&] {
        settle();
        ASSERT_EQ(here(), onTheServer());
    });
    onDevice(a.path(), day, [&] {
        settle();
        loseToTheComputer();
        loseToTheComputer();
        settle();
        ASSERT_EQ(here().level, 3);
        ASSERT_EQ(onTheServer(), here());
    });
    for (int start = 0; start < 2; ++start)
        onDevice(b.path(), hour, [&] {
            settle();
            const Stand server = onTheServer();
            EXPECT_EQ(server.level, 3) << "start " << start;
            EXPECT_EQ(here(), server) << "start " << start;
            MenuSeasonPanels::instance->Active_SeasonPanel();
            settle();
            EXPECT_EQ(here(), server) << "start " << start;
            EXPECT_EQ(saved(), server) << "start " << start;
            EXPECT_EQ(onTheServer(), server) << "start " << start;
        });
}

} // namespace
} // namespace game
