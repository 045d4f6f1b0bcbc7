/*
 * Builds the list of timed events from the catalogue and answers the menu's and the match's
 * questions about them. onCreate keeps a single manager and fills the list, onEnable loads the
 * stored progress into it, and onFrame drives the timers and the end of runs. A slot number is a
 * position in that list, and titles, stored progress and the backend's schedule all go by it.
 */
#include "game/events/event_handler.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/ads/video_rewards.h"
#include "game/backend/replies/configuration.h"
#include "game/core/data_table.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/lookup.h"
#include "game/events/event_clock.h"
#include "game/events/event_reward_handler.h"
#include "game/localisation/string_constants.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

SCENE_COMPONENT(EventHandler);

using platform::Json;

namespace {

// The bool exists so that its initialiser registers the reward during static initialisation. The
// manager is looked up when a video ends, not here.
[[maybe_unused]] const bool paysForItsVideo = [] {
    receiveVideoRewards({AdPlacement::EventTicketReward}, [](AdPlacement, bool watched, int) {
        if (watched)
            tell(EventHandler::Instance, &EventHandler::rewardHeartOnWatchAd);
    });
    return true;
}();

// Instance is dereferenced when the settings arrive, so the manager must have been created by
// then.
[[maybe_unused]] const bool readsItsSettings = [] {
    readSettings(SettingsStep::offers, [](const Json& config) { EventHandler::Instance->setConfig(config); });
    return true;
}();

// The match is exact, case included, and a name outside the table gives the fallback without a
// message: "coin" as a RewardType reads as None, not Coin.
template <class Enum>
Enum byName(const Json& value, std::initializer_list<std::pair<std::string_view, Enum>> names, Enum fallback) {
    const std::string name = value.asString();
    for (const auto& [each, member] : names)
        if (each == name)
            return member;
    return fallback;
}

EventRewardData readReward(const Json& row) {
    using enum EventRewardType;
    EventRewardData reward;
    reward.Id = row["Id"].asInt();
    reward.TokenRequired = row["TokenRequired"].asInt();
    reward.RewardType = byName(row["RewardType"],
                               {{"Coin", Coin},
                                {"Gems", Gems},
                                {"AIM_Booster", AIM_Booster},
                                {"SeasonalPuck", SeasonalPuck},
                                {"SeasonalStriker", SeasonalStriker},
                                {"SeasonalFrame", SeasonalFrame},
                                {"SeasonalAvatar", SeasonalAvatar}},
                               None);
    reward.RewardValue = row["RewardValue"].asInt();
    reward.IconSprite1 = row["IconSprite1"].asString();
    reward.IconSprite2 = row["IconSprite2"].asString();
    reward.texture = row["texture"].asString();
    reward.name = row["name"].asString();
    return reward;
}

Event readEvent(const Json& row) {
    Event event;
    event.EventId_ForRefPurposeOnlyDontUse = row["EventId"].asInt();
    event.LocalVersion = row["LocalVersion"].asInt(2);
    event.EventName = row["EventName"].asString();
    event.BgSprite = row["BgSprite"].asString();
    event.LogoSprite = row["LogoSprite"].asString();
    event.TokenSprite = row["TokenSprite"].asString();
    event.TicketSprite = row["TicketSprite"].asString();
    event.tokenType =
        byName(row["tokenType"],
               {{"Rocket", EventTokenType::Rocket}, {"Diya", EventTokenType::Diya}, {"Candle", EventTokenType::Candle}},
               EventTokenType::None);
    event.BarMaxTokenValue = row["BarMaxTokenValue"].asInt(100);
    event.BarWidth = row["BarWidth"].asInt(1000);
    event.eventRewardList = readRows(row["eventRewardList"], readReward);
    event.eventType = byName(
        row["eventType"],
        {{"NORMAL", EventType::NORMAL}, {"CHALLENGE", EventType::CHALLENGE}, {"MULTIPLAYER", EventType::MULTIPLAYER}},
        EventType::NORMAL);
    event.EventUnlockedAtLevel = row["EventUnlockedAtLevel"].asInt(1);
    event.MaxChallenges = row["MaxChallenges"].asInt();
    event.MaxTicket = row["MaxTicket"].asInt(5);
    // Runs after the catalogue's fields are in place; loadEventData calls it again before it
    // applies stored progress.
    event.SetDefaultData();
    return event;
}

} // namespace

void EventHandler::describe(Fields& fields) {
    fields.add("board", board);
    SCENE_HANDLER(Open_Close_PurchaseTicketPopup);
    SCENE_HANDLER(OnBackKeyPressed);
}

void EventHandler::onCreate() {
    // A later duplicate neither becomes the chosen event source nor reads the catalogue.
    if (DontDestroyOnLoadManager::keepFirst(Instance, *this)) {
        chosen = this;
        readCatalogue();
    }
}

void EventHandler::onEnable() {
    loadEventData();
}

void EventHandler::onFrame() {
    updateTimer();
    CheckEventCompletion();
}

void EventHandler::readCatalogue() {
    // The order of the rows matters. Stored progress is matched by position, so swapping the first
    // two rows would hand each event the other's saved run. The list must also be filled before
    // loadEventData, because setJsonObject rejects a document with more entries than slots.
    eventInfo.EventList = readRows(loadDataTable("events")["events"], readEvent);
}

// An index outside the list gives the shared noEvent_, so callers need no null check. Changes made
// to it are not stored, since getJsonObject walks EventList alone.
Event& EventHandler::getEventAtIndex(int index) {
    return hasIndex(eventInfo.EventList, index) ? eventInfo.EventList[static_cast<std::size_t>(index)] : noEvent_;
}

Event* EventHandler::getEventFromType(EventType type) {
    for (Event& event : eventInfo.EventList)
        if (event.eventType == type)
            return &event;
    return nullptr;
}

bool EventHandler::IsAnyEventActive() const {
    return std::ranges::any_of(eventInfo.EventList, &Event::IsEventActive);
}

// A slot outside the range takes the nearest title: -1 reads "Event_Title_0" and 7 reads
// "Event_Title_2".
std::string EventHandler::title(int slot) {
    return StringConstants::text(fmt::format("Event_Title_{}", std::clamp(slot, 0, slotCount - 1)));
}

// Checks the index itself, because getCurrentEvent would answer a bad one with noEvent_ and its
// type.
std::optional<EventType> EventHandler::chosenEventType() {
    if (!hasIndex(getEvents(), currentSelectedEventIndex))
        return std::nullopt;
    return getCurrentEvent().eventType;
}

const WonSkins* EventHandler::runningEventsSkins() const {
    return IsAnyEventActive() ? EventRewardHandler::getInstance() : nullptr;
}

// Compares levels only; an unlocked event need not be running.
bool EventHandler::IsAnyEventUnlocked() const {
    const int level = EconomyManager::instance->MasterXpLevel;
    return std::ranges::any_of(eventInfo.EventList,
                               [&](const Event& event) { return event.EventUnlockedAtLevel <= level; });
}

bool EventHandler::IsEventUpdateAvailable() {
    const std::string appVersion = platform::device().appVersion();
    // Without a stored server version the app's own stands in, and the strict comparison below
    // then says no.
    const auto server = platform::parseDouble(platform::preferences().getString("VersionOnServer", appVersion));
    const auto own = platform::parseDouble(appVersion);
    if (!server || !own)
        return false;
    EventVersionOnServer = *server;
    return *server > *own;
}

double EventHandler::getCurrentTimeInMillis() {
    return event_clock::nowMillis();
}

} // namespace game
