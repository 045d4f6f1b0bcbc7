#pragma once

#include "game/prelude.h"

#include <map>
#include <string_view>

namespace platform {
class Json;
}

namespace game {

/// Bots that stand in for missing players. The static half decides when one joins a room; an instance, one for each
/// match, decides which device plays a bot's turn, how it dawdles, and what it says.
class BotsHelper {
public:
    // Values of UsersInfo::botType. Despite its name, SLOW_USER is the quick one; the other two play alike.
    static constexpr int FAST_USER = 0;
    static constexpr int SLOW_USER = 1;
    static constexpr int MIX_USER = 2;

    /// The preference whose mere presence says that the first bot match is over.
    static constexpr const char* tutorialOverKey = "isBotFTUEOver";

    // --- The search ---

    static void setConfig(const platform::Json& settings);
    static void resetBots();
    /// Whether this device should call bots in, `time` seconds into the search.
    static bool insertBot(int time);
    static void startBotsInsertion();
    /// The one device that may call bots in; 0 outside a room.
    static int lowestActiveActor();
    /// Until a first bot match has reached its result, every search gets an easy bot at once.
    static bool isBotFTUEOver();
    static bool checkForFirstBotInsertion() { return !isBotFTUEOver(); }

    static inline bool useBots = true;
    static inline int insertBotsAfterTimer = 17; ///< seconds
    static inline int maxLobbiesOpenedForBots = 1;
    static inline bool botsCreated = false;
    static inline int currentBotsInsertTime = 0;
    static inline bool replyToUsersChat = true;
    static inline int replyToUsersChatCouner = 1; ///< answers left in this match

    // --- The match ---

    static bool isBotPresent();
    static bool isItBotsGame();
    /// For four-seat matches.
    static int getTotalRealUsersCount();
    static void resetDoNotAllowToTakeBotsTurn();
    /// The seat whose device plays the bots in this turn, or -1. The first answer holds for the whole turn.
    int getResonsibleUserId();
    bool amITakingBotsTurn();
    void resetTurnSpecifcData(int seat);
    void gameOver(bool win);

    // --- Chat ---

    static void sendChatMessageforReply(int tab, std::string_view message, int senderSeat);
    static void sendChatMessageIfOpponentsPieceIsPot();
    static void sendChatMessageIfOpponentsLastPiceIsRemaining();
    void sendChatMessageIfOpponentsLastPiceIsRemainingOnTurnChange(int seat);
    void sendChatMessageAfterFoul(int seat);

    // Drawn afresh for each turn.
    bool isPositionConfuseBot = true;   ///< the striker first slides to a decoy spot
    float initialBotDelay = 0;          ///< seconds
    float strikerShiftSpeed = 1;        ///< slides per second
    float confusePositionBotDelay = 0;  ///< the pause at the decoy, in slides
    Vec3 transition1StrikerPosition{0}; ///< the decoy spot; zero until it is chosen
    int aiDifficuilityLevel = 0;        ///< 0 to 5

private:
    static bool amIBotsInitiatator();

    /// From the match's `onlyTurnSyncCounter` to a seat.
    std::map<int, int> turnResponciblePerson;
};

} // namespace game
