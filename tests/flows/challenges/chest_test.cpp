/*
 * Follows a chest from a won timed level to its payment on the challenge map. One test fills the
 * level table with levels that are all owed a chest and opens them in turn; the other wins a real
 * level and checks what may appear before its chest is closed. Both watch the single chest panel,
 * whose data pointer names the level being paid, and both claim with ChestContinue. The map shows
 * one chest per opening, so it has to be left and entered again for the next.
 */
#include "app/driver/menu_tour.h"
#include "flows/challenges/challenge_test.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/preference_keys.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/items/striker_store_data.h"
#include "platform/preferences.h"

// The chests of won timed levels.

namespace game {
namespace {

using ChallengeChest = ChallengeTest;

TimerChallengeRewardUI& chest() {
    return *TimerChallengeRewardUI::Instance;
}

TEST_F(ChallengeChest, MoreTimedLevelsThanBoardsOpenEveryChestAndTheLastPaysOnlyCoinsAndGems) {
    launchToMenu();
    app::enterMenu(*this);
    const int boards = static_cast<int>(StrikerStoreData::instance->boards.size());
    // Chests give boards 1, 3, 4, ...: the timed level at `boards - 2` would name a board past the last.
    const int timedLevels = boards;
    // Resized before the map opens, since the chest panel points into this vector and a later
    // resize could move its entries.
    levels().challengeDatas.resize(static_cast<std::size_t>(timedLevels));
    // Assigning a whole entry also puts the fields not named here, such as hasOpenedChest, back to
    // their defaults.
    for (ChallengeData& entry : levels().challengeDatas)
        entry = {.timer = 60,
                 .totalStrikes = 5,
                 .totalPicesToTake = 1,
                 .noOfStar = 1,
                 .isUnlock = true,
                 .isPlayed = true,
                 .hasEearnedChest = true};

    tap("Challenge");
    for (int opened = 0; opened < timedLevels; ++opened) {
        ASSERT_TRUE(waitUntil([] { return chest().isActive(); })) << opened;
        // The distance from the start of the table gives the level's index, so the test doesn't
        // depend on the order in which chests are offered.
        const int index = static_cast<int>(chest().data - levels().challengeDatas.data());
        // With 10 boards, for example, level 7 gives board 9, the last one, while levels 8 and 9
        // would name boards 10 and 11 and so pay two rewards instead of three.
        const bool pastTheLast = level(index).boardIdToUnlock >= boards;
        EXPECT_EQ(chest().generatedReward.size(), pastTheLast ? 2u : 3u) << index;
        const std::int64_t gems = EconomyManager::instance->masterDiamonds();
        // Going back with a chest open must not leave the map.
        back();
        EXPECT_EQ(MenuNavigation::instance->currentState, GameState::challengePanel) << "the chest is taken first";
        waitForControl("ChestContinue");
        tap("ChestContinue");
        EXPECT_GT(EconomyManager::instance->masterDiamonds(), gems);
        EXPECT_TRUE(level(index).hasOpenedChest);
        if (!pastTheLast)
            EXPECT_FALSE(StrikerStoreData::instance->board(level(index).boardIdToUnlock).islock);
        // The map opens the next chest when it opens again.
        back();
        waitForControl("Challenge");
        tap("Challenge");
        if (opened + 1 == timedLevels)
            break;
    }
    wait(1);
    EXPECT_FALSE(chest().isActive());
    EXPECT_EQ(level(0).boardIdToUnlock, 1);
    EXPECT_EQ(level(1).boardIdToUnlock, 3);
}

TEST_F(ChallengeChest, RateUsWaitsUntilTheChestOfAWonTimedLevelHasClosed) {
    constexpr int firstTimedLevel = 4;
    launchToMenu();
    app::enterMenu(*this);
    ASSERT_GT(level(firstTimedLevel).timer, 0);
    startLevel(firstTimedLevel);
    winLevel();
    finishResult();
    // Set before the menu loads, so that the rating prompt is due at the same moment as the chest.
    platform::preferences().setInt(preference_keys::matchesSinceRateUs, 6);
    tap("Next");
    waitForScene("MainMenu");
    ASSERT_TRUE(waitUntil([] { return chest().isActive(); }));
    // Gives the prompt time to show up wrongly; checked at once, its absence would prove little.
    wait(1);
    EXPECT_FALSE(canTap("FiveStars")) << "the chest comes first";
    waitForControl("ChestContinue");
    tap("ChestContinue");
    EXPECT_TRUE(waitUntil([&] { return canTap("FiveStars"); }, 3));
}

} // namespace
} // namespace game
