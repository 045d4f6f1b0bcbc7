// A level reached in a match is celebrated on the device that reached it, whatever the services answer meanwhile; one
// that another device's XP brings is shown in the top bar, and paid no second time.
#include "app/driver/menu_tour.h"
#include "engine/ui/label.h"
#include "flows/backend/one_player.h"
#include "game/core/economy_rates.h"

namespace game {
namespace {

/// A loss at the easiest level.
constexpr int xpOfALoss = 5;

class LevelUp : public OnePlayer {
protected:
    LevelUp() : OnePlayer(Became::TheFacebookLoginOfANewDevice) {}

    /// One XP short of the next level, as the server keeps it too.
    void nearTheNextLevel() {
        economy().AddXp(economy().xpRequiredAt(economy().MasterXpLevel) - economy().MasterXp - 1, true);
        settle();
    }

    /// The level that the top bar shows, beside its caption.
    std::string topBarLevel() const {
        return findNode("TopBar/Experience")->children().front()->children().back()->get<Label>()->text();
    }
};

TEST_F(LevelUp, AMatchOnOneDeviceShowsAndPaysItThereAndTheOtherShowsTheLevelInItsTopBarAlone) {
    registerOnBoth();
    // Each device is a process of its own: what both expect is counted from a new player's.
    const std::int64_t gems = Game::defaultGems + EconomyRates::levelUpGemReward;
    onDevice(a.path(), hour, [&] {
        settle();
        ASSERT_EQ(economy().masterDiamonds(), Game::defaultGems);
        nearTheNextLevel();
        EXPECT_TRUE(loseToTheComputer()) << "while the services answer the match's XP";
        settle();
        ASSERT_EQ(economy().MasterXpLevel, 2);
        EXPECT_EQ(economy().masterDiamonds(), gems);
    });
    onDevice(b.path(), hour, [&] {
        settle();
        app::enterMenu(*this);
        EXPECT_EQ(economy().MasterXpLevel, 2) << "the other's level comes with its XP";
        EXPECT_EQ(topBarLevel(), "2");
        EXPECT_EQ(economy().masterDiamonds(), gems) << "and its reward, once";
        EXPECT_FALSE(loseToTheComputer()) << "a match that reaches no new level here celebrates none";
        settle();
        EXPECT_EQ(economy().MasterXp, xpOfALoss - 1 + xpOfALoss);
        EXPECT_EQ(economy().masterDiamonds(), gems);
    });
}

} // namespace
} // namespace game
