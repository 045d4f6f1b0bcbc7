#pragma once

// The vocabulary of a match. The numbers travel between devices and are stored, so they never change.

namespace game {

enum class MatchMode {
    TWO_PLAYER_WITH_AI = 0,
    FOUR_PLAYER_WITH_AI = 1,
    TWO_PLAYER_WITH_ONLINE = 2,
    FOUR_PLAYER_WITH_ONLINE = 3,
    TWO_PLAYER_WITH_SAME_DEVICE = 4,
    FOUR_PLAYER_WITH_SAME_DEVICE = 5,
    FTUEMODE = 6, // the tutorial
    MODE_EVENT_CHALLANGES = 7,
    MODE_EVENT_ROTATING_BOARD = 8,
    MODE_EVENT_CIRCULAR_MULTIPLAYER = 9,
    MODE_EVENT_MINI_GAME = 10,
};

enum class PlayType { POOL_TYPE = 0, CARROM_TYPE = 1, FREESTYLE_TYPE = 2, CHALLANGES_TYPE = 3 };

enum class Difficulty { EAZY_DIFFICULTY_MODE = 0, MEDIUM_DIFFICULTY_MODE = 1, HARD_DIFFICULTY_MODE = 2 };

/// A match's result as this device sees it.
enum class MatchOutcome { NO_ONE_WON = 0, MY_TEAM_WON = 1, OPPONENET_TEAM_WON = 2 };

enum class PieceColor {
    BLACK_PIECE_ID = 0,
    WHITE_PIECE_ID = 1,
    RED_PIECE_ID = 2,  // the queen
    BOTH_PIECE_ID = 3, // as a target: either colour
    EVENT_CHALLANGE_SPECIAL_PUCK = 4,
    EVENT_CHALLANGE_BOMB_PUCK = 5,
    EVENT_CHALLANGE_DO_NOT_TAKE_PUCK = 6,
};

enum class ConnectionState {
    CONNECTION_STATE_CONNECTED = 0,
    CONNECTION_JOINED_BUT_WAITING_FOR_TURN = 1,
    CONNECTION_OPPONENET_IS_TAKING_YOUR_TURN = 2,
    CONNECTION_STATE_DISCONNECTED = 3,
};

inline constexpr int maxSeats = 4;

/// From a stored or received number; one that names no difficulty gives the easiest.
constexpr Difficulty toDifficulty(int number) {
    const bool isKnown = number >= 0 && number <= static_cast<int>(Difficulty::HARD_DIFFICULTY_MODE);
    return isKnown ? static_cast<Difficulty>(number) : Difficulty::EAZY_DIFFICULTY_MODE;
}

constexpr bool isAgainstComputer(MatchMode mode) {
    return mode == MatchMode::TWO_PLAYER_WITH_AI || mode == MatchMode::FOUR_PLAYER_WITH_AI;
}

constexpr bool isOnSameDevice(MatchMode mode) {
    return mode == MatchMode::TWO_PLAYER_WITH_SAME_DEVICE || mode == MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE;
}

constexpr bool isOnlineOneOnOne(MatchMode mode) {
    return mode == MatchMode::TWO_PLAYER_WITH_ONLINE || mode == MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER;
}

constexpr bool isOnline(MatchMode mode) {
    return isOnlineOneOnOne(mode) || mode == MatchMode::FOUR_PLAYER_WITH_ONLINE;
}

// All of them are logged as their numbers.
constexpr int format_as(MatchMode value) {
    return static_cast<int>(value);
}
constexpr int format_as(PlayType value) {
    return static_cast<int>(value);
}
constexpr int format_as(Difficulty value) {
    return static_cast<int>(value);
}
constexpr int format_as(MatchOutcome value) {
    return static_cast<int>(value);
}
constexpr int format_as(PieceColor value) {
    return static_cast<int>(value);
}
constexpr int format_as(ConnectionState value) {
    return static_cast<int>(value);
}

} // namespace game
