/*
 * Runs the panel of one event: the art, tickets, timers and buttons it shows, and what happens
 * when a match is started, tickets are bought or the panel is left. Show stores the event's list
 * index, prepares online play for a multiplayer event and then activates the node, which lets
 * onEnable subscribe to ticket changes and fill the view. Methods look the event up again through
 * that index, so it must be valid before the panel becomes active. EventHandler holds the events,
 * starts them and saves their data. Back_OnClick takes back the multiplayer set-up and hides the
 * panel.
 */
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/coin_anim_controller.h"
#include "game/core/event_constants.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/events/event_handler.h"
#include "game/events/event_rewards.h"
#include "game/events/event_screens.h"
#include "game/events/level_selection.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/online/photon_launcher.h"
#include "platform/build_settings.h"

#include <fmt/core.h>

// The panel of one event, from which its matches start.

namespace game {
namespace {

/// Event tokens fly to the counter as the token of the event last opened.
[[maybe_unused]] const bool tokensFlyAsTheirEvent = [] {
    // Start-up only installs the callback. The event is looked up at each call, so the picture
    // follows the latest panel; before a panel has been opened the result is empty.
    CoinAnimController::eventTokenPicture = []() -> std::optional<Picture> {
        if (!UIEventPlayView::Instance.wasSet())
            return std::nullopt;
        return EventHandler::Instance->getEventAtIndex(UIEventPlayView::Instance->CurrentEventId).TokenSprite;
    };
    return true;
}();

} // namespace

SCENE_COMPONENT(UIEventPlayView);

using namespace menu_access;
using Text = StringConstants;

void UIEventPlayView::describe(Fields& fields) {
    SCENE_FIELDS(BannerImg, EventTimerTxt, AllTicketBalanceTxt, AllTicketRestockTimerTxt, OneTicketRestockTimerTxt,
                 AllTicketRestockObj, PlayWithDiamondsParent, BuyTicketButton, PlayButtonsParent,
                 AllLevelCompletedParent, OneTicketRestockObj, WinLoseObj, LeaderboardBtnObj, PlayWithTicketsBtn,
                 seasonItemObject, SeasonItemObjectPrefab);
    // SetView tests these two for null and skips a missing one; the fields above are used without
    // a test.
    OPTIONAL_SCENE_FIELDS(eventRewards, levels);
    SCENE_HANDLER(PlayWithTickes_OnClick);
    SCENE_HANDLER(PlayWithDiamonds_OnClick);
    SCENE_HANDLER(PurchaseTicket);
    SCENE_HANDLER(Rules_OnClick);
    SCENE_HANDLER(Leaderboard_OnClick);
    SCENE_HANDLER(onClickUnlockLevelTest);
    SCENE_HANDLER(Back_OnClick);
}

// Returns a reference to the handler's own event, not a copy, so a change made through it reaches
// the shared data.
Event& UIEventPlayView::CurrentEvent() const {
    return EventHandler::Instance->getEventAtIndex(CurrentEventId);
}

void UIEventPlayView::Show(int eventId) {
    Instance = this;
    // Comes before the multiplayer flag is raised below, since a later reset could clear it again.
    EventConstants::ResetBooleans();
    CurrentEventId = eventId;
    CurrentEventName = CurrentEvent().EventName;
    if (CurrentEvent().eventType == EventType::MULTIPLAYER) {
        EventConstants::IS_EVENT_MULTIPLAYER_MODE = true;
        MenuMatchChoice::instance->selectedGameMode = GameMode::playOnline;
        if (PhotonLauncher::instance)
            PhotonLauncher::instance->connectToPhotonNew();
    }
    // Activation needs CurrentEventId in place, because onEnable connects to CurrentEvent() and
    // draws it.
    node().setActive(true);
    ShowRulesPopup();
    ShowLeaderboardPopup(false);
}

void UIEventPlayView::onEnable() {
    Instance = this;
    // A ticket change while the panel is open redraws just the ticket part, not the banner,
    // rewards or levels.
    CurrentEvent().OnTicketAdded.connect(*this, &UIEventPlayView::SetTicketsAndTimers);
    if (EventMainMenu::Instance)
        EventMainMenu::Instance->setEventsObjActivity(false);
    SetEventData();
}

void UIEventPlayView::onDisable() {
    // Goes through the whole list instead of CurrentEvent() alone, so no connection stays behind
    // if CurrentEventId has changed since onEnable.
    for (Event& event : EventHandler::Instance->getEvents())
        event.OnTicketAdded.disconnect(*this);
    if (EventMainMenu::Instance && EventMainMenu::Instance->node().isActive())
        EventMainMenu::Instance->handleEventAvailablity();
}

void UIEventPlayView::onPhysicsStep() {
    const Event& event = CurrentEvent();
    EventTimerTxt->setText(event.getEventTime(false));
    const std::string refill = event.getTicketTimeString();
    AllTicketRestockTimerTxt->setText(refill);
    OneTicketRestockTimerTxt->setText(refill);
}

void UIEventPlayView::SetEventData() {
    SetView();
    SetTicketsAndTimers();
}

void UIEventPlayView::SetView() {
    Event& event = CurrentEvent();
    BannerImg->picture = event.BgSprite;
    // The panel serves different events in turn, so these defaults undo what a finished challenge
    // may have left.
    PlayButtonsParent->setActive(true);
    AllLevelCompletedParent->setActive(false);
    const bool isChallenge = event.eventType == EventType::CHALLENGE;
    // A challenge with 5 levels keeps the play buttons up to 4 wins; at 5 they give way to the
    // completed panel.
    if (isChallenge) {
        PlayButtonsParent->setActive(event.ChallengesWon < event.MaxChallenges);
        AllLevelCompletedParent->setActive(event.ChallengesWon >= event.MaxChallenges);
    }
    if (eventRewards)
        eventRewards->Init(*this, CurrentEventId);
    if (levels)
        if (const Ref<UIEventLevelSelection> strip = levels->get<UIEventLevelSelection>())
            strip->Show(isChallenge, event.MaxChallenges, event.ChallengesWon);
    WinLoseObj->setActive(event.eventType == EventType::MULTIPLAYER);
    LeaderboardBtnObj->setActive(!isChallenge);
    PlayWithTicketsBtn->setInteractable(event.eventTicket > 0);
}

void UIEventPlayView::SetTicketsAndTimers() {
    const Event& event = CurrentEvent();
    // The refill timers need a balance below both limits. With 3 tickets, a MaxTicket of 10 and an
    // Available_MaxTicket of 5 they show; with 5 tickets they are hidden, although 5 is still
    // below 10.
    if (event.eventTicket < event.MaxTicket) {
        const bool refills = event.eventTicket < event.Available_MaxTicket;
        OneTicketRestockObj->setActive(refills);
        AllTicketRestockObj->setActive(refills);
    } else {
        OneTicketRestockObj->setActive(false);
        AllTicketRestockObj->setActive(false);
    }
    // Diamonds and the ticket purchase are offered at exactly zero tickets; from one ticket on,
    // the ticket button works instead.
    PlayWithDiamondsParent->setActive(event.eventTicket == 0);
    BuyTicketButton->setActive(event.eventTicket == 0);
    PlayWithTicketsBtn->setInteractable(event.eventTicket > 0);
    AllTicketBalanceTxt->setText(fmt::format("{}/{}", event.eventTicket, event.Available_MaxTicket));
}

void UIEventPlayView::PlayWithTickes_OnClick() {
    Event& event = CurrentEvent();
    if (event.eventTicket < 1)
        return;
    audio().Play_ButtonClick();
    // Outside multiplayer the ticket is taken and saved before the event starts. A multiplayer
    // start leaves the balance alone here; ReduceTicket takes a ticket separately.
    if (event.eventType != EventType::MULTIPLAYER) {
        event.SubEventTicket(1);
        EventHandler::Instance->SaveData(true);
    }
    // Clears the mark that an earlier diamond start may have left, and does so before StartEvent.
    EventHandler::Instance->IsGemsReducing = false;
    EventHandler::Instance->StartEvent(CurrentEventId);
    EventHandler::Instance->SaveData(true);
}

void UIEventPlayView::PlayWithDiamonds_OnClick() {
    audio().Play_ButtonClick();
    // Exactly the required amount is enough. No gems are deducted in this method; it only sets the
    // flag before starting the event.
    if (economy().masterDiamonds() >= EventConstants::REQUIRED_GEMS_TO_PLAY_MULTIPLAYER) {
        EventHandler::Instance->IsGemsReducing = true;
        EventHandler::Instance->StartEvent(CurrentEventId);
    } else {
        showToast(Text::Insufficient_Gems_Buy_from_the_shop);
    }
}

void UIEventPlayView::PurchaseTicket() {
    audio().Play_ButtonClick();
    // The call below passes just the event type, so the event itself is recorded first.
    EventHandler::Instance->currentSelectedEventIndex = CurrentEventId;
    MenuEventPanels::instance->Purchase_Event_Ticket(CurrentEvent().eventType);
}

void UIEventPlayView::Rules_OnClick() {
    audio().Play_ButtonClick();
    EventHandler::Instance->HandleEventRulesPopup(true, CurrentEventId);
}

void UIEventPlayView::Leaderboard_OnClick() {
    audio().Play_ButtonClick();
    EventHandler::Instance->HandleEventLeaderBoardPanel(true, CurrentEventId);
}

void UIEventPlayView::onClickUnlockLevelTest() {
    Event& event = CurrentEvent();
    // Stops at MaxChallenges. SetView then redraws, so the win that reaches the limit brings up
    // the completed panel.
    if (event.ChallengesWon < event.MaxChallenges)
        ++event.ChallengesWon;
    SetView();
}

void UIEventPlayView::ShowRulesPopup() {
    // The key holds the event index, so each event opens its rules by itself once: event 2 uses
    // Event_Rules_Show_2.
    const std::string key = fmt::format("Event_Rules_Show_{}", CurrentEventId);
    if (preferences().getInt(key) != 0)
        return;
    preferences().setInt(key, 1);
    preferences().save();
    audio().Play_ButtonClick();
    EventHandler::Instance->HandleEventRulesPopup(true, CurrentEventId);
}

void UIEventPlayView::ShowLeaderboardPopup(bool isClaimed) {
    const Event& event = CurrentEvent();
    // An empty list must leave here, because 0 of 0 would pass the comparison at the end.
    if (event.eventType == EventType::CHALLENGE || event.eventRewardList.empty())
        return;
    // With two rewards claimed and one unlocked, isClaimed false counts 3 of 3 and opens the
    // leaderboard; isClaimed true counts only the 2 claimed ones and does not.
    const auto reached = std::ranges::count_if(event.eventRewardList, [&](const EventRewardData& reward) {
        return reward.RewardStatus == EventRewardStatus::Claimed ||
               (!isClaimed && reward.RewardStatus == EventRewardStatus::Unlocked);
    });
    if (reached == std::ssize(event.eventRewardList))
        EventHandler::Instance->HandleEventLeaderBoardPanel(true, CurrentEventId);
}

void UIEventPlayView::Back_OnClick(bool PlaySound) {
    if (PlaySound)
        audio().Play_ButtonClick();
    // Takes back what Show set for a multiplayer event, so the online mode and connection don't
    // outlast the panel.
    if (CurrentEvent().eventType == EventType::MULTIPLAYER) {
        EventConstants::IS_EVENT_MULTIPLAYER_MODE = false;
        EventConstants::IS_EVENT_MULTIPLAYER_MODE_WON = false;
        MenuMatchChoice::instance->selectedGameMode = GameMode::playWithComputer;
        if (PhotonLauncher::instance)
            PhotonLauncher::instance->DisconnectPhotonNew();
    }
    Reset();
    node().setActive(false);
    EventHandler::Instance->HandleEventLevelPanelPopup(false, -1);
}

void UIEventPlayView::Reset() {
    for (const Ref<Node>& toast : listGameOBject)
        if (toast)
            toast->destroy();
    listGameOBject.clear();
}

void UIEventPlayView::ReduceTicket() {
    EventHandler::Instance->currentSelectedEventIndex = CurrentEventId;
    CurrentEvent().usedTicket(1);
    EventHandler::Instance->SaveData(true);
}

void UIEventPlayView::AddTicket() {
    CurrentEvent().addPurchased(20);
    EventHandler::Instance->SaveData(true);
}

void UIEventPlayView::showToast(const std::string& message) {
    Node& toast = SeasonItemObjectPrefab->instantiate(seasonItemObject.get());
    // Listed so that Reset can destroy the toast if the panel is left before its task ends.
    listGameOBject.emplace_back(&toast);
    if (const Ref<Label> text = toast.getInChildren<Label>())
        setLocalisedString(text, [message] { return Text::getLocalisedMessege(message); });
    startTask(removeToast(Ref<Node>(&toast)));
}

// Starts shrinking the toast after 2 seconds and destroys it a second later, which leaves the
// half-second shrink time to finish. The reference is tested after each wait because Reset may
// have destroyed the toast meanwhile.
Task UIEventPlayView::removeToast(Ref<Node> toast) {
    tween::moveLocal(*toast, Vec3(0), 0.5f);
    co_await seconds(2);
    if (!toast)
        co_return;
    tween::scale(*toast, 0, 0.5f);
    co_await seconds(1);
    std::erase(listGameOBject, toast);
    if (toast)
        toast->destroy();
}

} // namespace game
