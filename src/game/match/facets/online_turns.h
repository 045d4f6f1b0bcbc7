// What online play needs of a match: its turn and shot counters, its timer, its messages and its resyncs.
#pragma once

#include "engine/task.h"
#include "game/core/match_door.h"
#include "platform/rooms.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BotsHelper;
class MultiplyerHandling;

class MatchOnlineTurns {
public:
    static constexpr MatchDoor<MatchOnlineTurns> instance{};

    using Bytes = std::vector<std::uint8_t>;
    static constexpr float noSyncTime = -1;

    int shootSyncCounter = 0;                 ///< counts online shots
    bool isReadyToShootStriker = false;       ///< from the hand-over until the shot or the time-out
    float time = 0;                           ///< seconds left of the turn
    float syncTimer = noSyncTime;             ///< seconds left for the next timer to start from; used once
    Bytes lastDataSentNew = Bytes(1);         ///< the last shot record that this device sent
    std::vector<int> usersWaitingForTurnOver; ///< rejoined seats that get the board at the next hand-over
    bool fourceEnableManualPlaying = false;   ///< this device plays for its disconnected partner
    bool discardCover = false;                ///< this shot's own pieces fell before the queen

    static bool is4x4Mode();
    static bool isPhotonTimerNotValid();
    static void SendReliableData(std::uint8_t code, platform::RoomValues content, platform::Receivers receivers);
    static std::int64_t ComputeChecksum(std::span<const std::uint8_t> bytes);
    static void sendChatMessage(std::uint8_t id, std::string message);

    /// The newer layer of room messages.
    virtual MultiplyerHandling& roomLayer() const = 0;
    virtual BotsHelper& getBotsHelper() = 0;
    /// A named event of the newer layer.
    virtual void OnEvent(std::uint8_t code, std::string_view key, const platform::RoomValues& content,
                         int syncCounter) = 0;
    /// `data` holds a reconnection snapshot.
    virtual engine::Task reconnect(platform::RoomValues data) = 0;
    virtual engine::Task clearOfflineMultiplayerData(int syncCounter) = 0;

    /// Puts the striker back on its baseline, after a position that came from another device.
    virtual void setFixedValuesProperly() = 0;
    virtual void makeStrikerDragFalse() = 0;
    virtual Bytes serilizeScoreHelpers() const = 0;
    /// A damaged list changes nothing.
    virtual void deserilizeScoreHelpers(std::span<const std::uint8_t> data) = 0;
    /// Abandons the settling and the pieces' flight, because the board is about to be replaced.
    virtual void fourceStopEverythingEnumarator() = 0;
    /// Takes the pieces in flight out of the game.
    virtual void clearPieceTransitionList() = 0;

    /// Restarts the timer with the full turn time of the striker in play, or from `syncTimer` if that is set.
    virtual void startTimer() = 0;
    virtual void endTurnWithoutShot() = 0;
    virtual void syncTimerNewImpTwoPlayers(float myTime, double currentNetworkTime, float totalTime) = 0;
    virtual void shootCalledRPC(Bytes data, std::int64_t checksum) = 0;

protected:
    ~MatchOnlineTurns() = default;
};

} // namespace game
