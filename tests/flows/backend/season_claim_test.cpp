// A season's reward that two devices of one player take, neither knowing of the other's claim, is paid once: the
// device whose claim met the other's on the server gives its payment back when it merges, and says so.
#include "app/driver/menu_tour.h"
#include "flows/backend/one_player.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

constexpr double minute = 60;

class SeasonClaim : public OnePlayer {
protected:
    SeasonClaim() : OnePlayer(Became::TheFacebookLoginOfANewDevice) {}

    static SeasonHandler& pass() { return *SeasonHandler::instance; }
    static constexpr std::int64_t firstFreeCoins = 200;
    /// A new player's coins: each launch runs in a process of its own, so the tests name them.
    static constexpr std::int64_t before = 2000;

    /// The first stage's free reward, taken through the season screen.
    void claimTheFirstFreeReward() {
        app::enterMenu(*this);
        if (pass().seasonStages[0].free.state != RewardState::Collected)
            pass().AddSeasonPoint(pass().seasonStages[0].requiredPoints);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        wait(1);
        tap("Free1");
        wait(1);
        ASSERT_EQ(pass().seasonStages[0].free.state, RewardState::Collected);
    }

    std::int64_t coinsOnServer() { return serverProfile(userId())["coins"].asLong(); }
};

TEST_F(SeasonClaim, TakenOnTwoDevicesBeforeEitherHeardOfTheOtherIsPaidOnce) {
    registerOnBoth();
    // A takes the reward, and is put away before its claim has its answer: it stays owed.
    onDevice(a.path(), hour, [&] {
        settle();
        ASSERT_EQ(economy().masterCoins(), before);
        wire->hold(ALL_STORE_DATA_API);
        claimTheFirstFreeReward();
        EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins);
    });
    // B, which has not heard of it, takes it too, and its claim is stored.
    onDevice(b.path(), minute, [&] {
        settle();
        ASSERT_NE(pass().seasonStages[0].free.state, RewardState::Collected) << "A's claim never reached the server";
        claimTheFirstFreeReward();
        settle();
        ASSERT_EQ(firstSeasonRewardOnServer(), RewardState::Collected);
    });
    // A's next start merges B's copy in: the reward was B's first, so A gives its coins back, and says so.
    onDevice(a.path(), minute, [&] {
        settle();
        EXPECT_EQ(pass().seasonStages[0].free.state, RewardState::Collected);
        EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins) << "the reward is paid once, by B";
        EXPECT_EQ(coinsOnServer(), before + firstFreeCoins);
        app::enterMenu(*this);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        wait(1);
        EXPECT_TRUE(shows("Collected on another device first, so it is paid only once."))
            << "the season screen says why the coins went";
    });
    onDevice(b.path(), minute, [&] {
        settle();
        EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins);
    });
}

TEST_F(SeasonClaim, OneWhoseAnswerWasLostIsKeptOnceWhenTheServerHasIt) {
    registerOnBoth();
    onDevice(a.path(), hour, [&] {
        settle();
        ASSERT_EQ(economy().masterCoins(), before);
        // The server stores the claim, but the device never hears so before it is put away.
        wire->tamper(ALL_STORE_DATA_API, [](platform::WebResponse& response) { response = {.error = "lost"}; });
        claimTheFirstFreeReward();
    });
    // B takes in the claim, and a point of its own goes up on top of it.
    onDevice(b.path(), minute, [&] {
        settle();
        ASSERT_EQ(pass().seasonStages[0].free.state, RewardState::Collected);
        pass().AddSeasonPoint(1);
        settle();
    });
    onDevice(a.path(), minute, [&] {
        settle();
        ASSERT_FALSE(wire->sent(FETCH_DATA_API).empty()) << "the server's copy is ahead, and is merged in";
        EXPECT_EQ(pass().seasonStages[0].free.state, RewardState::Collected);
        EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins) << "neither lost nor paid twice";
        EXPECT_EQ(coinsOnServer(), before + firstFreeCoins);
        EXPECT_EQ(firstSeasonRewardOnServer(), RewardState::Collected);
    });
}

} // namespace
} // namespace game
