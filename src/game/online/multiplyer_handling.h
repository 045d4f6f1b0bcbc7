#pragma once

#include "game/online/reconnect_snapshot.h"
#include "game/online/room_signals.h"

#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The newer message layer of a one-against-one match. A named event carries its author's seat and the turn in which
/// it was sent; it waits at the receiver until that turn, is delivered once however often it arrives, and is kept by
/// its sender until both devices have finished the turn, so that a device that rejoins can be given what it missed.
class MultiplyerHandling : public Component {
public:
    static constexpr float RECONNET_TIMER = 30; ///< seconds that an opponent may stay away
    static constexpr int RECONNECT_COUNT = 5;   ///< rejoins allowed in a match
    static constexpr const char* ReadyProperty = "IsReady";
    static constexpr const char* snapshotEvent = "reconnect";

    // --- Sending. A forced event passes the queue, is not kept, and is delivered whatever the turn. ---

    void SendReliableData(std::string key, RoomValues content, Receivers group, bool fourceCalled = false);
    void SendReliableData(std::uint8_t code, std::string key, RoomValues content, Receivers group,
                          bool fourceCalled = false);
    void SendReliableData(std::uint8_t code, std::string key, RoomValues content, Receivers group, int counter,
                          bool fourceCalled);
    /// Nothing leaves before every player has done this.
    void markReady();
    /// Empties the send queue. Tasks of `StartCustomCoroutines` go on.
    void StopAllCustomCoroutines();
    /// Runs a task here. One with a name replaces the running task of that name.
    void StartCustomCoroutines(Task task, const std::string& uniqueId = {});

    // --- Receiving. Without a counter, a question is about the current turn. ---

    void onEventReceived(const platform::RoomEvent& event);
    bool isUserEventsCame(std::string_view eventName, int userId, std::optional<int> counter = {}) const;
    /// Whether every seat has sent the event, which is how a turn's end is agreed.
    bool isAllUserEventsCame(std::string_view eventName, int myUserId, std::optional<int> counter = {}) const;
    /// Null until the event has come.
    const RoomValues* getEventDataFromOnline(std::string_view key, int userId, std::optional<int> counter = {}) const;
    static std::string convertEventNameToString(std::string_view eventName, int userId, int counter);

    // --- Turns ---

    /// Ends the current turn.
    void updateSyncCounter();
    /// Forgets the sent events up to that turn.
    void clearOffline(int counter);

    // --- Absence and return ---

    /// A bot, or a player who is in the room.
    static bool isPlayerActive(int seat);
    static bool isConnected(int seat);
    void initReconnctTimer();
    /// Shows the seconds that an absent opponent has left; true once they are over.
    bool isTimerForGameOver();
    /// The snapshot for an opponent who has come back, and who counts as connected from here on.
    std::vector<std::uint8_t> serilize();
    /// False, changing nothing, for a damaged snapshot.
    bool deserilize(std::span<const std::uint8_t> data);

    int syncCounter = 0; ///< turns that both devices have finished

private:
    struct Outgoing {
        MsgData message;
        bool forced = false;
    };

    void onStart() override;
    void onLateFrame() override;

    static Receivers receiversOf(const MsgData& message);
    void StartQueuedCustomCoroutine(Outgoing outgoing);
    Task runSendQueue();
    Task send(Outgoing outgoing);
    Task awaitReadiness();
    static bool AreAllPlayersReady();
    bool containsKeyOffline(std::string_view identity) const;

    bool containsKeyOnline(std::string_view identity) const { return myOnlineDictonary.contains(identity); }
    void handleOnEvent(MsgData message);
    bool remember(const MsgData& message);
    bool isDue(const MsgData& message) const;
    static void deliver(const MsgData& message);
    void catchUp(const ReconnectSnapshot& snapshot, bool againstBot);

    std::vector<MsgData> myOfflineDictonary;                       ///< sent, in order
    std::map<std::string, MsgData, std::less<>> myOnlineDictonary; ///< received, by identity
    std::map<int, int> eventsInTurn;
    std::deque<MsgData> undelivered;
    std::deque<Outgoing> coroutineQueue;
    TaskHandle currentCoroutine;
    std::map<std::string, TaskHandle> uniqueIdDetails;

    bool isAllPlayerReady = false;
    bool readyMarked = false;
    std::optional<float> reconnectTimeHolder; ///< when the opponent left
};

} // namespace game
