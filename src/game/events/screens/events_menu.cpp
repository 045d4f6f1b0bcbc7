/*
 * Opening the menu refreshes its cards from EventHandler, then decides between the cards and a
 * message, and whether to offer tickets. Each card finds its event by eventId, remembers whether
 * the player's level unlocks it, and asks EventHandler to open the level panel or the rules. The
 * home screen's button works apart from the menu and compares its highlight with the events' state
 * every frame.
 */
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/app_links.h"
#include "game/core/event_constants.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/game_state.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/optional_objects.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "platform/device.h"

// The events menu with its cards, and the home screen's way to it.

namespace game {

SCENE_COMPONENT(EventMainMenu);
SCENE_COMPONENT(EventItem);
SCENE_COMPONENT(EventLauchButton);

using namespace menu_access;
using Text = StringConstants;

namespace {
constexpr int ticketOfferFromLevel = 3;
}

void EventMainMenu::describe(Fields& fields) {
    SCENE_FIELDS(eventContainer, eventsObj, eventAvailableObj, eventAvailableTxt);
    OPTIONAL_SCENE_FIELDS(TicketPurchaseObj, downloadIcon, updateBtnObj);
    SCENE_HANDLER(onClickUpdate);
    SCENE_HANDLER(OnBackPressed);
}

void EventMainMenu::onEnable() {
    Instance = this;
    SetData();
    handleEventAvailablity();
    handleTicketPurchaseObj();
}

void EventMainMenu::onFrame() {
    audio().CheckForBackGroundMusic();
}

// Children of the container without an EventItem are passed over.
void EventMainMenu::SetData() {
    for (Node* child : eventContainer->children())
        if (const Ref<EventItem> card = child->get<EventItem>())
            card->SetData();
}

void EventMainMenu::handleEventAvailablity() {
    // Hidden first because only the update case below shows them; otherwise they would remain from
    // an earlier opening.
    setShown(downloadIcon, false);
    setShown(updateBtnObj, false);
    const bool active = EventHandler::Instance->IsAnyEventActive();
    eventsObj->setActive(active);
    eventAvailableObj->setActive(!active);
    if (active)
        return;
    // The order of the tests sets the priority: without a network the player is told to check the
    // connection, even if an update is available. The pointer refers to a static string, so the
    // callback can keep it after this method returns.
    const std::string* message = &Text::COMING_SOON;
    if (!platform::device().isNetworkReachable()) {
        message = &Text::CHECK_YOUR_INTERNET_CONNECTION;
    } else if (EventHandler::IsEventUpdateAvailable()) {
        setShown(downloadIcon, true);
        setShown(updateBtnObj, true);
        message = &Text::NEW_EVENTS_ARE_NOW_AVAILABLE_1;
    }
    // The member, read again at each change of the language.
    setLocalisedString(eventAvailableTxt, [message] { return *message; });
}

void EventMainMenu::handleTicketPurchaseObj() {
    // At level 2 nothing is offered; from level 3 on the offer shows until a ticket is bought.
    const bool offered =
        economy().MasterXpLevel >= ticketOfferFromLevel && !EventHandler::Instance->eventInfo.isTicketPurchased;
    setShown(TicketPurchaseObj, offered);
}

void EventMainMenu::setEventsObjActivity(bool isActive) {
    eventsObj->setActive(isActive);
}

void EventMainMenu::onClickUpdate() {
    platform::device().openUrl(AppLinks::appUrl());
}

// PlaySound lets a caller close the menu silently.
void EventMainMenu::OnBackPressed(bool PlaySound) {
    if (PlaySound)
        audio().Play_ButtonClick();
    EventConstants::ResetBooleans();
    EventHandler::Instance->HandleEventMainMenuPopup(false);
}

void EventItem::describe(Fields& fields) {
    SCENE_FIELDS(Bg, Logo, lockGameobject, EventEndsInText, TimerText, UnlocksAtText, PlayText, UnlockLevelText, card);
    OPTIONAL_SCENE_FIELDS(infoButton, ShineObject);
    fields.add("eventId", eventId);
    SCENE_HANDLER(OnPlayPressed);
    SCENE_HANDLER(OnInfoPressed);
}

void EventItem::SetData() {
    const Event& event = EventHandler::Instance->getEventAtIndex(eventId);
    Bg->picture = event.BgSprite;
    Logo->picture = event.LogoSprite;
    // Cleared first, so the card of an event that is not running counts as locked: its presses do
    // nothing, and its info button and shine stay hidden.
    isUnlocked = false;
    if (event.IsEventActive()) {
        SetText();
        card->setActive(true);
        isUnlocked = IsUnlocked();
        lockGameobject->setActive(!isUnlocked);
    } else {
        card->setActive(false);
    }
    setShown(infoButton, isUnlocked);
    setShown(ShineObject, isUnlocked && isTutorialDone());
}

// The captions are set through callbacks, so they can follow a change of language, while the level
// and the time left are plain strings. The time set here is renewed by onFrame as long as the card
// shows.
void EventItem::SetText() {
    const Event& event = EventHandler::Instance->getEventAtIndex(eventId);
    setLocalisedString(EventEndsInText, [] { return Text::EventEndsInText; });
    setLocalisedString(UnlocksAtText, [] { return Text::UnlocksAt; });
    setLocalisedString(PlayText, [] { return Text::PLAY; });
    Text::setString(UnlockLevelText, std::to_string(event.EventUnlockedAtLevel));
    Text::setString(TimerText, event.getEventTime(false));
}

bool EventItem::IsUnlocked() const {
    // Reaching the level exactly is enough. SetData stores the answer, so a level gained while the
    // menu is open counts from the next refresh.
    return economy().MasterXpLevel >= EventHandler::Instance->getEventAtIndex(eventId).EventUnlockedAtLevel;
}

void EventItem::onFrame() {
    if (card->isActive())
        TimerText->setText(EventHandler::Instance->getEventAtIndex(eventId).getEventTime(false));
}

void EventItem::OnPlayPressed() {
    audio().Play_ButtonClick();
    // The event is asked again because it may have ended since SetData ran. A locked card still
    // clicks but opens nothing.
    if (isUnlocked && EventHandler::Instance->getEventAtIndex(eventId).IsEventActive())
        EventHandler::Instance->HandleEventLevelPanelPopup(true, eventId);
}

void EventItem::OnInfoPressed() {
    // Unlike the play button, a locked card makes no sound here.
    if (!isUnlocked)
        return;
    audio().Play_ButtonClick();
    EventHandler::Instance->HandleEventRulesPopup(true, eventId);
}

void EventLauchButton::describe(Fields& fields) {
    SCENE_FIELDS(Effect);
}

void EventLauchButton::onEnable() {
    Instance = this;
    SetEffect();
}

bool EventLauchButton::highlighted() const {
    return EventHandler::Instance->IsAnyEventActive() && EventHandler::Instance->IsAnyEventUnlocked();
}

void EventLauchButton::SetEffect() {
    // The button may be enabled before the handler exists; onFrame then sets the effect once it
    // does.
    if (EventHandler::Instance)
        Effect->setActive(highlighted());
}

void EventLauchButton::onFrame() {
    // A run may begin or end, or a level unlock it, while the home screen shows.
    if (EventHandler::Instance && Effect->isActive() != highlighted())
        SetEffect();
    // Only the effect's first child depends on the current panel, so it goes off while another
    // panel covers the home screen and the effect itself stays on.
    if (isUp(Effect) && Effect->childCount() > 0 && MenuNavigation::instance)
        Effect->child(0).setActive(MenuNavigation::instance->currentState == GameState::mainMenuPanel);
}

} // namespace game
