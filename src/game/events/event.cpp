/*
 * Holds an event's schedule and the player's progress in it, and stores the two separately.
 * SetEventData writes the schedule to the preferences and loadRms reads it back, under a key made
 * of the event's id. Progress passes through getJsonObject and setJsonObject, whose field names
 * start with getKey, and that key contains the version and start time. The schedule must therefore
 * be in place before progress is written or read. SetDefaultData clears the schedule too, so a new
 * run needs its defaults set before SetEventData.
 */
#include "game/events/event.h"

#include "game/events/event_clock.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace game {

using platform::Json;
using platform::preferences;

namespace {

/// An integral value prints without fraction or exponent, so that a run key reads "CarromEvent_0_-1_-1".
std::string decimal(double value) {
    // Converting to an integer and back shows whether there is a fraction: 1000.0 prints as
    // "1000", while 2.5 goes to the general format.
    if (value == static_cast<double>(static_cast<std::int64_t>(value)))
        return std::to_string(static_cast<std::int64_t>(value));
    return fmt::format("{}", value);
}

std::optional<double> readNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" and an empty text both give no number.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

Json EventRewardData::getJsonObject() const {
    return Json::object({{"RewardStatus", static_cast<int>(RewardStatus)}});
}

void EventRewardData::setJsonObject(const Json& stored) {
    const auto status = stored["RewardStatus"].toInt();
    if (!status)
        return;
    // The range test relies on the statuses being numbered without gaps from Lock to Claimed: 2 is
    // read as Unlocked, 7 as Lock. A new last status has to be included here.
    const bool isKnown =
        *status >= static_cast<int>(EventRewardStatus::Lock) && *status <= static_cast<int>(EventRewardStatus::Claimed);
    RewardStatus = isKnown ? static_cast<EventRewardStatus>(*status) : EventRewardStatus::Lock;
}

bool Event::IsEventActive() const {
    // -1 marks a value that was never scheduled; one missing end of the window is enough to make
    // the event inactive.
    if (ServerStartTime == -1 || ServerEndTime == -1)
        return false;
    if (ServerVersion == -1 || !IsSameEvent())
        return false;
    const double now = event_clock::nowMillis();
    return ServerStartTime <= now && now < ServerEndTime;
}

std::string Event::getEventTime(bool /*replaceSymbol*/) const {
    return event_clock::remainingText(static_cast<std::int64_t>(ServerStartTime),
                                      static_cast<std::int64_t>(ServerEndTime));
}

int Event::eventNumber() const {
    const auto first = EventName.find('_');
    if (first == std::string::npos)
        return 0;
    const auto start = first + 1;
    const auto end = EventName.find('_', start);
    // For "Event_12_Gold" start is 6 and end is 8, which cuts out "12". Without a second
    // underscore end is npos, and substr then takes the rest of the name. A part such as "12b"
    // gives 0, because all of it must be digits.
    const std::string number = EventName.substr(start, end == std::string::npos ? end : end - start);
    int value = 0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && last == number.data() + number.size() ? value : 0;
}

void Event::SetEventData(int version, double startTime, double endTime) {
    ServerStartTime = startTime;
    ServerEndTime = endTime;
    ServerVersion = version;
    // The slot key has no version in it, so a new schedule replaces the old one in the same three
    // entries.
    const std::string slot = getTimeKey();
    preferences().setString(slot + "ServerStartTime", decimal(startTime));
    preferences().setString(slot + "ServerEndTime", decimal(endTime));
    preferences().setString(slot + "ServerVersion", std::to_string(version));
}

void Event::loadRms() {
    const std::string slot = getTimeKey();
    // A stored text that no longer reads as a number leaves the slot unscheduled.
    const auto read = [&](std::string_view field) -> std::optional<double> {
        const std::string key = slot + std::string(field);
        return preferences().hasKey(key) ? readNumber(preferences().getString(key)) : std::nullopt;
    };
    // Each field is taken on its own; one that is missing or unreadable leaves its member as it
    // was.
    if (const auto start = read("ServerStartTime"))
        ServerStartTime = *start;
    if (const auto end = read("ServerEndTime"))
        ServerEndTime = *end;
    // The version passes through a double, which holds any 32-bit integer exactly.
    if (const auto version = read("ServerVersion"))
        ServerVersion = static_cast<int>(*version);
}

void Event::SetDefaultData() {
    // The maximum returns to MaxTicket, so an increase from bought tickets does not outlast the
    // run.
    Available_MaxTicket = eventTicket = MaxTicket;
    CurrentToken = ChallengesWon = 0;
    for (EventRewardData& reward : eventRewardList)
        reward.RewardStatus = EventRewardStatus::Lock;
    eventTicketStartTime.clear();
    ServerVersion = -1;
    ServerStartTime = ServerEndTime = -1;
}

std::string Event::getKey() const {
    // Id 3, version 2 and start 1000 give "CarromEvent_3_2_1000". The end time is not part of the
    // key, so moving the end of a run keeps its progress.
    return "CarromEvent_" + std::to_string(EventId_ForRefPurposeOnlyDontUse) + "_" + std::to_string(ServerVersion) +
           "_" + decimal(ServerStartTime);
}

// Uses the id alone, because the version and start time are themselves looked up under this key.
std::string Event::getTimeKey() const {
    return "CarromEvent_" + std::to_string(EventId_ForRefPurposeOnlyDontUse);
}

Json Event::getJsonObject() const {
    const std::string key = getKey();
    Json object = Json::object();
    object.set(key + "EventTicket", eventTicket);
    object.set(key + "CurrentToken", CurrentToken);
    object.set(key + "ChallengesWon", ChallengesWon);
    Json rewards = Json::array();
    for (const EventRewardData& reward : eventRewardList)
        rewards.push(reward.getJsonObject());
    object.set(key + "EventRewardList", std::move(rewards));
    // An idle refill is not written, and setJsonObject leaves the text alone when it is absent.
    // Clearing an old refill text is therefore up to SetDefaultData.
    if (!eventTicketStartTime.empty())
        object.set(key + "EventTicketStartTime", eventTicketStartTime);
    object.set(key + "Available_MaxTicket", Available_MaxTicket);
    return object;
}

void Event::setJsonObject(const Json& stored) {
    const std::string key = getKey();
    const auto take = [&](std::string_view field, int& value) {
        if (const auto number = stored[key + std::string(field)].toInt())
            value = *number;
    };
    take("EventTicket", eventTicket);
    take("CurrentToken", CurrentToken);
    take("ChallengesWon", ChallengesWon);
    const Json& rewards = stored[key + "EventRewardList"];
    // Checked before the loop, so a list that is too long changes no reward status. A shorter list
    // leaves the later steps as they are.
    if (rewards.size() > eventRewardList.size())
        throw std::out_of_range("more stored rewards than the track has");
    for (std::size_t i = 0; i < rewards.size(); ++i)
        eventRewardList[i].setJsonObject(rewards[i]);
    const std::string refill = stored[key + "EventTicketStartTime"].asString();
    if (!refill.empty())
        eventTicketStartTime = refill;
    take("Available_MaxTicket", Available_MaxTicket);
}

void Event::AddCurrentToken(int value) {
    CurrentToken += value;
    displayCurrentToken += value;
}

// Stops at MaxChallenges. If that is 0 the count stays at 0 and AllChallengesCompleted is true
// from the start.
void Event::addChallengeWonCount() {
    if (ChallengesWon < MaxChallenges)
        ++ChallengesWon;
}

void Event::removeChallengeWonCount() {
    if (ChallengesWon > 0)
        --ChallengesWon;
}

// Steps that are Unlocking count as reached: for Claimed, Unlocking, Lock the third is returned.
// The pointer refers into eventRewardList and is valid until that list is changed.
const EventRewardData* Event::firstLockedReward() const {
    for (const EventRewardData& reward : eventRewardList)
        if (reward.RewardStatus == EventRewardStatus::Lock)
            return &reward;
    return nullptr;
}

EventRewardStatus Event::GetRewardStatus(int rewardIndex) const {
    // at() throws for an index outside the track; a negative one becomes a huge unsigned value and
    // is caught the same way.
    return eventRewardList.at(static_cast<std::size_t>(rewardIndex)).RewardStatus;
}

void Event::SetRewardStatus(int rewardIndex, EventRewardStatus value) {
    eventRewardList.at(static_cast<std::size_t>(rewardIndex)).RewardStatus = value;
}

} // namespace game
