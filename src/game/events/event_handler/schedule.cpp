/*
 * Applies the backend's schedule to the slots and keeps their progress in the preferences as one
 * JSON document. Each load resets the slots to their defaults and then lays the stored document
 * over them, with loadingEventData blocking SaveData meanwhile. setConfig sets the windows first
 * and then reloads.
 */
#include "game/core/debug.h"
#include "game/events/event_handler.h"
#include "game/events/event_reward_handler.h"
#include "game/events/event_screens.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <exception>
#include <stdexcept>

// The schedule that the backend sends, and the stored progress of each slot's current run.

namespace game {

using platform::Json;
using platform::preferences;

Json EventInfo::getJsonObject() const {
    Json events = Json::array();
    for (const Event& event : EventList)
        events.push(event.getJsonObject());
    return Json::object({{"EventList", std::move(events)}});
}

// The size is checked before anything is written, so an overlong document changes nothing. A
// shorter one leaves the remaining slots as they were.
void EventInfo::setJsonObject(const Json& document) {
    const Json& stored = document["EventList"];
    if (stored.size() > EventList.size())
        throw std::out_of_range("more stored events than slots");
    for (std::size_t i = 0; i < stored.size(); ++i)
        EventList[i].setJsonObject(stored[i]);
}

void EventHandler::setConfig(const Json& config) {
    if (const auto version = config["EventAvailable_Version"].toDouble()) {
        EventVersionOnServer = *version;
        preferences().setString("EventAvailable_Version", fmt::format("{}", *version));
        preferences().save();
    }
    const Json& schedule = config["CarromEventList"];
    // An empty list would make slots zero and the remainder below undefined.
    if (schedule.isArray() && !eventInfo.EventList.empty()) {
        const auto slots = std::min<std::size_t>(slotCount, eventInfo.EventList.size());
        for (std::size_t i = 0; i < schedule.size(); ++i) {
            const Json& entry = schedule[i];
            const std::size_t slot = i % slots;
            Event& event = eventInfo.EventList[slot];
            const int version = entry["ServerVersion"].asInt();
            // The first entries fill the slots unconditionally, and later ones wrap round. With
            // three slots, entry 4 falls on slot 1 and replaces its window only if its version
            // equals that slot's LocalVersion.
            if (i >= slots && version != event.LocalVersion)
                continue;
            event.SetEventData(version, entry["ServerStartTime"].asDouble(), entry["ServerEndTime"].asDouble());
            // Lets CheckEventCompletion notice the end of the new window.
            isAllEventOverChecked[slot] = false;
        }
    }
    loadEventData();
}

void EventHandler::loadEventData() {
    loadingEventData = true;
    for (Event& event : eventInfo.EventList) {
        event.SetDefaultData();
        event.loadRms();
    }
    if (preferences().hasKey(EVENT_SAVE_STORAGE_KEY))
        loadData();
    else
        saveForcefully(false);
    loadingEventData = false;

    EventRewardHandler::getInstance()->LoadListData();
    if (EventLauchButton::Instance)
        EventLauchButton::Instance->SetEffect();
}

void EventHandler::loadData() {
    try {
        const Json document = Json::parse(preferences().getString(EVENT_SAVE_STORAGE_KEY));
        eventInfo.setJsonObject(document);
        eventInfo.isTicketPurchased = preferences().getInt("IsTicketPurchased") == 1;
    } catch (const std::exception& error) {
        // Catching here lets loadEventData lower its flag; otherwise one unreadable document would
        // block all later saves.
        Debug::LogWarning("Event Data 276 exception  ::::: {}", error.what());
    }
}

void EventHandler::SaveData(bool saveToServer) {
    if (!loadingEventData)
        saveForcefully(saveToServer);
}

void EventHandler::saveForcefully(bool /*saveToServer*/) {
    preferences().setString(EVENT_SAVE_STORAGE_KEY, eventInfo.getJsonObject().dump());
    preferences().save();
}

} // namespace game
