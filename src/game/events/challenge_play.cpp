/*
 * Links a running match to the stored progress of its level. The level's limits are read from
 * challengeDatas, and the finished play comes back through keepResult. matchStarted clears the
 * goal's pending amount, piecesPocketed adds to the goal, and keepResult adds crowns and newly
 * gained stars. keepResult changes the level's entry in place and stores it with SaveData near its
 * end, so a payment must be worked out before the field it is compared with is overwritten.
 */
#include "game/ads_analytics/reports.h"
#include "game/backend/http_request_handler.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/events/challenge_event_handler.h"
#include "game/events/challenges_handler.h"
#include "game/events/match/level_piece.h"
#include "game/match/match_stakes.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/season_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/preferences.h"

// A challenge level in play: what the match asks of its catalogue entry and layout, the score its turns add to the
// goal, and what its end keeps. The stars, coins, unlocks, season points and goal score of an end are all kept before
// the match shows anything, so that leaving the result at once loses nothing and a replay pays nothing twice.

namespace game {

ChallengeTerms ChallengesHandler::terms(int index) const {
    const ChallengeData& level = challengeDatas.at(static_cast<std::size_t>(index));
    return {.strikes = level.totalStrikes, .pieces = level.totalPicesToTake, .seconds = level.timer};
}

// Gives one colour per LevelPiece under the layout, in the order in which getAllInChildren returns
// the markers; a layout without markers gives an empty list.
std::vector<PieceColor> ChallengesHandler::laidOutColours(const Node& layout) const {
    std::vector<PieceColor> colours;
    for (const Ref<LevelPiece>& marker : layout.getAllInChildren<LevelPiece>())
        colours.push_back(marker->color);
    return colours;
}

void ChallengesHandler::matchStarted() {
    if (ChallengeEventHandler::instance)
        ChallengeEventHandler::instance->resetValueToAdd();
}

void ChallengesHandler::piecesPocketed(int count) {
    ChallengeEventHandler::instance->addEventScore(count, EVENT_TYPE::TYPE_PIECES);
}

// The index must lie inside the catalogue, since at() throws otherwise, and the goal handler and
// the economy manager must exist by now.
ChallengeOutcome ChallengesHandler::keepResult(int index, ChallengePlay play) {
    ChallengeData& level = challengeDatas.at(static_cast<std::size_t>(index));
    ChallengeEventHandler& goal = *ChallengeEventHandler::instance;
    EconomyManager& economy = *EconomyManager::instance;

    // The earlier stars and played state are copied first, because the code below overwrites both
    // in the entry.
    ChallengeOutcome outcome{.won = play.won, .previousStars = level.noOfStar, .wasPlayed = level.isPlayed};
    if (!play.won) {
        // A loss pays experience once, on the first finished play of the level.
        if (!level.isPlayed) {
            outcome.xp = MatchStakes::loseXpForChallengeGamePlay;
            economy.AddXp(outcome.xp, true);
        }
    } else {
        if (SeasonHandler::IsSeasonEnable && !EventConstants::IS_EVENT_MODE_ON) {
            SeasonHandler::instance->AddSeasonPoint(SeasonHandler::instance->challengeRewardPoint);
            platform::preferences().setInt("AddSeasonPoint", 1);
        }
        if (level.isTimed())
            level.hasEearnedChest = true;
        outcome.stars = play.stars;
        outcome.crown = play.lastRun >= play.targetPieces && outcome.stars == ChallengeData::maxStars;
        // outcome.crown can be true again on a replay, but hasTakenCrown lets the goal count the
        // level's crown once.
        if (outcome.crown && !level.hasTakenCrown) {
            goal.addEventScore(1, EVENT_TYPE::TYPE_CROWN);
            level.hasTakenCrown = true;
        }
        // This test needs the stars from before this win, so it has to stay above the assignment
        // to noOfStar. A level that was lost earlier still pays the winning experience here.
        if (level.noOfStar == 0) {
            outcome.xp = MatchStakes::winXpForChallengeGamePlay;
            economy.AddXp(outcome.xp, true);
        }
        // The local variable level hides the method of that name, hence this->. After the last
        // level there is no next one; back() is then the level just won.
        ChallengeData* next = this->level(index + 1);
        outcome.hasNext = next != nullptr;
        (next ? *next : challengeDatas.back()).isUnlock = true;

        // Pays for the improvement alone. Going from 1 star to 3 adds 2 to the goal and 25 - 5 =
        // 20 coins; winning again with 3 adds nothing.
        if (outcome.stars > level.noOfStar) {
            goal.addEventScore(outcome.stars - level.noOfStar, EVENT_TYPE::TYPE_STARS);
            outcome.coins = ChallengeData::getCoinReward(outcome.stars) - ChallengeData::getCoinReward(level.noOfStar);
            economy.AddCoins(outcome.coins, true, false);
            level.noOfStar = outcome.stars;
            reportCoinsSource(outcome.coins, "CHALLENGEWIN");
        }
        raiseAchievement(ACHIEVEMNT_ID::COMPLETE_X_LEVELS_IN_CHALLENGE_MODE, 1);
        raiseTask(QUEST_ID::COMPLETE_X_LEVELS_IN_CHALLENGE_MODE, 1);
        if (outcome.stars > 2)
            raiseTask(QUEST_ID::EARN_X_CROWNS_IN_CHALLENGE_MODE, 1);
    }
    // Set after the branches, because a first loss is recognised by this flag still being false.
    level.isPlayed = true;
    SaveData(true);
    HttpRequestHandler::Instance()->updateLeadeBoard();
    return outcome;
}

} // namespace game
