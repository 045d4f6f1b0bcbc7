#include "game/core/match_seats.h"
#include "game/items/item.h"
#include "game/items/striker_store_data.h"
#include "game/progression/progression_test.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using Achievements = ProgressionTest;
using platform::Json;

constexpr int firstWinInArenaOne = 3; // "Tour Prodigy! Mumbai": win 3 in arena 1
constexpr int firstGame = 39;         // play 1 game
constexpr int firstPucks = 46;        // pocket 10 pucks
constexpr int firstQueen = 56;        // cover the queen once
constexpr int firstStreak = 174;      // win 3 in a row

TEST_F(Achievements, AFirstLaunchStoresEveryDefinitionWithItsTitle) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone; }));
    EXPECT_EQ(storedAchievements()["AchievementList"].size(), 194u);
    EXPECT_EQ(DataHandler::AchievementTittle[0], "Tour Prodigy! Kolkata");
    EXPECT_EQ(DataHandler::AchievementTittle[47], "Pocket Sniper!  2");
    EXPECT_EQ(DataHandler::AchievementTittle[193], "Seasonal Extravaganza! 5");
    std::set<int> ids;
    for (const Achievement& a : keeper().getAchievements()) {
        ids.insert(a.AchievementUniqueId);
        EXPECT_GT(a.TargetValue, 0) << a.AchievementUniqueId;
        EXPECT_NE(a.rewardType, QuestRewardType::NONE) << a.AchievementUniqueId;
        EXPECT_FALSE(a.getAchievementTargetText().empty()) << a.AchievementUniqueId;
    }
    EXPECT_EQ(ids.size(), 194u);
}

TEST_F(Achievements, GoalTextsFillInNamesAndNumbers) {
    launch(managers());
    const auto task = [](QUEST_ID kind, int target, auto setFilter) {
        DailyTask t;
        t.QuestId = kind;
        t.MaxCount = target;
        setFilter(t);
        return t.getTargetText();
    };
    EXPECT_EQ(task(QUEST_ID::WIN_X_GAMES_IN_XX_MODE, 3, [](DailyTask& t) { t.mode = ModeType::CARROM_MODE; }),
              "Win 3 games in CARROM mode.");
    EXPECT_EQ(task(QUEST_ID::WIN_X_GAMES_USING_XX_STRIKER, 2, [](DailyTask& t) { t.striker = STRIKER_ID::PRIME; }),
              "Win 2 games using Prime Star stricker.");
    EXPECT_EQ(task(QUEST_ID::WIN_X_GAMES_IN_XX_LOBBY, 5, [](DailyTask&) {}), "Win 5 games in None lobby.");
    EXPECT_EQ(task(QUEST_ID::NONE, 5, [](DailyTask&) {}), "");
    Achievement level;
    level.AchievementId = ACHIEVEMNT_ID::REACH_XP_LEVEL_X;
    level.TargetValue = 10;
    EXPECT_EQ(level.getAchievementTargetText(), "Reach XP level 10");
}

// Fault: a stored list longer than the definitions left the record unread for good, so claims paid again.
TEST_F(Achievements, AStoredListWithASurplusEntryStillSavesAClaim) {
    Json list = Json::array();
    for (int i = 0; i < 195; ++i)
        list.push(Json::object({{"IsRewarded", false},
                                {"IsUnlockedPopUpShown", i == firstGame},
                                {"currentValue", i == firstGame ? 1 : 0}}));
    const std::string stored =
        Json::object({{"RewardCount", 1}, {"WinStreakCount", 0}, {"AchievementList", list}}).dump();
    inLaunch(managers([&] { platform::preferences().setString(DataHandler::storageKey, stored); }), [&] {
        ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone; }));
        EXPECT_EQ(achievementValue(firstGame), 1) << "what was read stays";
        keeper().SetAchievementRewarded(
            keeper().getAchievementIndex(ACHIEVEMNT_ID::PLAY_X_GAMES_IN_ANY_LOBBY, firstGame));
    });
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone; }));
    EXPECT_TRUE(keeper().getAchievements()[std::size_t(firstGame)].IsRewarded);
    EXPECT_EQ(storedAchievements()["AchievementList"].size(), 194u);
}

TEST_F(Achievements, AnUnreadableRecordStartsAfreshAndIsWrittenAgain) {
    launch(managers([] { platform::preferences().setString(DataHandler::storageKey, "{not json"); }));
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone; }));
    EXPECT_EQ(storedAchievements()["AchievementList"].size(), 194u);
}

TEST_F(Achievements, ACountedLossCountsGamesPucksAndQueenAndBreaksTheStreakAtOnce) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone && TaskDesigner::Instance->TasksInited; }));
    keeper().achievementdata.WinStreakCount = 2;
    setUpOnlineMatch();
    for (int i = 0; i < 4; ++i)
        keeper().achievementdata.IncrementPuckPocketedCount();
    keeper().achievementdata.IncrementQueenCoveredCount();
    keeper().achievementdata.IncrementQueenCoveredCount();
    keeper().SetAchivementAtResult(false);

    EXPECT_EQ(achievementValue(firstGame), 1);
    EXPECT_EQ(achievementValue(firstPucks), 4);
    EXPECT_EQ(achievementValue(firstQueen), 1) << "one cover a match";
    EXPECT_EQ(achievementValue(firstWinInArenaOne), 0);
    // Stored before anything else happens, so quitting now cannot keep the streak.
    EXPECT_EQ(storedAchievements()["WinStreakCount"].asInt(), 0);
    EXPECT_EQ(keeper().achievementdata.PuckPocketedCount, 0);
    EXPECT_EQ(DataHandler::CurrentLobby, LobbyType::None);
}

TEST_F(Achievements, ACountedWinCountsOnlyTheArenaAndTheStreakItWasWonWith) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone && TaskDesigner::Instance->TasksInited; }));
    for (int win = 0; win < 3; ++win) {
        setUpOnlineMatch();
        keeper().SetAchivementAtResult(true);
    }
    EXPECT_EQ(achievementValue(firstWinInArenaOne), 3);
    EXPECT_EQ(achievementValue(0), 0) << "arena 0";
    EXPECT_EQ(achievementValue(firstStreak), 3);
    EXPECT_EQ(storedAchievements()["WinStreakCount"].asInt(), 3);
    EXPECT_EQ(DataHandler::AchievementIndexes.size(), 3u) << "played once, won in arena 1, won three in a row";
    EXPECT_EQ(keeper().achievementdata.RewardCount, 3);
}

// Fault: the counters of an uncounted match leaked into the next counted one.
TEST_F(Achievements, MatchesWithABotOrAFriendCountNothingAndLeaveNothingBehind) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone && TaskDesigner::Instance->TasksInited; }));
    for (const bool withFriend : {false, true}) {
        setUpOnlineMatch(withFriend);
        if (!withFriend) {
            MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_ONLINE);
            MatchSeats::current().usersInfo.at(1).isBotNew = true;
        }
        keeper().achievementdata.IncrementPuckPocketedCount();
        keeper().SetAchivementAtResult(true);
        MatchSeats::current().usersInfo.at(1).isBotNew = false;
    }
    EXPECT_EQ(achievementValue(firstGame), 0);
    EXPECT_EQ(keeper().achievementdata.WinStreakCount, 0);

    setUpOnlineMatch();
    keeper().SetAchivementAtResult(false);
    EXPECT_EQ(achievementValue(firstPucks), 0);
}

TEST_F(Achievements, TheStartUpRecountUnlocksWhatIsOwnedWithoutABanner) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone; }));
    wait(0.1f);
    // The first level and the free board, striker and puck set are there from the start.
    EXPECT_EQ(achievementValue(150), 1) << "XP level";
    EXPECT_GE(achievementValue(66), 1) << "boards";
    EXPECT_TRUE(DataHandler::AchievementIndexes.empty());
}

/// The first achievement of that kind.
const Achievement& firstOf(ACHIEVEMNT_ID kind) {
    const std::vector<Achievement>& all = DataHandler::Instance->getAchievements();
    return *std::ranges::find(all, kind, &Achievement::AchievementId);
}

// The items tell the achievements and the tasks what they unlock and upgrade: each kind recounts its own.
TEST_F(Achievements, AnItemWonForGoodAndAStrikerUpgradeCountAtOnce) {
    launch(managers());
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone && TaskDesigner::Instance->TasksInited; }));
    StrikerStoreData& store = *StrikerStoreData::instance;
    store.striker(1).isLockStriker = store.puck(1).isLockPuck = store.board(1).islock = true;
    store.striker(1).XpLevel = store.puck(1).XpLevel = store.board(1).availableAtXp = 0;
    for (const ACHIEVEMNT_ID kind : {ACHIEVEMNT_ID::UNLOCK_X_STRICKERS, ACHIEVEMNT_ID::UNLOCK_X_PUCKS,
                                     ACHIEVEMNT_ID::UNLOCK_X_BOARDS, ACHIEVEMNT_ID::UPGRADE_X_STRICKER_TO_LEVEL_5})
        raiseAchievement(kind, 0);
    const auto counts = [] {
        return std::array{firstOf(ACHIEVEMNT_ID::UNLOCK_X_STRICKERS).currentValue,
                          firstOf(ACHIEVEMNT_ID::UNLOCK_X_PUCKS).currentValue,
                          firstOf(ACHIEVEMNT_ID::UNLOCK_X_BOARDS).currentValue,
                          firstOf(ACHIEVEMNT_ID::UPGRADE_X_STRICKER_TO_LEVEL_5).currentValue};
    };
    std::array expected = counts();
    for (const ItemKind kind : {ItemKind::Striker, ItemKind::Puck, ItemKind::Board}) {
        Item{kind, 1}.grant();
        ++expected.at(std::size_t(kind));
        EXPECT_EQ(counts(), expected) << "after an item of kind " << int(kind);
    }

    DailyTask& upgrades = tasks().dailyQuests.Tasks[0];
    upgrades = DailyTask{};
    upgrades.QuestId = QUEST_ID::UPGRADE_X_STRICKER;
    upgrades.MaxCount = 3;
    Strikers& striker = store.striker(0);
    striker.upgradeLevel = 4; // the achievement counts strikers at level 5
    ASSERT_TRUE(canUpgrade(striker));
    grantUpgrade(striker);
    ++expected[3];
    EXPECT_EQ(counts(), expected);
    EXPECT_EQ(upgrades.CurrentCount, 1);
}

} // namespace
} // namespace game
