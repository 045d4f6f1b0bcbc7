// What a match earns of XP and season points goes up as it is earned, won or lost, and is owed until the server has
// it: across a kill, even one while the result's banner shows, and through a launch without the network.
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/game.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

/// What a lost match against the computer at its easiest pays.
constexpr int lossXp = 5;
constexpr int lossPoints = 2;
/// What a won match against the computer at its easiest pays.
constexpr int winXp = 20;
constexpr int winCoins = 50;
constexpr int winPoints = 5;
/// What a lost match in the first arena pays.
constexpr int onlineLossXp = 10;

class MatchProgress : public BackendFlow {
protected:
    /// The XP and the season points, in the server's copy.
    std::pair<int, int> onServer() {
        return {serverProfile(userId())["masterXp"].asInt(-1),
                serverDocument(userId(), "SeasonData")["myRewardPoints"].asInt(-1)};
    }

    static std::pair<int, int> onThisDevice() { return {economy().MasterXp, SeasonHandler::instance->MyRewardPoint()}; }

    /// A registered player's start, once the welcome has been answered and the season is known.
    void startSettled() {
        startRegistered();
        app::enterMenu(*this);
        drainQueue();
        ASSERT_TRUE(SeasonHandler::IsSeasonEnable);
        ASSERT_EQ(onServer(), onThisDevice());
    }
};

TEST_F(MatchProgress, LostMatchesPlayedWithoutTheNetworkGoUpOnceItIsBackInThatLaunch) {
    inLaunch({}, [&] {
        startSettled();
        const std::pair<int, int> before = onThisDevice();
        setNetwork(false);
        for (int match = 0; match < 3; ++match)
            loseToTheComputer();
        const std::pair<int, int> after{before.first + 3 * lossXp, before.second + 3 * lossPoints};
        ASSERT_EQ(onThisDevice(), after);
        setNetwork(true);
        wait(31);
        drainQueue();
        EXPECT_EQ(onServer(), after) << "nothing else asked for an upload";
    });
}

TEST_F(MatchProgress, WhatAMatchEarnedGoesUpAtTheNextStartAfterAKillRightAfterIt) {
    // A new player's.
    const std::pair<int, int> after{lossXp, lossPoints};
    killedLaunch({}, [&] {
        startSettled();
        ASSERT_EQ(onThisDevice(), std::pair(0, 0));
        // Whatever the match asks for is taken and never answered.
        for (const HTTP_STATE operation : {UPDATE_PROFILE_ECONOMY, ALL_STORE_DATA_API})
            wire->hold(operation);
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        ASSERT_TRUE(waitUntil(app::canShoot));
        MatchResult::instance->userLostTheGame(false);
        ASSERT_TRUE(waitUntil([&] { return onThisDevice() == after; }, 20));
        // The match ends inside a frame, whose end writes what it paid.
        runFrames();
    });
    launch();
    wire.emplace();
    start();
    drainQueue();
    EXPECT_EQ(onThisDevice(), after) << "the device kept what the match paid";
    EXPECT_EQ(onServer(), after);
}

TEST_F(MatchProgress, AMatchWonIsKeptAndGoesUpAfterAKillDuringItsBanner) {
    // A new player's.
    const std::int64_t coins = Game::defaultCoins + winCoins;
    killedLaunch({}, [&] {
        startSettled();
        ASSERT_EQ(economy().masterCoins(), Game::defaultCoins);
        for (const HTTP_STATE operation : {UPDATE_PROFILE_ECONOMY, ALL_STORE_DATA_API})
            wire->hold(operation);
        app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
        ASSERT_TRUE(waitUntil(app::canShoot));
        MatchResult::instance->userWonTheGame(false);
        wait(1);
        ASSERT_FALSE(app::showsResultButtons()) << "the banner still shows";
    });
    launch();
    wire.emplace();
    start();
    drainQueue();
    const std::pair<int, int> after{winXp, winPoints};
    EXPECT_EQ(onThisDevice(), after) << "the device kept what the match paid";
    EXPECT_EQ(economy().masterCoins(), coins);
    EXPECT_EQ(onServer(), after);
    EXPECT_EQ(serverProfile(userId())["coins"].asLong(), coins);
}

TEST_F(MatchProgress, AnOnlineMatchLostGoesUpWithItsXp) {
    inLaunch({}, [&] {
        startSettled();
        const int before = economy().MasterXp;
        waitForControl("PlayOnline");
        tap("PlayOnline");
        waitForControl("Carrom");
        tap("Carrom");
        wait(2);
        waitForControl("PlayArena0");
        tap("PlayArena0");
        ASSERT_TRUE(waitUntil(
            [] {
                return MatchStatus::instance && MatchOnlineTurns::instance->isReadyToShootStriker &&
                       !MatchStatus::instance->isWinLoseOccured;
            },
            60))
            << "a bot sits down";
        MatchResult::instance->userLostTheGame(false);
        ASSERT_TRUE(waitUntil(app::showsResultButtons, 20));
        ASSERT_EQ(economy().MasterXp, before + onlineLossXp);
        drainQueue();
        EXPECT_EQ(onServer().first, before + onlineLossXp);
    });
}

} // namespace
} // namespace game
