/*
 * Checks two links between a match and the season: the points a result earns and the board picture
 * a season item puts on the table. The first test forces results in several modes and difficulties
 * and compares the season points before and after. The second fills in the season's boards,
 * selects one and only then starts a match.
 */
#include "flows/match/match_test.h"

#include "engine/world/sprite.h"
#include "game/core/event_constants.h"
#include "game/items/item_choices.h"
#include "game/items/item_records.h"
#include "game/progression/season_handler.h"
#include "platform/preferences.h"

namespace game {
namespace {

using SeasonInMatch = MatchTest;

// Fault to catch: a result that reached the season with the wrong kind of win, or not at all.
TEST_F(SeasonInMatch, AMatchEarnsTheSeasonPointsOfItsResultAndDifficulty) {
    using enum MatchMode;
    using enum Difficulty;
    const struct {
        MatchMode mode;
        Difficulty difficulty;
        bool won;
        int points;
    } cases[] = {{TWO_PLAYER_WITH_AI, HARD_DIFFICULTY_MODE, false, 2},
                 {TWO_PLAYER_WITH_AI, MEDIUM_DIFFICULTY_MODE, true, 11},
                 {TWO_PLAYER_WITH_AI, HARD_DIFFICULTY_MODE, true, 12},
                 {TWO_PLAYER_WITH_SAME_DEVICE, EAZY_DIFFICULTY_MODE, true, 0}};
    for (const auto& played : cases) {
        start(played.mode, PlayType::CARROM_TYPE, played.difficulty);
        SeasonHandler& season = *SeasonHandler::instance;
        SeasonHandler::IsSeasonEnable = true;
        // The values differ from one another and from the 2 for a loss, so the points tell which
        // entry was used: a medium win earns 11, the second entry, and a hard one 12, the third.
        season.onlineRewardPoint = {10, 11, 12, 13, 14, 15, 16, 17};
        season.looseRewardPoint = 2;
        platform::preferences().setInt("AddSeasonPoint", 0);
        const int before = season.MyRewardPoint();
        if (played.won)
            match().userWonTheGame(false);
        else
            match().userLostTheGame(false);
        // The points are read only once this preference turns 1. It is set back to 0 for each
        // case, or the mark of the case before would end the wait too early. The case that earns 0
        // has to set it as well.
        ASSERT_TRUE(waitUntil([] { return platform::preferences().getInt("AddSeasonPoint") == 1; }, 20));
        EXPECT_EQ(season.MyRewardPoint() - before, played.points)
            << int(played.mode) << " " << int(played.difficulty) << " " << played.won;
    }
}

TEST_F(SeasonInMatch, ASeasonBoardDressesTheTable) {
    launchToMenu();
    SeasonHandler::instance->boardSkinList = {{.id = firstSeasonBoardId, .boardTexture = "boards/01"},
                                              {.id = firstSeasonBoardId + 1, .boardTexture = "boards/02"}};
    // The second board is chosen, so a table that simply took the first would fail.
    ItemChoices::current().setSelectedBoards(firstSeasonBoardId + 1);
    start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE);
    EXPECT_EQ(match().boardMaterial->picture, engine::Picture("boards/02"));
}

} // namespace
} // namespace game
