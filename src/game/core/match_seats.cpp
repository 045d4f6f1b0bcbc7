/*
 * Builds the list of seats from the game mode and answers questions about it: who plays with or
 * against whom, which seats are bots and which are connected. setGameMode() stores the mode and
 * rebuilds the list, and the look-ups then read it. In a match of four, seats 0 and 2 play against
 * 1 and 3. For an online match, two registered functions supply this device's seat and tell which
 * seats bots play.
 */
#include "game/core/match_seats.h"
#include "game/core/match_kind.h"

#include "game/core/debug.h"
#include "game/core/lookup.h"
#include "platform/random.h"

#include <algorithm>

namespace game {
namespace {

int seatCountOf(MatchMode mode) {
    using enum MatchMode;
    switch (mode) {
    case FTUEMODE:
    case MODE_EVENT_CHALLANGES:
    case MODE_EVENT_ROTATING_BOARD: return 1;
    case TWO_PLAYER_WITH_AI:
    case TWO_PLAYER_WITH_ONLINE:
    case TWO_PLAYER_WITH_SAME_DEVICE:
    case MODE_EVENT_CIRCULAR_MULTIPLAYER: return 2;
    case FOUR_PLAYER_WITH_AI:
    case FOUR_PLAYER_WITH_ONLINE:
    case FOUR_PLAYER_WITH_SAME_DEVICE: return 4;
    case MODE_EVENT_MINI_GAME: break;
    }
    return 0;
}

/// Two players face each other.
int sideOf(int seat, int seatCount) {
    // Of two seats, 0 and 1 get the sides 0 and 2; of four, each seat's number is its side.
    return seat * maxSeats / seatCount;
}

PieceColor targetOf(int seat, MatchMode mode) {
    if (mode == MatchMode::MODE_EVENT_CHALLANGES)
        return PieceColor::EVENT_CHALLANGE_SPECIAL_PUCK;
    // Partners sit two seats apart, so even and odd give both of them the same colour.
    return seat % 2 == 0 ? PieceColor::BLACK_PIECE_ID : PieceColor::WHITE_PIECE_ID;
}

/// The three styles come 19 %, 18 % and 63 % of the time.
int drawBotType() {
    const int roll = platform::random().range(0, 100);
    return roll < 19 ? 0 : roll < 37 ? 1 : 2;
}

int nextSeat(int seat) {
    return (seat + 1) % maxSeats;
}

} // namespace

void MatchSeats::setGameMode(MatchMode mode) {
    Debug::Log("Game mode {}", mode);
    MatchKind::current().gameMode = mode;
    fillUsersInformation();
}

void MatchSeats::fillUsersInformation() {
    usersInfo.clear();
    const MatchMode gameMode = MatchKind::current().gameMode;
    const int seatCount = seatCountOf(gameMode);
    // A mode without seats leaves the list empty, and the fields set below keep the values of the
    // match before.
    if (seatCount == 0)
        return;

    MatchKind::isOnlineGame = isOnline(gameMode);
    const bool isOnlineGame = MatchKind::isOnlineGame;
    totalUsersInGame = seatCount;
    // This device has seat 0 unless the online room names another. Seat 1 of two is on side 2 and
    // turns the board by -180 degrees; seat 1 of four turns it by -90.
    userId = isOnlineGame && ownOnlineSeat ? ownOnlineSeat() : 0;
    // Each device turns the board so that its own side is at the bottom. A seat left from a larger match has none.
    gameRoation = userId < seatCount ? static_cast<float>(sideOf(userId, seatCount) * -90) : 0;

    for (int number = 0; number < seatCount; ++number) {
        UsersInfo& seat = usersInfo.emplace_back();
        seat.userId = number;
        // Marks only the offline computer players; online bots are marked in isBotNew.
        seat.isBot = isAgainstComputer(gameMode) && number != 0;
        seat.sideOfUserId = sideOf(number, seatCount);
        seat.targetPieceId = targetOf(number, gameMode);
        if (isOnlineGame)
            drawOnlineSeat(seat);
        seat.setConnected(true);
    }
}

void MatchSeats::drawOnlineSeat(UsersInfo& seat) const {
    // While no function is registered, no seat counts as an online bot. The style below is drawn
    // for human seats too.
    seat.isBotNew = isOnlineBot && isOnlineBot(seat.userId);
    seat.botType = drawBotType();
}

void MatchSeats::incrementRematchTurnCounter() {
    // Goes round the seats, with two players 0, 1, 0. A count left from a larger match, such as 3,
    // also falls back to 0.
    rematchTurnCounter = rematchTurnCounter + 1 < totalUsersInGame ? rematchTurnCounter + 1 : 0;
}

UsersInfo* MatchSeats::getUserInfo(int seat) {
    const auto found = std::ranges::find(usersInfo, seat, &UsersInfo::userId);
    return found == usersInfo.end() ? nullptr : &*found;
}

int MatchSeats::getAnyOpponenet() const {
    // One on one, the seats are 0 and 1, so the subtraction gives the other. Otherwise it is the
    // next of four seats, and seat 3 gets seat 0.
    return isOnlineOneOnOne(MatchKind::current().gameMode) ? 1 - userId : nextSeat(userId);
}

std::vector<int> MatchSeats::getOpponentsUserID() const {
    std::vector<int> seats;
    // Runs until enough seats are found: seat 2 of four gets 0, 1 and 3. The signed size matters,
    // because with no players the bound is -1 and the loop must end at once.
    for (int seat = 0; std::ssize(seats) < totalUsersInGame - 1; ++seat)
        if (seat != userId)
            seats.push_back(seat);
    return seats;
}

int MatchSeats::getOpponenetBotId(int seat) {
    // The opponents are the next seat and that seat's partner: for seat 1 of four, first 2 and
    // then 0.
    for (const int opponent : {nextSeat(seat), getParterId(nextSeat(seat))}) {
        const UsersInfo* info = getUserInfo(opponent);
        if (!info)
            break;
        if (info->isBotNew)
            return opponent;
    }
    return -1;
}

std::array<std::uint8_t, maxSeats> MatchSeats::getUsersConnectionStates() {
    // Seats that the match does not have stay 0, the same number as CONNECTION_STATE_CONNECTED.
    std::array<std::uint8_t, maxSeats> states{};
    for (const UsersInfo& seat : usersInfo)
        states.at(seat.userId) = static_cast<std::uint8_t>(seat.connectionState);
    return states;
}

void MatchSeats::setUsersConnectionStates(std::span<const std::uint8_t> states) {
    for (UsersInfo& seat : usersInfo)
        if (hasIndex(states, seat.userId))
            seat.connectionState = static_cast<ConnectionState>(states[seat.userId]);
}

} // namespace game
