/*
 * Turns the game's calls into requests to the server, and the server's notices into state changes
 * and listener callbacks. Requests are handed to session_ at once, while poll pumps the session
 * and handles what came in. state_ decides which calls count: a join request made in an unsuitable
 * state, or a room request made outside a room, is dropped without a callback. seat_ survives a
 * lost connection, so that reconnectAndRejoin can ask for the same place.
 */
#include "services/rooms/room_client.h"

#include <algorithm>

namespace services {

using platform::DisconnectCause;
using platform::LinkState;
using platform::RoomPlayer;
using platform::RoomValue;
using platform::RoomValues;
using platform::unpack;
using platform::valueAt;

namespace {

/// A burst is spread over several frames, so that it cannot stall one.
constexpr int maxMessagesPerFrame = 64;

// The return after the switch serves TimedOut and would also catch a value outside the enum.
DisconnectCause causeOf(ClientSession::Ending ending) {
    switch (ending) {
    case ClientSession::Ending::Unreachable: return DisconnectCause::Unreachable;
    case ClientSession::Ending::Refused: return DisconnectCause::Refused;
    case ClientSession::Ending::TimedOut: break;
    }
    return DisconnectCause::TimedOut;
}

} // namespace

RoomClient::RoomClient(Link& link, const platform::Clock& clock, std::string key)
    : session_(link, Channel::Rooms, clock, std::move(key)) {}

RoomClient::~RoomClient() {
    session_.close();
}

// Null selects nobody_, so the other methods call listener_ without a check.
void RoomClient::setListener(platform::RoomListener* listener) {
    listener_ = listener ? listener : &nobody_;
}

// Clearing rejoining_ makes the coming Welcome reach the listener instead of starting a rejoin.
void RoomClient::connect(std::string_view gameVersion) {
    if (state_ != LinkState::Disconnected)
        return;
    gameVersion_ = gameVersion;
    rejoining_ = false;
    openSession();
}

// After a lost connection this runs twice: the first call opens a session, and handle calls it
// again on Welcome, when state_ is Connected and the Rejoin can go out with the kept room name and
// token. In Connected or InLobby one call is enough.
void RoomClient::reconnectAndRejoin() {
    if (state_ == LinkState::Disconnected) {
        rejoining_ = true;
        openSession();
    } else {
        requestJoin(RoomRequest::Rejoin, {seat_.roomName, seat_.token});
    }
}

void RoomClient::openSession() {
    state_ = LinkState::Connecting;
    session_.open();
    session_.send(RoomRequest::Identify, {gameVersion_});
}

// Closes the session at once but leaves onDisconnected to the next poll that is not paused, so the
// listener is not called from inside this method.
void RoomClient::disconnect() {
    if (!isConnected())
        return;
    session_.close();
    state_ = LinkState::Disconnecting;
}

void RoomClient::requestEcho() {
    echoPending_ = true;
    session_.send(RoomRequest::Echo);
}

void RoomClient::joinLobby() {
    if (state_ != LinkState::Connected)
        return;
    state_ = LinkState::JoiningLobby;
    session_.send(RoomRequest::JoinLobby);
}

void RoomClient::createRoom(std::string_view name, const platform::RoomOptions& options) {
    requestJoin(RoomRequest::Create, {std::string(name), pack(options)});
}

void RoomClient::joinRoom(std::string_view name) {
    requestJoin(RoomRequest::Join, {std::string(name)});
}

void RoomClient::joinOrCreateRoom(std::string_view name, const platform::RoomOptions& options) {
    requestJoin(RoomRequest::JoinOrCreate, {std::string(name), pack(options)});
}

// Remembers the state that a failure returns to: a failed join from InLobby goes back to InLobby.
// A second request while Joining is dropped, so stateIfJoinFails_ cannot become Joining itself.
void RoomClient::requestJoin(RoomRequest request, RoomValues fields) {
    if (state_ != LinkState::Connected && state_ != LinkState::InLobby)
        return;
    stateIfJoinFails_ = std::exchange(state_, LinkState::Joining);
    session_.send(request, std::move(fields));
}

// room_ is kept until the Left notice arrives; only then does the listener hear of it.
void RoomClient::leaveRoom() {
    if (sendInRoom(RoomRequest::Leave, {}))
        state_ = LinkState::Leaving;
}

// False means that nothing was sent, and the callers then leave their local copy alone.
bool RoomClient::sendInRoom(RoomRequest request, RoomValues fields) {
    if (inRoom())
        session_.send(request, std::move(fields));
    return inRoom();
}

// The local copy changes at once, without waiting for the server. setRoomVisible and the two
// property setters do the same.
void RoomClient::setRoomOpen(bool open) {
    if (sendInRoom(RoomRequest::SetOpen, {open}))
        room_->open = open;
}

void RoomClient::setRoomVisible(bool visible) {
    if (sendInRoom(RoomRequest::SetVisible, {visible}))
        room_->visible = visible;
}

void RoomClient::setRoomProperty(std::string_view key, RoomValue value) {
    if (sendInRoom(RoomRequest::SetRoomProperty, {std::string(key), value}))
        assignProperty(room_->properties, key, std::move(value));
}

void RoomClient::setPlayerProperty(std::string_view key, RoomValue value) {
    RoomPlayer* self = playerOf(seat_.actorNumber);
    if (self && sendInRoom(RoomRequest::SetPlayerProperty, {std::string(key), value}))
        assignProperty(self->properties, key, std::move(value));
}

void RoomClient::setPlayerTtl(int milliseconds) {
    sendInRoom(RoomRequest::SetPlayerTtl, {milliseconds});
}

void RoomClient::setEmptyRoomTtl(int milliseconds) {
    sendInRoom(RoomRequest::SetEmptyRoomTtl, {milliseconds});
}

// The content is wrapped into one nested field, so the message has three fields however long the
// content is. For Receivers::All the flag asks the server to send the event back here too, whereas
// call delivers to itself locally.
void RoomClient::raiseEvent(std::uint8_t code, RoomValues content, platform::Receivers receivers) {
    sendInRoom(RoomRequest::Event, {code, RoomValue(std::move(content)), receivers == platform::Receivers::All});
}

// With Receivers::All the listener runs inside this call, even while the queue is paused. The
// message takes a copy of the arguments because they are moved to the listener afterwards.
void RoomClient::call(std::string_view name, RoomValues arguments, platform::Receivers receivers) {
    if (sendInRoom(RoomRequest::Call, {std::string(name), RoomValue(arguments)}) &&
        receivers == platform::Receivers::All)
        listener_->onRemoteCall({std::string(name), std::move(arguments), seat_.actorNumber});
}

// The pointer leads into room_->players, so adding or erasing a player or resetting the room makes
// it invalid.
RoomPlayer* RoomClient::playerOf(int actorNumber) {
    if (!room_)
        return nullptr;
    const auto found = std::ranges::find(room_->players, actorNumber, &RoomPlayer::actorNumber);
    return found == room_->players.end() ? nullptr : &*found;
}

// A pause holds back messages and callbacks, but the session is still pumped.
void RoomClient::poll() {
    session_.pump();
    if (state_ == LinkState::Disconnecting && !paused_)
        disconnected(DisconnectCause::Requested);

    // paused_ is tested before each message because a callback may pause the queue. With 150
    // messages waiting, three polls handle 64, 64 and 22.
    for (int handled = 0; handled < maxMessagesPerFrame && !paused_; ++handled) {
        if (const auto message = session_.next()) {
            handle(*message);
            continue;
        }
        // The ending is taken only when no message is left, so what arrived before the loss is
        // still handled.
        if (const auto ending = session_.takeEnding())
            disconnected(causeOf(*ending));
        break;
    }
}

// state_ is set before the listener is called, so a callback can make the next request: joinRoom
// called from onJoinedLobby passes the test in requestJoin because state_ is already InLobby.
void RoomClient::handle(const Message& message) {
    if (message.operation == static_cast<std::uint8_t>(SessionOperation::Welcome)) {
        state_ = LinkState::Connected;
        return rejoining_ ? reconnectAndRejoin() : listener_->onConnectedToMaster();
    }

    const auto notice = static_cast<RoomNotice>(message.operation);
    switch (notice) {
    case RoomNotice::Echo: echoPending_ = false; break;
    case RoomNotice::LobbyJoined:
        state_ = LinkState::InLobby;
        listener_->onJoinedLobby();
        return listener_->onRoomListUpdate(readListings(message.fields));
    case RoomNotice::ListChanged: return listener_->onRoomListUpdate(readListings(message.fields));
    case RoomNotice::CreateFailed:
    case RoomNotice::JoinFailed: return joinFailed(notice, message.fields);
    case RoomNotice::Joined: return joined(message.fields);
    // Leaving ends in Connected even if the room was entered from the lobby, so the lobby has to
    // be joined again.
    case RoomNotice::Left:
        room_.reset();
        state_ = LinkState::Connected;
        listener_->onLeftRoom();
        return listener_->onConnectedToMaster();
    // handleInRoom uses room_ without a check and relies on this test; room notices that come
    // outside a room are dropped.
    default:
        if (inRoom())
            handleInRoom(notice, message.fields);
    }
}

// Fields that cannot be read as expected leave the room unchanged and cause no callback.
void RoomClient::handleInRoom(RoomNotice notice, const RoomValues& fields) {
    switch (notice) {
    case RoomNotice::PlayerEntered: return playerEntered(fields);
    case RoomNotice::PlayerLeft:
        if (const auto left = unpack<int, bool>(fields))
            playerLeft(std::get<int>(*left), std::get<bool>(*left));
        break;
    // No callback here: the listener heard of the departure when PlayerLeft marked the player
    // inactive.
    case RoomNotice::PlaceExpired:
        if (const int* actor = valueAt<int>(fields, 0))
            std::erase_if(room_->players, [&](const RoomPlayer& player) { return player.actorNumber == *actor; });
        break;
    case RoomNotice::FlagsChanged:
        if (const auto flags = unpack<bool, bool>(fields))
            std::tie(room_->open, room_->visible) = *flags;
        break;
    case RoomNotice::RoomProperty:
        if (const auto* key = valueAt<std::string>(fields, 0); key && fields.size() == 2)
            assignProperty(room_->properties, *key, fields[1]);
        break;
    case RoomNotice::PlayerProperty: {
        const auto* key = valueAt<std::string>(fields, 0);
        // Finding an actor in field 2 also proves that fields[1] exists.
        const int* actor = valueAt<int>(fields, 2);
        if (RoomPlayer* player = key && actor ? playerOf(*actor) : nullptr)
            assignProperty(player->properties, *key, fields[1]);
        break;
    }
    case RoomNotice::Event:
        if (auto event = unpack<std::uint8_t, RoomValues, int>(fields))
            listener_->onEvent(std::make_from_tuple<platform::RoomEvent>(std::move(*event)));
        break;
    case RoomNotice::Call:
        if (auto call = unpack<std::string, RoomValues, int>(fields))
            listener_->onRemoteCall(std::make_from_tuple<platform::RemoteCall>(std::move(*call)));
        break;
    default: break;
    }
}

// A description that cannot be read ends the connection, since there would be no room to show.
// seat_ is replaced only after a successful read, so until then it still names the previous place.
void RoomClient::joined(const RoomValues& fields) {
    const auto read = unpack<int, std::string, RoomValues>(fields);
    room_ = read ? readRoom(std::get<RoomValues>(*read)) : std::nullopt;
    if (!room_)
        return disconnect();
    seat_ = {room_->name, std::get<std::string>(*read), std::get<int>(*read)};
    state_ = LinkState::InRoom;
    listener_->onJoinedRoom();
}

// Answers failed rejoins as well as joins. A missing code counts as Rejected, and the state is
// restored first so that the callback can try another room.
void RoomClient::joinFailed(RoomNotice notice, const RoomValues& fields) {
    const int* code = valueAt<int>(fields, 0);
    const auto error = code ? static_cast<platform::JoinError>(*code) : platform::JoinError::Rejected;
    state_ = stateIfJoinFails_;
    if (notice == RoomNotice::CreateFailed)
        listener_->onCreateRoomFailed(error);
    else
        listener_->onJoinRoomFailed(error);
}

void RoomClient::playerEntered(const RoomValues& fields) {
    const auto* playerFields = valueAt<RoomValues>(fields, 0);
    const auto player = playerFields ? readPlayer(*playerFields) : std::nullopt;
    if (!player)
        return;
    // A newcomer has the highest actor number, so the list stays sorted.
    if (RoomPlayer* known = playerOf(player->actorNumber))
        *known = *player;
    else
        room_->players.push_back(*player);
    listener_->onPlayerEnteredRoom(*player);
}

// A kept place stays in the list as inactive. The player is copied before the erase, which would
// leave known pointing at another player or past the end.
void RoomClient::playerLeft(int actorNumber, bool placeKept) {
    RoomPlayer* known = playerOf(actorNumber);
    if (!known)
        return;
    known->inactive = placeKept;
    const RoomPlayer player = *known;
    if (!placeKept)
        room_->players.erase(room_->players.begin() + (known - room_->players.data()));
    listener_->onPlayerLeftRoom(player);
}

// room_ and state_ are cleared before the callbacks, so the listener sees Disconnected and may
// reconnect from inside them. seat_ is left alone for a rejoin.
void RoomClient::disconnected(DisconnectCause cause) {
    const bool wasInRoom = room_.has_value();
    room_.reset();
    state_ = LinkState::Disconnected;
    if (wasInRoom)
        listener_->onLeftRoom();
    listener_->onDisconnected(cause);
}

} // namespace services
