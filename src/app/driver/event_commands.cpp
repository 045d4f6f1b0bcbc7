/*
 * Brings the timed events into a wanted state and reports on them. The two commands that change
 * something schedule the events first and then work on the shared EventHandler, which holds the
 * events and the current one; `events` only reads it. During a match EventManager holds the
 * progress, and describeEventMatch() joins facts from both into an answer that its caller has
 * begun.
 */
#include "app/driver/commands.h"
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "game/core/event_constants.h"
#include "game/core/match_kind.h"
#include "game/core/scene_names.h"
#include "game/events/event_handler.h"
#include "game/events/event_manager.h"
#include "game/match/game_manager.h"
#include "game/online/photon_launcher.h"

#include <cmath>

// The timed events, straight from the driver.

namespace app {
namespace {

using namespace game;
using platform::Json;

const Command eventCommand("event SLOT", [](Driver& driver, const Arguments& arguments, Json&) {
    const float slot = arguments.number(0);
    // Compared as a float before any cast, so that 1.5 and NaN, which equal none of the three, are
    // rejected instead of being cut to a slot.
    if (slot != 0 && slot != 1 && slot != 2)
        arguments.reject();
    // Must come before the scheduling, which already uses EventHandler::Instance, as do the lines
    // after it.
    enterMenu(driver);
    scheduleEvents();
    EventHandler& events = *EventHandler::Instance;
    events.IsGemsReducing = false;
    // As from the event's play panel, which readies online play for the online event.
    events.HandleEventMainMenuPopup(true);
    events.HandleEventLevelPanelPopup(true, static_cast<int>(slot));
    driver.runFrames(2);
    events.HandleEventRulesPopup(false, -1);
    events.StartEvent(static_cast<int>(slot));
    // A multiplayer event is left where StartEvent() has brought it. Waiting here for its match
    // would throw if none began within the driver's default patience of 30 seconds.
    if (events.getCurrentEvent().eventType != EventType::MULTIPLAYER)
        driver.waitForScene(game::scenes::match);
    driver.runFrames(2);
});

const Command eventLevelCommand("event-level LEVEL", [](Driver& driver, const Arguments& arguments, Json&) {
    // The events are kept from the menu on; before it, there are none to set.
    if (!EventHandler::Instance)
        driver.waitForScene(game::scenes::mainMenu);
    scheduleEvents();
    Event* event = EventHandler::Instance->getEventFromType(EventType::CHALLENGE);
    const float level = arguments.number(0);
    // The null test comes first because the others read the event. With a MaxChallenges of 10,
    // levels 0 to 9 pass, while 10, -1 and 2.5 are rejected; the last differs from its floor.
    if (!event || level < 0 || level >= static_cast<float>(event->MaxChallenges) || level != std::floor(level))
        arguments.reject();
    event->ChallengesWon = static_cast<int>(level);
    EventHandler::Instance->SaveData(true);
});

const Command eventsCommand("events", [](Driver&, const Arguments&, Json& answer) {
    // Set before the loop, so that the answer has an empty list, not a missing key, when there are
    // no events. edit() then fills it in place.
    answer.set("events", Json::array());
    for (const Event& event : EventHandler::Instance->getEvents())
        answer.edit("events").push(Json::object({{"name", event.EventName},
                                                 {"running", event.IsEventActive()},
                                                 {"tickets", event.eventTicket},
                                                 {"maxTickets", event.Available_MaxTicket},
                                                 {"tokens", event.CurrentToken},
                                                 {"levelsWon", event.ChallengesWon},
                                                 {"refill", event.getTicketTimeString()}}));
});

} // namespace

/// What `board` adds in an event match.
void describeEventMatch(Json& answer) {
    // Outside an event match, or before its manager exists, the answer stays as it came, without
    // an `event` key. The reference to the manager below relies on this test.
    if (!EventConstants::IS_EVENT_MODE_ON || !EventManager::instance)
        return;
    const EventManager& events = *EventManager::instance;
    const Event& event = EventHandler::Instance->getCurrentEvent();
    Json facts = Json::object({{"name", event.EventName},
                               {"tickets", event.eventTicket},
                               {"maxTickets", event.Available_MaxTicket},
                               {"tokens", event.CurrentToken}});
    // The mode is one value, so an answer has either the level's facts or the rotating board's,
    // never both. In any other event mode it has just the four common facts above.
    if (MatchKind::current().gameMode == MatchMode::MODE_EVENT_CHALLANGES) {
        const EventChallangeLevelInfo& level = events.currentEventChallangeLevelInfo;
        facts.set("level", events.currentEventChallangeLevel);
        facts.set("hearts", level.heartsGiven);
        facts.set("collected", level.currentCollected);
        facts.set("needed", level.totalSpecialPucksNeeded);
    }
    if (MatchKind::current().gameMode == MatchMode::MODE_EVENT_ROTATING_BOARD) {
        facts.set("points", events.currentRotatingBoardItemsCollected);
        Json multipliers = Json::array();
        // Each marker is paired with the pocket it has at present, and its score goes out under
        // the name `multiplier`. The list keeps the manager's order.
        for (const RotatingBoardInfo& marker : events.rotatingBoardInfo)
            multipliers.push(Json::object({{"pocket", marker.currentPocket}, {"multiplier", marker.score}}));
        facts.set("multipliers", std::move(multipliers));
    }
    answer.set("event", std::move(facts));
}

} // namespace app
