// Readiness, the send queue and the sent list.
#include "game/online/multiplyer_handling.h"

#include "engine/scene/fields.h"
#include "game/core/match_seats.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/online/room_actors.h"

#include <algorithm>

namespace game {

using platform::rooms;

// Holds outgoing match messages back until every seat is ready, then raises them as room events.
// The SendReliableData overloads fill in a default code and counter and end in the last one, which
// starts a forced message as its own task and queues any other. A single runSendQueue task empties
// the queue in order, so one held message holds those behind it. Both ways end in send, which
// waits for the flag that awaitReadiness sets after onStart. Copies stay in myOfflineDictonary
// until clearOffline drops them by counter.
SCENE_COMPONENT(MultiplyerHandling);

namespace {

/// How long a send waits for the other player before this device says again that it is ready.
constexpr float readinessInterval = 0.1f;

// A player who has not set the property yet yields a null pointer and counts as not ready.
bool IsPlayerReady(const platform::RoomPlayer& player) {
    const bool* ready = platform::propertyOf<bool>(player.properties, MultiplyerHandling::ReadyProperty);
    return ready && *ready;
}

} // namespace

void MultiplyerHandling::onStart() {
    startTask(awaitReadiness());
}

Task MultiplyerHandling::awaitReadiness() {
    co_await until(AreAllPlayersReady);
    isAllPlayerReady = true;
}

// A bot's seat is ready without a room player. Any other seat whose player is not found in the
// room keeps the whole match waiting.
bool MultiplyerHandling::AreAllPlayersReady() {
    return std::ranges::all_of(MatchSeats::current().usersInfo, [](const UsersInfo& seat) {
        const platform::RoomPlayer* player = rooms().findPlayer(RoomActors::current().getActorIndex(seat.userId));
        return seat.isBotNew || (player && IsPlayerReady(*player));
    });
}

void MultiplyerHandling::markReady() {
    rooms().setPlayerProperty(ReadyProperty, true);
    readyMarked = true;
}

void MultiplyerHandling::SendReliableData(std::string key, RoomValues content, Receivers group, bool fourceCalled) {
    SendReliableData(MatchEventCodes::SEND_DATA_NEW_MULTIPLEYR, std::move(key), std::move(content), group,
                     fourceCalled);
}

void MultiplyerHandling::SendReliableData(std::uint8_t code, std::string key, RoomValues content, Receivers group,
                                          bool fourceCalled) {
    SendReliableData(code, std::move(key), std::move(content), group, syncCounter, fourceCalled);
}

void MultiplyerHandling::SendReliableData(std::uint8_t code, std::string key, RoomValues content, Receivers group,
                                          int counter, bool fourceCalled) {
    // The identity must be built before the next statement moves the key away.
    std::string identity = convertEventNameToString(key, MatchSeats::current().userId, counter);
    const auto target = group == Receivers::All ? MsgData::ALL : MsgData::OTHERS;
    Outgoing outgoing{{code, std::move(key), std::move(content), target, counter, std::move(identity)}, fourceCalled};
    if (fourceCalled)
        startTask(send(std::move(outgoing)));
    else
        StartQueuedCustomCoroutine(std::move(outgoing));
}

Receivers MultiplyerHandling::receiversOf(const MsgData& message) {
    return message.target == MsgData::ALL ? Receivers::All : Receivers::Others;
}

bool MultiplyerHandling::containsKeyOffline(std::string_view identity) const {
    return std::ranges::find(myOfflineDictonary, identity, &MsgData::origionalString) != myOfflineDictonary.end();
}

void MultiplyerHandling::StartQueuedCustomCoroutine(Outgoing outgoing) {
    coroutineQueue.push_back(std::move(outgoing));
    // One running task is enough: it looks at the queue again after each send and so finds what
    // was just appended.
    if (!currentCoroutine.isRunning())
        startTask(currentCoroutine, runSendQueue());
}

Task MultiplyerHandling::runSendQueue() {
    while (!coroutineQueue.empty()) {
        Outgoing next = std::move(coroutineQueue.front());
        // The entry leaves the queue before the wait, so clearing or extending the queue meanwhile
        // cannot touch the message being sent.
        coroutineQueue.pop_front();
        co_await send(std::move(next));
    }
}

Task MultiplyerHandling::send(Outgoing outgoing) {
    const MsgData& message = outgoing.message;
    // A message whose identity is already in the list is still sent, but not stored a second time.
    const bool isKept = !outgoing.forced && message.msgCode != MatchEventCodes::SEND_DATA_NEW_MULTIPLEYR_NON_UNIQUE &&
                        !containsKeyOffline(message.origionalString);
    if (isKept)
        myOfflineDictonary.push_back(message);

    // The frame wait sits in the loop's step, so continue still yields. With the wait begun at
    // 5.00, a frame at 5.08 passes by and one at 5.12 marks this device ready again and restarts
    // the interval. Nothing is repeated before the first markReady.
    for (float waitingSince = frameTime().now; !isAllPlayerReady; co_await nextFrame()) {
        if (!readyMarked || frameTime().now - waitingSince <= readinessInterval)
            continue;
        waitingSince = frameTime().now;
        markReady();
        if (isKept && message.target == MsgData::ALL && remember(message))
            deliver(message);
    }

    // Four values lead each event, in this order: key, sender's seat, sync code, forced flag. The
    // message's own data follows, so a reader must skip exactly four.
    RoomValues content{message.key, MatchSeats::current().userId, message.syncCode, outgoing.forced};
    content.insert(content.end(), message.data.begin(), message.data.end());
    rooms().raiseEvent(message.msgCode, std::move(content), receiversOf(message));
}

// Forced sends run outside currentCoroutine and are not stopped here.
void MultiplyerHandling::StopAllCustomCoroutines() {
    currentCoroutine.stopAndClear();
    coroutineQueue.clear();
}

void MultiplyerHandling::StartCustomCoroutines(Task task, const std::string& uniqueId) {
    if (uniqueId.empty())
        startTask(std::move(task));
    else
        restartTask(uniqueIdDetails[uniqueId], std::move(task));
}

void MultiplyerHandling::updateSyncCounter() {
    // The clearing starts with the counter of the turn that ends, before it rises for the next
    // messages.
    StartCustomCoroutines(MatchOnlineTurns::instance->clearOfflineMultiplayerData(syncCounter), "clear");
    ++syncCounter;
}

// With counter 7, messages of 7 and below go and those of 8 stay.
void MultiplyerHandling::clearOffline(int counter) {
    std::erase_if(myOfflineDictonary, [&](const MsgData& message) { return message.syncCode <= counter; });
}

} // namespace game
