/*
 * Plays whole offline matches from the first shot to the result and on to a rematch or the menu. A
 * seed picks mode, play type, difficulty and the way out. playToTheEnd shoots for the seats that
 * are not the computer's and, after every turn, checks that no piece or point was lost or made up.
 * The test then checks coins, experience and the exit.
 */
#include "flows/match/match_test.h"

#include "app/driver/match_play.h"
#include "engine/ui/button.h"
#include "game/core/arenas.h"
#include "game/core/economy_manager.h"
#include "game/core/match_kind.h"

#include <fmt/core.h>

#include <cstdlib>

namespace game {
namespace {

constexpr MatchMode offlineModes[] = {MatchMode::TWO_PLAYER_WITH_AI, MatchMode::FOUR_PLAYER_WITH_AI,
                                      MatchMode::TWO_PLAYER_WITH_SAME_DEVICE, MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE};
constexpr PieceColor colors[] = {PieceColor::BLACK_PIECE_ID, PieceColor::WHITE_PIECE_ID, PieceColor::RED_PIECE_ID};
constexpr int mostTurns = 600;

/// Seeds 0 to 11 cover each mode in each play type, and 0 to 35 each of those at each difficulty.
struct Setting {
    // Stays the first member: the defaults below are worked out from it. Seed 9 gives mode 1, type
    // 2, difficulty 0 and a rematch.
    int seed;
    MatchMode mode = offlineModes[seed % 4];
    PlayType type = static_cast<PlayType>(seed / 4 % 3);
    // seed % 3 alone would repeat every 12 seeds together with mode and type. Adding seed / 12
    // shifts it, so seeds 0, 12 and 24 give difficulties 0, 1 and 2.
    Difficulty difficulty = static_cast<Difficulty>((seed + seed / 12) % 3);
    bool asksForRematch = seed % 7 < 3; ///< independent of the other three
};

class WholeMatch : public MatchTest, public testing::WithParamInterface<int> {
protected:
    /// Every piece is on the board, on the score list, or the queen who waits for her cover.
    static std::vector<int> account() {
        std::vector<int> counts;
        for (const PieceColor color : colors) {
            const auto scored = std::ranges::count(match().scoreHelperNewList, color, &ScoreHelperNew::color);
            const bool waits = color == PieceColor::RED_PIECE_ID && match().isTryingForCover;
            counts.push_back(countOnBoard(color) + static_cast<int>(scored) + waits);
        }
        return counts;
    }

    static int pointsOnScoreList() {
        const PlayType type = MatchKind::current().getPlayType();
        int points = 0;
        for (const ScoreHelperNew& entry : match().scoreHelperNewList) {
            // Outside free style the queen stands on the list but brings no points.
            if (entry.color != PieceColor::RED_PIECE_ID || type == PlayType::FREESTYLE_TYPE)
                points += rules::penaltyValue(type, entry.color);
        }
        return points;
    }

    void playToTheEnd() {
        // The count at the start is the measure for the entire match, whatever falls or returns.
        const std::vector<int> pieces = account();
        while (!match().isWinLoseOccured) {
            // Read before the shot, so the wait below sees the counter move. On the computer's
            // turn there is nothing to do but wait.
            const int turn = match().onlyTurnSyncCounter;
            ASSERT_LT(turn, mostTurns);
            if (!match().isCurrentTurnIsOfAI()) {
                ASSERT_TRUE(waitUntil(app::canShoot));
                app::shootLikeABot(*this);
            }
            ASSERT_TRUE(waitUntil([&] { return match().onlyTurnSyncCounter > turn; }, 60)) << "stuck in turn " << turn;
            ASSERT_EQ(account(), pieces) << "after turn " << turn;
            ASSERT_EQ(match().firstTeamScore + match().secondTeamScore, pointsOnScoreList()) << "after turn " << turn;
        }
    }
};

TEST_P(WholeMatch, EndsPaysAndLeadsOn) {
    const Setting setting{GetParam()};
    launchToMenu(setting.seed);
    start(setting.mode, setting.type, setting.difficulty);
    const EconomyManager& economy = *EconomyManager::instance;
    const std::int64_t coinsBefore = economy.masterCoins();
    const std::pair experienceBefore{economy.MasterXpLevel, economy.MasterXp};

    // An ASSERT in the helper leaves only the helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(playToTheEnd());
    const bool won = MatchKind::didYouWonTheGame;
    // scripts/soak reads this line.
    fmt::print("match mode {} difficulty {} won {:d} turns {}\n", setting.mode, setting.difficulty, won,
               match().onlyTurnSyncCounter);

    ASSERT_TRUE(waitUntil([] { return match().bottomHomeButton->isShown(); }));
    wait(1);
    const int prize = Arenas::current().computerModeWinRewards.at(static_cast<int>(setting.difficulty)).coinReward;
    EXPECT_EQ(economy.masterCoins() - coinsBefore, won && isAgainstComputer(setting.mode) ? prize : 0);
    // Pairs compare the level first, so a level-up counts as a gain even if the points within the
    // level start again lower. A lost match must gain too.
    EXPECT_GT(std::pair(economy.MasterXpLevel, economy.MasterXp), experienceBefore);
    // The panel has to be closed before the buttons of the result are tapped.
    if (match().levelUpPanel->isShown()) {
        tap(controls().back().position);
        wait(1);
    }

    if (setting.asksForRematch) {
        tap(match().rematchButton->node().name);
        EXPECT_TRUE(waitUntil(app::canShoot));
        // A rematch must start from zero, not from the old score.
        EXPECT_EQ(match().firstTeamScore + match().secondTeamScore, 0);
    } else {
        tap(match().bottomHomeButton->name);
        waitForScene("MainMenu");
    }
}

/// One match of each mode, unless MATCH_SEED names one.
std::vector<int> seeds() {
    const char* chosen = std::getenv("MATCH_SEED");
    return chosen ? std::vector{std::atoi(chosen)} : std::vector{4, 9, 2, 7};
}

// Tests are named by their seed, so a failed one shows the value to put in MATCH_SEED.
INSTANTIATE_TEST_SUITE_P(Seeded, WholeMatch, testing::ValuesIn(seeds()), testing::PrintToStringParamName());

} // namespace
} // namespace game
