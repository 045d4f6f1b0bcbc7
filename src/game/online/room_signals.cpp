/*
 * Passes the room layer's callbacks on as signals and can hold back match messages until they are
 * wanted. A single RoomRelay, made on first use, is both the registered listener and the owner of
 * the signals. Between holdMatchMessages and releaseMatchMessages, events and remote calls from
 * other actors wait in order of arrival, while the other callbacks go straight through.
 * Separately, speaksFor decides whether a sender may act for a given seat.
 */
#include "game/online/room_signals.h"

#include "game/core/match_seats.h"
#include "game/match/facets/online_turns.h"
#include "game/online/bots_helper.h"
#include "game/online/room_actors.h"

#include <variant>

namespace game {
namespace {

/// Far more than a match sends before its first turn.
constexpr std::size_t mostHeldMessages = 256;

class RoomRelay final : public platform::RoomListener {
public:
    RoomSignals signals;

    void hold() { holding_ = true; }

    void release() {
        holding_ = false;
        // The exchange empties held_ before the first handler runs, so a handler that causes a new
        // message or a new hold cannot disturb this loop.
        for (const Held& message : std::exchange(held_, {}))
            std::visit([this](const auto& each) { pass(each); }, message);
    }

private:
    using Held = std::variant<platform::RoomEvent, platform::RemoteCall>;

    void onConnectedToMaster() override { signals.connectedToMaster.emit(); }
    void onDisconnected(platform::DisconnectCause cause) override { signals.disconnected.emit(cause); }
    void onJoinedLobby() override { signals.joinedLobby.emit(); }
    void onRoomListUpdate(const std::vector<platform::RoomListing>& rooms) override {
        signals.roomListUpdated.emit(rooms);
    }
    void onJoinRoomFailed(platform::JoinError error) override { signals.joinFailed.emit(error); }
    void onJoinedRoom() override { signals.joinedRoom.emit(); }
    void onLeftRoom() override {
        // Messages from the room just left must not reach the next match. Clearing comes before
        // the signal, so a handler of leftRoom may start a new hold.
        held_.clear();
        holding_ = false;
        signals.leftRoom.emit();
    }
    void onPlayerEnteredRoom(const platform::RoomPlayer& player) override { signals.playerEntered.emit(player); }
    void onPlayerLeftRoom(const platform::RoomPlayer& player) override { signals.playerLeft.emit(player); }
    void onEvent(const platform::RoomEvent& event) override { passOrHold(event); }
    void onRemoteCall(const platform::RemoteCall& call) override { passOrHold(call); }

    template <class Message>
    void passOrHold(const Message& message) {
        // This device's own messages never wait, so they can overtake held ones. Once 256 are
        // waiting, later arrivals are dropped and the earlier ones kept.
        if (!holding_ || message.sender == platform::rooms().localActor())
            pass(message);
        else if (held_.size() < mostHeldMessages)
            held_.emplace_back(message);
    }
    void pass(const platform::RoomEvent& event) const { signals.eventReceived.emit(event); }
    void pass(const platform::RemoteCall& call) const { signals.callReceived.emit(call); }

    bool holding_ = false;
    std::vector<Held> held_;
};

RoomRelay& relay() {
    static RoomRelay instance;
    // Runs on each call, not just the first, so the relay takes over again if another listener was
    // set in between.
    platform::rooms().setListener(&instance);
    return instance;
}

} // namespace

RoomSignals& roomSignals() {
    return relay().signals;
}

bool speaksFor(int senderActor, int seat) {
    // The mapping is used instead of getPlayerIndex, whose 0 for an unknown actor would let a
    // stranger speak for seat 0.
    const RoomActors::PlayerMapping* sender = RoomActors::current().getActorMapping(senderActor);
    const UsersInfo* author = MatchSeats::current().getUserInfo(seat);
    if (!sender || !author)
        return false;
    // A bot sends nothing itself, so the seat responsible for the bots speaks for it. If that is
    // seat 0 and seat 1 is a bot, seat 0 may speak for seat 1, but seat 2 may not. Without a
    // running MatchOnlineTurns, nobody may.
    if (author->isBotNew)
        return MatchOnlineTurns::instance &&
               MatchOnlineTurns::instance->getBotsHelper().getResonsibleUserId() == sender->index;
    return sender->index == seat;
}

void holdMatchMessages() {
    relay().hold();
}

void releaseMatchMessages() {
    relay().release();
}

} // namespace game
