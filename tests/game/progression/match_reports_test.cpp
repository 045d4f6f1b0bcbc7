/*
 * Calls the match's reports directly, with no match being played, and reads what they leave in the
 * daily quests, the achievements and the season points. The first test follows one online match
 * from its shots through the closing of turns to the result; the second sends each kind of season
 * win with the season and event flags switched both ways. Everything goes through singletons and
 * static flags, so the managers must be launched before a report is made.
 */
#include "game/core/event_constants.h"
#include "game/match/match_reports.h"
#include "game/match/season_looks.h"
#include "game/progression/progression_test.h"
#include "game/progression/season_handler.h"

#include <algorithm>

namespace game {
namespace {

using MatchReportsTest = ProgressionTest;

/// The first achievement of that kind.
int achievementOf(ACHIEVEMNT_ID kind) {
    // The kind must be in the list, because the result of the search is dereferenced without a
    // check.
    const std::vector<Achievement>& all = DataHandler::Instance->getAchievements();
    return std::ranges::find(all, kind, &Achievement::AchievementId)->currentValue;
}

// The match tells what happens through its own reports; the goals count it as they did when the match called them.
TEST_F(MatchReportsTest, AnOnlineMatchCountsItsShotsTurnsFoulBoosterAndResult) {
    launch(managers());
    // The quests are replaced only once both managers have finished their setup. The reference
    // below is to the live list, which must hold at least four entries, so the reports count on
    // the replacements.
    ASSERT_TRUE(waitUntil([] { return DataHandler::InitDone && TaskDesigner::Instance->TasksInited; }));
    std::vector<DailyTask>& set = tasks().dailyQuests.Tasks;
    set[0] = {.QuestId = QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, .MaxCount = 5};
    set[1] = {.QuestId = QUEST_ID::POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES, .MaxCount = 3};
    set[2] = {.QuestId = QUEST_ID::WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL, .MaxCount = 3};
    set[3] = {.QuestId = QUEST_ID::WIN_X_GAMES_USING_AIM_BOOSTER, .MaxCount = 3};
    setUpOnlineMatch();

    // The flag is true for one of the two shots, which matches the single covered queen expected
    // at the end; the counts add up to the three pucks of the lobby achievement.
    MatchReports::ownShotScored(2, true);
    MatchReports::onlineTurnClosed(true);
    EXPECT_EQ(set[1].CurrentCount, 1) << "a shot of two";
    EXPECT_EQ(set[0].CurrentCount, 0) << "the turn goes on";
    MatchReports::ownShotScored(1, false);
    MatchReports::onlineTurnClosed(true);
    EXPECT_EQ(set[1].CurrentCount, 1);
    // The turn's sum reaches the quest here: 2 from the first shot and 1 from the second make 3 of
    // the 5 wanted. The two closings with true left it at 0.
    MatchReports::onlineTurnClosed(false);
    EXPECT_EQ(set[0].CurrentCount, 3) << "the turn's three pucks, once another seat has played";

    // Both reports have to come before the result, which is where the win is weighed: the foul
    // keeps the third quest at 0 and the booster lifts the fourth to 1.
    MatchReports::ownFoul();
    MatchReports::aimBoosterUsed();
    MatchReports::result(true);
    EXPECT_EQ(set[2].CurrentCount, 0) << "won with a foul";
    EXPECT_EQ(set[3].CurrentCount, 1);
    EXPECT_EQ(achievementOf(ACHIEVEMNT_ID::POCKET_X_PUCKS_IN_ANY_LOBBY), 3);
    EXPECT_EQ(achievementOf(ACHIEVEMNT_ID::COVER_QUEEN_X_TIMES_IN_ANY_LOBBY), 1);
    EXPECT_EQ(achievementOf(ACHIEVEMNT_ID::WIN_X_GAMES_USING_AIM_BOOSTER), 1);
    EXPECT_FALSE(DataHandler::AIM_BOOSTER_USED) << "nothing reaches the next match";
}

TEST_F(MatchReportsTest, EachKindOfWinEarnsItsSeasonPointsOutsideTheEvents) {
    launch(managers());
    SeasonHandler& season = *SeasonHandler::instance;
    // Ranked wins are looked up by level, counted from 0: level 2 earns 12 and level 7, the last
    // entry, 17. The other kinds take their own values and ignore this list.
    season.onlineRewardPoint = {10, 11, 12, 13, 14, 15, 16, 17};
    season.pwfRewardPoint = 7;
    season.looseRewardPoint = 2;
    const struct {
        SeasonWin kind;
        std::size_t level;
        int points;
    } cases[] = {{SeasonWin::None, 0, 0},
                 {SeasonWin::Loss, 0, 2},
                 {SeasonWin::FriendRoom, 0, 7},
                 {SeasonWin::Ranked, 2, 12},
                 {SeasonWin::Ranked, 7, 17}};
    for (const bool enabled : {false, true}) {
        SeasonHandler::IsSeasonEnable = enabled;
        for (const auto& win : cases) {
            // Points pile up over the cases, so the start is read afresh each time. With the
            // season enabled, a ranked win at level 2 must end at this value plus 12; with it
            // disabled, at this value.
            const int before = season.MyRewardPoint();
            // The same win is sent twice, first under the event flag and then without it, and just
            // the second may move the points.
            EventConstants::IS_EVENT_MODE_ON = true;
            MatchReports::seasonWin(win.kind, win.level);
            EXPECT_EQ(season.MyRewardPoint(), before) << "an event's match";
            EventConstants::IS_EVENT_MODE_ON = false;
            MatchReports::seasonWin(win.kind, win.level);
            EXPECT_EQ(season.MyRewardPoint(), before + (enabled ? win.points : 0)) << int(win.kind) << " " << win.level;
        }
    }

    EXPECT_EQ(SeasonLooks::seasonIndex(), SeasonHandler::seasonIndex);
    // Addresses are compared, so the looks must hand out the season's own objects and not copies.
    EXPECT_EQ(SeasonLooks::skins(), &season);
    EXPECT_EQ(&SeasonLooks::boards(), &season.boardSkinList);
}

} // namespace
} // namespace game
