// A striker upgraded on two devices of one player, each without the other's upgrade, stands at the levels that both
// paid for, up to its highest: a level that finds no room there is paid back, once, to the device whose upgrade it was.
#include "app/driver/menu_tour.h"
#include "flows/backend/one_player.h"

namespace game {
namespace {

constexpr double minute = 60;
constexpr const char* repaidText = "Upgraded on another device too: the level past the top is paid back.";

/// Given to the player before either device upgrades, so that both can pay for the top levels.
constexpr std::int64_t givenCoins = 20000;
constexpr std::int64_t givenGems = 300;
/// The first striker's highest level.
constexpr int top = 10;

struct Cut {
    const char* name;
    int from;           ///< the first striker's level on both devices
    int raisesOnA;      ///< A takes it to the top; B raises it once, which is cut
    std::int64_t coins; ///< what every copy holds in the end: A's upgrades paid, B's given back
    std::int64_t gems;
};

void PrintTo(const Cut& cut, std::ostream* out) {
    *out << cut.name;
}

// The last two rows of the first striker cost 9,000 coins and 100 gems.
constexpr Cut cuts[] = {
    {"TheTopLevelInGems", 9, 1, Game::defaultCoins + givenCoins, Game::defaultGems + givenGems - 100},
    {"ALevelInCoins", 8, 2, Game::defaultCoins + givenCoins - 9000, Game::defaultGems + givenGems - 100},
};

class CutUpgrades : public OnePlayer, public testing::WithParamInterface<Cut> {
protected:
    CutUpgrades() : OnePlayer(Became::TheFacebookLoginOfANewDevice) {}

    using Holding = std::tuple<int, std::int64_t, std::int64_t>;
    static Holding here() {
        return {StrikerStoreData::instance->striker(0).upgradeLevel, economy().masterCoins(),
                economy().masterDiamonds()};
    }
    Holding onTheServer() {
        const Json profile = serverProfile(userId());
        return {serverDocument("StrikerData")["Strikers"][0]["level"].asInt(-1), profile["coins"].asLong(),
                profile["diamonds"].asLong()};
    }

    bool strikersTabSaysRepaid() {
        app::enterMenu(*this);
        waitForControl("ItemsTab");
        tap("ItemsTab");
        waitForControl("Striker0");
        return shows(repaidText);
    }
};

TEST_P(CutUpgrades, ArePaidBackOnceToTheDeviceWhoseLevelFoundNoRoom) {
    const Cut& cut = GetParam();
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        StrikerStoreData::instance->striker(0).upgradeLevel = cut.from;
        StrikerStoreData::instance->SaveDataStriker(true);
        economy().setMasterCoins(economy().masterCoins() + givenCoins);
        economy().SaveCoins();
        economy().setMasterDiamonds(economy().masterDiamonds() + givenGems);
        economy().SaveDiamonds();
        settle();
    });
    // B upgrades offline, on the copy from before A's upgrades.
    onDevice(b.path(), minute, [&] {
        settle();
        ASSERT_EQ(StrikerStoreData::instance->striker(0).upgradeLevel, cut.from);
        setNetwork(false);
        upgradeFirstStriker();
    });
    const Holding both{top, cut.coins, cut.gems};
    onDevice(a.path(), minute, [&] {
        settle();
        for (int raise = 0; raise < cut.raisesOnA; ++raise)
            upgradeFirstStriker();
        settle();
        ASSERT_EQ(here(), both);
        ASSERT_EQ(onTheServer(), both);
    });
    onDevice(b.path(), minute, [&] {
        settle();
        ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "A's upgrades put the server's copy ahead";
        EXPECT_EQ(here(), both) << "B's level past the top is paid back";
        EXPECT_EQ(onTheServer(), both);
        EXPECT_TRUE(strikersTabSaysRepaid());
    });
    onDevice(a.path(), minute, [&] {
        settle();
        EXPECT_EQ(here(), both) << "and on no other device";
        EXPECT_EQ(onTheServer(), both);
        EXPECT_FALSE(strikersTabSaysRepaid());
    });
    onDevice(b.path(), minute, [&] {
        settle();
        EXPECT_EQ(here(), both) << "once";
    });
}

INSTANTIATE_TEST_SUITE_P(Rows, CutUpgrades, testing::ValuesIn(cuts),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace game
