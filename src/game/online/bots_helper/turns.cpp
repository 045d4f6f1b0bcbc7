// Who plays a bot's turn, how quickly and how well.
#include "game/online/bots_helper.h"

#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/rematch.h"
#include "game/physics/board_copy.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <algorithm>

namespace game {
namespace {

// The misspelling is part of the stored data: under a corrected key the saved level would not be
// found, and reads would start again from 1.
constexpr const char* difficultyKey = "aiDifficuilityLevel";
constexpr int easiest = 0;
constexpr int hardest = 5;

// Reads 1 when nothing is stored and forces the rest into 0 to 5, so a stored 9 counts as 5.
int storedDifficulty() {
    return std::clamp(platform::preferences().getInt(difficultyKey, 1), easiest, hardest);
}

bool mayPlayBots(const UsersInfo& seat) {
    return !seat.isBotNew && seat.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED &&
           !seat.doNotAllowToTakeBotTurn;
}

int botCount() {
    return static_cast<int>(std::ranges::count(MatchSeats::current().usersInfo, true, &UsersInfo::isBotNew));
}

} // namespace

bool BotsHelper::isBotPresent() {
    return botCount() > 0;
}

bool BotsHelper::isItBotsGame() {
    return isBotPresent() && isOnline(MatchKind::current().gameMode);
}

// Seats that are not bots, so a real player who has lost the connection still counts.
int BotsHelper::getTotalRealUsersCount() {
    return maxSeats - botCount();
}

// A seat that is disconnected at this moment keeps its bar, and stays barred after it returns
// until the next call.
void BotsHelper::resetDoNotAllowToTakeBotsTurn() {
    for (UsersInfo& seat : MatchSeats::current().usersInfo) {
        if (seat.connectionState == UsersInfo::CONNECTION_STATE_CONNECTED)
            seat.doNotAllowToTakeBotTurn = false;
    }
}

// A turn is never passed to a second device, or two could each shoot once for the same bot.
int BotsHelper::getResonsibleUserId() {
    // The first successful call in a turn fixes the answer for that turn. If seat 0 is recorded
    // for turn 7 and then drops out, turn 7 yields noSeat, even with seat 1 able to play; seat 0
    // is given again if it becomes eligible once more.
    const int turn = BoardCopy::instance->onlyTurnSyncCounter;
    if (const auto recorded = turnResponciblePerson.find(turn); recorded != turnResponciblePerson.end())
        return mayPlayBots(*MatchSeats::current().getUserInfo(recorded->second)) ? recorded->second
                                                                                 : MatchStatus::noSeat;

    // With no eligible seat nothing is recorded, so a later call in the same turn can still choose
    // one.
    const auto lowest = std::ranges::find_if(MatchSeats::current().usersInfo, mayPlayBots);
    return lowest == MatchSeats::current().usersInfo.end() ? MatchStatus::noSeat
                                                           : turnResponciblePerson[turn] = lowest->userId;
}

// The responsible seat is asked for last because asking can record one; a turn that is not a bot's
// stops before that.
bool BotsHelper::amITakingBotsTurn() {
    return isItBotsGame() && MatchSeats::current().getUserInfo(MatchStatus::instance->whichUserIdHasTurn)->isBotNew &&
           getResonsibleUserId() == MatchSeats::current().userId;
}

void BotsHelper::resetTurnSpecifcData(int seat) {
    if (!isItBotsGame())
        return;
    if (MatchKind::current().gameMode == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER)
        aiDifficuilityLevel = hardest;
    else
        aiDifficuilityLevel = isBotFTUEOver() ? storedDifficulty() : easiest;

    platform::Random& random = platform::random();
    isPositionConfuseBot = random.range(0, 2) == 0;
    transition1StrikerPosition = Vec3(0);
    if (MatchSeats::current().getUserInfo(seat)->botType == SLOW_USER) {
        initialBotDelay = 0;
        strikerShiftSpeed = random.range(2.0f, 5.0f);
        confusePositionBotDelay = random.range(0.5f, 1.5f);
    } else {
        // The inner draw picks the upper limit first: below 65 the delay ends at 5, otherwise at
        // 6.
        initialBotDelay = random.range(0.0f, random.range(0, 100) < 65 ? 5.0f : 6.0f);
        strikerShiftSpeed = random.range(1.0f, 4.0f);
        confusePositionBotDelay = random.range(0.0f, 6.0f);
    }
}

void BotsHelper::gameOver(bool win) {
    if (!isItBotsGame())
        return;
    MatchRematch::instance->disableRematchButton();
    // Steps from the stored level, not from the level just played, which resetTurnSpecifcData may
    // have forced. With 2 stored, an event match played at 5 and won saves 3. At the ends the
    // level stays put: a win at 5 saves 5, a loss at 0 saves 0.
    aiDifficuilityLevel = std::clamp(storedDifficulty() + (win ? 1 : -1), easiest, hardest);
    platform::Preferences& preferences = platform::preferences();
    preferences.setInt(tutorialOverKey, 0);
    preferences.setInt(difficultyKey, aiDifficuilityLevel);
    preferences.save();
}

} // namespace game
