#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

using SeasonPass = BackendFlow;

// No ad network fills here, so a video reward can only be taken by an owner of the pass.
TEST_F(SeasonPass, AnOwnerThatTheBackendNamesTakesVideoRewardsWithoutAnAd) {
    startRegistered();
    app::enterMenu(*this);
    economy().setMasterXpLevel(3);
    perform(WELCOME_API);
    ASSERT_TRUE(SeasonHandler::IsSeasonEnable) << "the welcome carries this build's season";
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    wait(1);
    tap("Video1");
    wait(1);
    EXPECT_NE(pass.seasonStages[0].video.state, RewardState::Collected);

    backend().grantSeasonPass(userId());
    perform(WELCOME_API);
    ASSERT_TRUE(SaveLoad::savedGames.isSeasonPassPurchased);
    tap("Video1");
    wait(1);
    EXPECT_EQ(pass.seasonStages[0].video.state, RewardState::Collected);
    EXPECT_TRUE(SaveLoad::savedGames.isSeasonPassGoldNameClaim);
}

} // namespace
} // namespace game
