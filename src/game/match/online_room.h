// What the match asks of the online room it is played in. The online play registers each of these; until it does,
// they answer as a match without a room would.
#pragma once

#include <cstdint>

namespace game {

struct StrikerData;

struct OnlineRoom {
    /// The arena of the online match, which sets its prizes, its pockets and its target.
    static inline int (*arena)() = [] { return 0; };
    /// Whether both devices run a build that plays the full free style between friends.
    static inline bool (*peersShareVersion)() = [] { return false; };
    /// Whether bots hold seats of this match.
    static inline bool (*isBotsGame)() = [] { return false; };
    /// Whether the match holds still for a seat that has gone.
    static inline bool (*isWaitingForAbsentSeat)() = [] { return false; };
    /// The card that a device in the room sent, or null.
    static inline const StrikerData* (*cardOf)(int actorIndex) = [](int) -> const StrikerData* { return nullptr; };
    /// The trophies that the opponent brought; a win takes some of them.
    static inline std::int64_t& (*opponentTrophies)() = []() -> std::int64_t& {
        static std::int64_t none = 0;
        return none;
    };
    /// Whether every device in the room speaks the newer layer of messages.
    static inline bool (*speaksNewerLayer)() = [] { return false; };
    /// Takes the trophies that a rematch puts at stake.
    static inline void (*stakeTrophies)() = [] {};
    /// Leaves the room, as the back key does.
    static inline void (*leave)() = [] {};
    /// Sets back what a match leaves behind on the board, the camera and the shared state, before the next one.
    static inline void (*resetGameVars)() = [] {};
    // A bot's remarks on the shot just played.
    static inline void (*botRemarkOnOwnPot)() = [] {};
    static inline void (*botRemarkOnOpponentsPot)() = [] {};
};

} // namespace game
