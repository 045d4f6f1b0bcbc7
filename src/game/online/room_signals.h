// How components hear the room service. Every listener dies with its owner and runs inside the error boundary.
#pragma once

#include "game/prelude.h"
#include "platform/rooms.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace game {

using platform::Receivers;
using platform::RoomValue;
using platform::RoomValues;

struct RoomSignals {
    Signal<> connectedToMaster;
    Signal<platform::DisconnectCause> disconnected;
    Signal<> joinedLobby;
    Signal<const std::vector<platform::RoomListing>&> roomListUpdated;
    Signal<platform::JoinError> joinFailed;
    Signal<> joinedRoom;
    Signal<> leftRoom;
    Signal<const platform::RoomPlayer&> playerEntered;
    Signal<const platform::RoomPlayer&> playerLeft;
    Signal<const platform::RoomEvent&> eventReceived;
    Signal<const platform::RemoteCall&> callReceived;
};

RoomSignals& roomSignals();

/// The actor that a remote call really came from.
struct Sender {
    int actorNumber = 0;
};

/// Calls `handler` for each remote call of that name whose arguments have exactly the handler's types.
template <class Owner, class... Args>
void onRemoteCall(Owner& owner, std::string name, void (Owner::*handler)(Sender, Args...)) {
    roomSignals().callReceived.connect(owner, [&owner, name, handler](const platform::RemoteCall& call) {
        if (call.name != name)
            return;
        if (auto arguments = platform::unpack<std::remove_cvref_t<Args>...>(call.arguments))
            std::apply([&](auto&... each) { (owner.*handler)(Sender{call.sender}, each...); }, *arguments);
    });
}

/// The same for a call that anybody in the room may make.
template <class Owner, class... Args>
    requires(!(std::is_same_v<Args, Sender> || ...))
void onRemoteCall(Owner& owner, std::string name, void (Owner::*handler)(Args...)) {
    roomSignals().callReceived.connect(owner, [&owner, name, handler](const platform::RemoteCall& call) {
        if (call.name != name)
            return;
        if (auto arguments = platform::unpack<std::remove_cvref_t<Args>...>(call.arguments))
            std::apply([&](auto&... each) { (owner.*handler)(each...); }, *arguments);
    });
}

/// Whether a message that names `seat` as its author may come from that actor: it is the seat's own device, or the
/// seat is a bot's and the actor is the one that plays the bots.
bool speaksFor(int senderActor, int seat);
inline bool speaksFor(Sender sender, int seat) {
    return speaksFor(sender.actorNumber, seat);
}

/// Devices do not enter a match in the same instant. From this call on, the other devices' events and calls are kept
/// for the match scene that is about to load, which releases them once it has started.
void holdMatchMessages();
/// Also for a rematch that is given up.
void releaseMatchMessages();

} // namespace game
