// A season's reward that two devices of one player take, neither knowing of the other's claim, is paid once: the
// device whose claim met the other's on the server gives its payment back when it merges, and says so.
#include "app/driver/menu_tour.h"
#include "flows/backend/one_player.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/progression/season_handler.h"

#include <csignal>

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

    /// A takes the first free reward, and is put away before its claim has its answer: it stays owed. Then B, which
    /// has not heard of it, takes it too, and its claim is stored.
    void takeOnAThenOnB() {
        onDevice(a.path(), hour, [&] {
            settle();
            ASSERT_EQ(economy().masterCoins(), before);
            wire->hold(ALL_STORE_DATA_API);
            claimTheFirstFreeReward();
            EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins);
        });
        onDevice(b.path(), minute, [&] {
            settle();
            ASSERT_NE(pass().seasonStages[0].free.state, RewardState::Collected)
                << "A's claim never reached the server";
            claimTheFirstFreeReward();
            settle();
            ASSERT_EQ(firstSeasonRewardOnServer(), RewardState::Collected);
        });
    }

    /// On A, once B's claim is merged in: the reward is paid once, by B, and the season screen says why A's coins went.
    void expectPaidOnceAndSaidSo() {
        settle();
        EXPECT_EQ(pass().seasonStages[0].free.state, RewardState::Collected);
        EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins) << "the reward is paid once, by B";
        EXPECT_EQ(coinsOnServer(), before + firstFreeCoins);
        app::enterMenu(*this);
        MenuSeasonPanels::instance->Active_SeasonPanel();
        wait(1);
        EXPECT_TRUE(shows("Collected on another device first, so it is paid only once."))
            << "the season screen says why the coins went";
    }
};

TEST_F(SeasonClaim, TakenOnTwoDevicesBeforeEitherHeardOfTheOtherIsPaidOnce) {
    registerOnBoth();
    takeOnAThenOnB();
    // A's next start merges B's copy in: the reward was B's first, so A gives its coins back, and says so.
    onDevice(a.path(), minute, [&] { expectPaidOnceAndSaidSo(); });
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

/// Where A's launch that merges B's claim in, and gives its own payment back, is killed.
enum class KilledAt { TheMergeTakenIn, TheFrameAfter };

void PrintTo(KilledAt at, std::ostream* out) {
    *out << (at == KilledAt::TheMergeTakenIn ? "TheMergeTakenIn" : "TheFrameAfter");
}

class SeasonClaimKilled : public SeasonClaim, public testing::WithParamInterface<KilledAt> {
protected:
    struct Hears : engine::Object {};
    Hears hears;
};

TEST_P(SeasonClaimKilled, WhileItsPaymentIsGivenBackTheRewardIsPaidOnceAndTheScreenStillSaysWhy) {
    registerOnBoth();
    takeOnAThenOnB();
    // A merges B's claim in, and is killed in the frame that takes the merged copy in and gives the coins back, or once
    // that frame is saved.
    killedOnDevice(
        a.path(), minute,
        [&] {
            settle();
            ASSERT_EQ(GetParam(), KilledAt::TheFrameAfter) << "the merged copy was never taken in";
            EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins);
        },
        [&] {
            if (GetParam() == KilledAt::TheMergeTakenIn)
                SeasonHandler::copyTakenInEvent.connect(hears, [] { std::raise(SIGKILL); });
        });
    // Neither paid twice nor taken back twice, and the screen still says why, though the launch was killed.
    onDevice(a.path(), minute, [&] { expectPaidOnceAndSaidSo(); });
    onDevice(b.path(), minute, [&] {
        settle();
        EXPECT_EQ(economy().masterCoins(), before + firstFreeCoins);
    });
}

INSTANTIATE_TEST_SUITE_P(Kills, SeasonClaimKilled, testing::Values(KilledAt::TheMergeTakenIn, KilledAt::TheFrameAfter),
                         [](const auto& info) {
                             std::ostringstream name;
                             PrintTo(info.param, &name);
                             return name.str();
                         });

} // namespace
} // namespace game
