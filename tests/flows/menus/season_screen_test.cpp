#include "flows/menus/menu_test.h"
#include "game/items/booster_handler.h"
#include "game/menus/sale_booster_handler.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

class SeasonScreen : public MenuTest {
protected:
    static SeasonHandler& pass() { return *SeasonHandler::instance; }

    void launchInSeason() {
        launchAtHome();
        economy().setMasterXpLevel(3);
        SeasonHandler::setSeasonEnable(true);
    }
};

TEST_F(SeasonScreen, TheNextRowWaitsUntilItsLockHasOpened) {
    launchInSeason();
    pass().AddSeasonPoint(pass().seasonStages[0].requiredPoints + pass().seasonStages[1].requiredPoints);
    menu().Active_SeasonPanel();
    tapThrough({"Free1"});
    ASSERT_EQ(pass().seasonStages[1].free.state, RewardState::Animation);
    wait(0.5f);
    tap("Free2");
    EXPECT_EQ(pass().seasonStages[1].free.state, RewardState::Animation) << "a row that unlocks takes no tap";

    // Closed halfway, the opening starts again with the screen.
    back();
    menu().Active_SeasonPanel();
    wait(0.8f);
    EXPECT_EQ(pass().seasonStages[1].free.state, RewardState::Animation);
    wait(1);
    EXPECT_EQ(pass().seasonStages[1].free.state, RewardState::Avaliable);
    EXPECT_EQ(pass().seasonStages[1].video.state, RewardState::Avaliable);
    EXPECT_TRUE(canTap("Free2"));
}

TEST_F(SeasonScreen, TheHomeCardPassesTheBoosterSaleOn) {
    launchInSeason();
    preferences().setInt(booster_keys::everClaimed, 1);
    wait(1);
    EXPECT_FALSE(canTap("NextPack"));
    SaleBoosterHandler::saleBoosterEnableEvent.emit(true);
    wait(1);
    EXPECT_TRUE(canTap("NextPack"));
}

} // namespace
} // namespace game
