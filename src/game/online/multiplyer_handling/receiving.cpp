// The received list, delivery in turn, and the handshakes that ask the list.
#include "game/online/multiplyer_handling.h"

#include "game/core/match_seats.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/online/room_actors.h"
#include "game/physics/shot_tally.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

/// Name, seat, counter and the forced flag come before an event's own values.
constexpr std::size_t headerSize = 4;

// Bounds on what a peer can make this device keep. A turn ends only when both agree, so an honest peer is never
// more than a turn or two ahead, and it sends a handful of events in each.
constexpr int mostTurnsAhead = 4;
constexpr int mostEventsInTurn = 32;
constexpr std::size_t mostUndelivered = 512;
constexpr std::size_t longestEventName = 64;

bool avoideSyncCheck(const MsgData& message) {
    return message.msgCode == MatchEventCodes::SEND_DATA_AVOIDE_SYNC_CHECK;
}

} // namespace

std::string MultiplyerHandling::convertEventNameToString(std::string_view eventName, int userId, int counter) {
    return fmt::format("{}_#_{}_{}", eventName, userId, counter);
}

void MultiplyerHandling::onEventReceived(const platform::RoomEvent& event) {
    const auto header = platform::unpack<std::string, int, int, bool>(event.content);
    if (!header)
        return;
    const auto& [name, seat, counter, forced] = *header;
    if (!speaksFor(event.sender, seat) || name.size() > longestEventName)
        return;

    MsgData message{.msgCode = event.code,
                    .key = name,
                    .data = {event.content.begin() + headerSize, event.content.end()},
                    .syncCode = counter,
                    .origionalString = convertEventNameToString(name, seat, counter)};
    // Only the snapshot has a reason to pass every check.
    if (forced && name == snapshotEvent)
        return deliver(message);
    if (event.code == MatchEventCodes::SEND_DATA_NEW_MULTIPLEYR_NON_UNIQUE || remember(message))
        handleOnEvent(std::move(message));
}

/// Delivers an event, or holds it until its turn.
void MultiplyerHandling::handleOnEvent(MsgData message) {
    if (isDue(message))
        deliver(message);
    else if (undelivered.size() < mostUndelivered && message.syncCode <= syncCounter + mostTurnsAhead)
        undelivered.push_back(std::move(message));
}

/// False for a copy of an event that has come before, and for one beyond the bounds.
bool MultiplyerHandling::remember(const MsgData& message) {
    if (message.syncCode < 0 || message.syncCode > syncCounter + mostTurnsAhead ||
        containsKeyOnline(message.origionalString))
        return false;
    // The own events are never crowded out.
    const bool isOwn = message.origionalString ==
                       convertEventNameToString(message.key, MatchSeats::current().userId, message.syncCode);
    if (!isOwn && ++eventsInTurn[message.syncCode] > mostEventsInTurn)
        return false;
    myOnlineDictonary.emplace(message.origionalString, message);
    return true;
}

bool MultiplyerHandling::isDue(const MsgData& message) const {
    return isAllPlayerReady && isConnected(MatchSeats::current().userId) &&
           (avoideSyncCheck(message) || message.syncCode == syncCounter);
}

void MultiplyerHandling::deliver(const MsgData& message) {
    guarded("named event",
            [&] { MatchOnlineTurns::instance->OnEvent(message.msgCode, message.key, message.data, message.syncCode); });
}

void MultiplyerHandling::onLateFrame() {
    for (MsgData& message : std::exchange(undelivered, {})) {
        if (isDue(message))
            deliver(message);
        else if (message.syncCode >= syncCounter || avoideSyncCheck(message))
            undelivered.push_back(std::move(message));
    }
}

const RoomValues* MultiplyerHandling::getEventDataFromOnline(std::string_view key, int userId,
                                                             std::optional<int> counter) const {
    const auto found = myOnlineDictonary.find(convertEventNameToString(key, userId, counter.value_or(syncCounter)));
    return found == myOnlineDictonary.end() ? nullptr : &found->second.data;
}

bool MultiplyerHandling::isUserEventsCame(std::string_view eventName, int userId, std::optional<int> counter) const {
    return getEventDataFromOnline(eventName, userId, counter) != nullptr;
}

bool MultiplyerHandling::isAllUserEventsCame(std::string_view eventName, int myUserId,
                                             std::optional<int> counter) const {
    if (ShotTally::instance->isLastWinAndLostShot)
        return true;
    if (!isPlayerActive(myUserId) || !isConnected(myUserId))
        return false;
    return std::ranges::all_of(MatchSeats::current().usersInfo, [&](const UsersInfo& seat) {
        return seat.isBotNew || isUserEventsCame(eventName, seat.userId, counter);
    });
}

bool MultiplyerHandling::isPlayerActive(int seat) {
    const UsersInfo* user = MatchSeats::current().getUserInfo(seat);
    const platform::RoomPlayer* player = platform::rooms().findPlayer(RoomActors::current().getActorIndex(seat));
    return (user && user->isBotNew) || (player && !player->inactive);
}

bool MultiplyerHandling::isConnected(int seat) {
    const UsersInfo* user = MatchSeats::current().getUserInfo(seat);
    return user && user->isConnected();
}

} // namespace game
