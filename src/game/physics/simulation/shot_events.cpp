/*
 * Keeps the contacts of a shot in one list, which is filled either event by event through the add
 * methods or at once by `receive`. A replay then draws the events out disc by disc with
 * `getCurrentEvents`, which relies on the list being in order of time. The list of pocketed discs
 * is separate: `receive` fills it, and it outlives the events it was made from until `clear`.
 */
#include "game/physics/simulation/shot_events.h"

#include <algorithm>

namespace game {
namespace {

// Room for several breaks' worth of contacts, so that no step has to allocate.
constexpr std::size_t usualEvents = 512;
constexpr std::size_t usualDueEvents = 16;

} // namespace

ShotEvents::ShotEvents() {
    allEvents.reserve(usualEvents);
    due.reserve(usualDueEvents);
}

// The reference is good only until the next event is added, since growth may move the list;
// callers fill in the remaining fields at once. Fields not set here keep their defaults.
PieceEvent& ShotEvents::add(PieceEvent::Type type, float time, const Disc& disc, Vec3 velocity, Vec3 position) {
    return allEvents.emplace_back(PieceEvent{.eventType = type,
                                             .time = time,
                                             .pieceId1 = static_cast<std::uint8_t>(disc.idSimulated),
                                             .velocity1 = onPlane(velocity),
                                             .position1 = onPlane(position)});
}

void ShotEvents::addEgeCollisionEvent(float time, const Disc& disc, Vec3 velocity, Vec3 position) {
    add(PieceEvent::EVENT_COLLISION_WITH_EDGE, time, disc, velocity, position);
}

void ShotEvents::addFallInCenterEvent(float time, const Disc& disc, int pocketId) {
    PieceEvent& event = add(PieceEvent::EVENT_COLLISION_GOING_TO_POCKET, time, disc, disc.velocity, disc.boardPosition);
    event.pocketId = static_cast<std::uint8_t>(pocketId);
}

// The second disc's state and both spins are read from the discs themselves, so these must already
// hold their values from after the contact.
void ShotEvents::addPieceCollisionEvent(float time, const Disc& disc, Vec3 velocity, Vec3 position, const Disc& other) {
    PieceEvent& event = add(PieceEvent::EVENT_COLLISION_WITH_PIECE, time, disc, velocity, position);
    event.pieceId2 = static_cast<std::uint8_t>(other.idSimulated);
    event.velocity2 = onPlane(other.velocity);
    event.position2 = onPlane(other.boardPosition);
    event.tourque1 = disc.angularVelocity;
    event.tourque2 = other.angularVelocity;
}

// The old list is emptied before the copy, so `events` must not be a view of this object's own
// `events()`. A disc named by two pocket events is noted once.
void ShotEvents::receive(std::span<const PieceEvent> events) {
    clear();
    allEvents.assign(events.begin(), events.end());
    for (const PieceEvent& event : allEvents)
        if (event.eventType == PieceEvent::EVENT_COLLISION_GOING_TO_POCKET && !isPieceGoingToPocket(event.pieceId1))
            allPocketedPices.push_back(event.pieceId1);
}

void ShotEvents::clear() {
    allEvents.clear();
    allPocketedPices.clear();
}

std::span<const PieceEvent> ShotEvents::getCurrentEvents(int discId, float time) {
    due.clear();
    const auto future = std::ranges::find_if(allEvents, [time](const PieceEvent& event) { return event.time > time; });
    const auto isOwn = [discId](const PieceEvent& event) { return event.pieceId1 == discId; };
    std::copy_if(allEvents.begin(), future, std::back_inserter(due), isOwn);
    // Must follow the copy: it overwrites the events taken and makes `future` invalid. The events
    // that stay keep their order.
    allEvents.erase(std::remove_if(allEvents.begin(), future, isOwn), future);
    return due;
}

// Still true after the pocket event has been used up, so the answer holds for the rest of the
// replay.
bool ShotEvents::isPieceGoingToPocket(int discId) const {
    return std::ranges::find(allPocketedPices, discId) != allPocketedPices.end();
}

} // namespace game
