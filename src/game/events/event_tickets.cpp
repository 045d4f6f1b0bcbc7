/*
 * Keeps an event's ticket count, its current maximum and the start of its refill period, stored as
 * local time in text. An empty text means that no clock runs. Elapsed time becomes tickets only
 * when CheckTimeCompletion is called.
 */
#include "game/core/event_constants.h"
#include "game/events/event.h"
#include "game/events/event_clock.h"
#include "platform/clock.h"

#include <algorithm>

// An event's tickets. Spending starts a refill clock that gives one ticket per period until the count is back at its
// maximum. A purchase raises the maximum above the base one for as long as the count stays above the base.

namespace game {

void Event::startRefillClock() {
    eventTicketStartTime = event_clock::localDateTimeText();
}

std::optional<std::int64_t> Event::refillSecondsElapsed() const {
    const auto start = event_clock::parseLocalDateTime(eventTicketStartTime);
    if (!start)
        return std::nullopt;
    return (platform::clock().localMilliseconds() - *start) / event_clock::MILLIES_IN_SEC;
}

void Event::addEventTicket(int tickets) {
    eventTicket += tickets;
    if (eventTicket >= Available_MaxTicket) {
        eventTicket = Available_MaxTicket;
        eventTicketStartTime.clear();
    }
    OnTicketAdded.emit();
}

void Event::SubEventTicket(int value) {
    eventTicket -= value;
    // Tested before the count is clamped at zero; a clock already running keeps its start.
    if (eventTicketStartTime.empty() && eventTicket <= MaxTicket)
        startRefillClock();
    if (eventTicket < MaxTicket)
        Available_MaxTicket = MaxTicket;
    eventTicket = std::max(0, eventTicket);
}

// The clock test sees the count before spending. With a base of 5 and a count raised to 7, single
// spends give 6, then 5, where the maximum returns to 5; the next spend starts the clock and
// leaves 4.
void Event::usedTicket(int ticket) {
    if (eventTicket >= Available_MaxTicket && eventTicketStartTime.empty() && eventTicket <= MaxTicket)
        startRefillClock();
    eventTicket = std::max(0, eventTicket - ticket);
    if (eventTicket == MaxTicket)
        Available_MaxTicket = MaxTicket;
    OnTicketAdded.emit();
}

void Event::addPurchased(int ticket) {
    eventTicketStartTime.clear();
    // The new count becomes the maximum too, so it counts as full and needs no clock.
    Available_MaxTicket = eventTicket = eventTicket + ticket;
    OnTicketAdded.emit();
}

bool Event::IsTimerOver() const {
    if (eventTicketStartTime.empty())
        return false;
    const auto left = event_clock::secondsRemaining(eventTicketStartTime, EventConstants::TICKET_MAX_TIME);
    return left && *left < 1;
}

bool Event::CheckTimeCompletion() {
    if (!eventTicketStartTime.empty() && !event_clock::parseLocalDateTime(eventTicketStartTime)) {
        // An unreadable clock would never run out: start the period again.
        startRefillClock();
        return true;
    }
    if (!IsTimerOver())
        return false;
    // Has a value here, since the start text was parsed above.
    const auto elapsed = refillSecondsElapsed();
    const auto periods = static_cast<int>(*elapsed / static_cast<std::int64_t>(EventConstants::TICKET_MAX_TIME));
    if (periods < 1)
        return false;
    // Several periods may have passed: 1 ticket of 5 after 3.5 periods becomes 4, and a new period
    // starts now.
    eventTicket += periods;
    if (eventTicket >= Available_MaxTicket) {
        eventTicket = Available_MaxTicket;
        eventTicketStartTime.clear();
    }
    OnTicketAdded.emit();
    if (eventTicket < Available_MaxTicket)
        startRefillClock();
    return true;
}

// For example, 3725 seconds give 01:02:05, and an overdue clock shows 00:00:00.
std::string Event::getTicketTimeString() const {
    const auto left = eventTicketStartTime.empty()
                          ? std::nullopt
                          : event_clock::secondsRemaining(eventTicketStartTime, EventConstants::TICKET_MAX_TIME);
    if (!left)
        return "--:--";
    const std::int64_t seconds = std::max<std::int64_t>(0, *left);
    const auto two = [](std::int64_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); };
    return two(seconds / 3600) + ":" + two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

} // namespace game
