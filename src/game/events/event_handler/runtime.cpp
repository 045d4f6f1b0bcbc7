/*
 * Runs the events frame by frame, cleans up after a run and starts event matches. updateTimer
 * reports the time left and stores refilled tickets, while CheckEventCompletion notes slots that
 * are no longer active and calls ResetValuesasDefault once the server copy has settled. StartEvent
 * records the chosen slot and the match mode, then either opens matchmaking or loads the match
 * scene. An online match is paid for later, through the hook registered at the top, which reads
 * the slot and mode that StartEvent set.
 */
#include "engine/ui/toggle.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/reports.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/server_copy.h"
#include "game/core/event_constants.h"
#include "game/core/loading_manager.h"
#include "game/core/match_choices.h"
#include "game/core/match_seats.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/optional_objects.h"
#include "game/core/scene_names.h"
#include "game/events/event_handler.h"
#include "game/events/event_manager.h"
#include "game/events/event_reward_handler.h"
#include "game/events/event_screens.h"
#include "game/events/events_ui.h"
#include "game/items/boards_manager.h"
#include "game/items/puck_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"
#include "game/online/match_making_data_assign.h"
#include "game/online/photon_launcher.h"
#include "platform/random.h"

// What the manager does each frame, at the end of a run, and when an event match starts or ends.

namespace game {

using namespace menu_access;

namespace {

/// An online event's match is charged as it is handed over, and its search shows the event.
[[maybe_unused]] const bool playsOnline = [] {
    // Called by the launcher at hand-over, so a search that finds nobody has cost nothing yet.
    // Matches outside the online event pass through uncharged. Gems or one ticket are taken, not
    // both.
    PhotonLauncher::chargeEventMatch = [] {
        EventHandler& events = *EventHandler::Instance;
        if (!EventConstants::IS_EVENT_MODE_ON || events.getCurrentEvent().eventType != EventType::MULTIPLAYER)
            return;
        if (events.IsGemsReducing) {
            events.HaveToReduceGemsForMultiplayer(true);
        } else {
            events.getCurrentEvent().SubEventTicket(1);
            events.SaveData(true);
        }
    };
    MatchMakingDataAssign::eventLogo = [] { return EventHandler::Instance->getCurrentEvent().LogoSprite; };
    MatchMakingDataAssign::hideEventScreens = [] { EventHandler::Instance->HideCanvas(); };
    return true;
}();

// Ids above these limits count as event items. Skins are looked up by their own id, but frames and
// pictures by the id less 100: frame 107 is looked up as 7, while frame 105 is not above its limit
// and stays.
constexpr int eventSkinsFrom = 20;
constexpr int eventFramesFrom = 105;
constexpr int eventPicturesFrom = 104;
constexpr int profileOffset = 100;

/// Takes off the event items that belong to no running event.
void takeOffOverItems() {
    EventRewardHandler& rewards = *EventRewardHandler::getInstance();
    StrikerStoreData& store = *StrikerStoreData::instance;
    for (Pucks& puck : store.pucks)
        if (puck.puckSkinValue > eventSkinsFrom && !rewards.IsPuckPresentInEvent(puck.puckSkinValue))
            puck.puckSkinValue = -1;
    for (Strikers& striker : store.strikers)
        if (striker.strikerSkinValue > eventSkinsFrom && !rewards.IsStrikerPresentInEvent(striker.strikerSkinValue))
            striker.strikerSkinValue = -1;

    PlayerProfileManager& profile = player();
    if (profile.playerFrameValue > eventFramesFrom &&
        !rewards.IsFramePresentInEvent(profile.playerFrameValue - profileOffset))
        profile.setPlayerFrameValue(platform::random().range(0, 4));
    // The stored picture may itself be an event picture. A stored 3 is put back as it is, but a
    // stored 106 is above 104, so a random ordinary one is drawn instead.
    const int ownPicture = preferences().getInt("PlayerPIC_ID", 0);
    if (profile.playerImageValue > eventPicturesFrom &&
        !rewards.IsAvatarPresentInEvent(profile.playerImageValue - profileOffset))
        profile.setPlayerImageValue(ownPicture <= eventPicturesFrom ? ownPicture : platform::random().range(0, 16));
}

// One price serves all three event types, including those played offline; only the reported source
// differs.
void chargeGems(std::string_view source) {
    economy().ReduceDiamonds(EventConstants::REQUIRED_GEMS_TO_PLAY_MULTIPLAYER);
    reportGemsSink(EventConstants::REQUIRED_GEMS_TO_PLAY_MULTIPLAYER, source);
}

} // namespace

void EventHandler::updateTimer() {
    bool ticketsChanged = false;
    for (std::size_t slot = 0; slot < eventInfo.EventList.size(); ++slot) {
        Event& event = eventInfo.EventList[slot];
        if (!event.IsEventActive())
            continue;
        eventTimerUpdate.emit(static_cast<int>(slot), event.getEventTime(false));
        // The check stands on the left so that it runs for each active event. With the operands
        // swapped, a change in one slot would skip the refills of the slots after it.
        ticketsChanged = event.CheckTimeCompletion() || ticketsChanged;
    }
    // One save covers the changes of all slots in this frame.
    if (ticketsChanged)
        SaveData(true);
}

void EventHandler::CheckEventCompletion() {
    // The second bound keeps a longer catalogue within the nine flags.
    for (std::size_t slot = 0; slot < eventInfo.EventList.size() && slot < isAllEventOverChecked.size(); ++slot) {
        if (eventInfo.EventList[slot].IsEventActive() || isAllEventOverChecked[slot])
            continue;
        // Each slot is noted once, until setConfig clears its flag with a new window. The flags
        // start out false, so a slot that is idle at launch also owes a reset. Two runs ending
        // together still cause only one.
        isAllEventOverChecked[slot] = true;
        isResetOwed_ = true;
    }
    // The end of a run is noted by the windows stored last time, but the reset takes back what belongs to no running
    // event from the copy that stands once the welcome has told which, with the schedule that it brought.
    if (isResetOwed_ && ServerCopy::isSettled()) {
        // Cleared first, so the reset is not repeated on the next frame.
        isResetOwed_ = false;
        ResetValuesasDefault();
    }
}

void EventHandler::ResetValuesasDefault() {
    // loadData takes only 1 as bought, so the loadEventData below reads the ticket pack as gone.
    // This has to come before that call.
    preferences().setInt("IsTicketPurchased", -1);
    preferences().deleteKey("EVENT_POPUP_SEEN_TIME");
    preferences().save();

    if (MenuItemPanels::instance) {
        if (EventMainMenuPanelOpen && EventMainMenu::Instance)
            EventMainMenu::Instance->SetData();
        if (!isUp(MenuItemPanels::instance->strikerSkinObject))
            MenuItemPanels::instance->Active_DeActiveStrikerSkin(false);
        if (!isUp(MenuItemPanels::instance->puckSkinObject))
            MenuItemPanels::instance->Active_DeActivePuckSkin(false);
    }
    // Comes before the AssignData calls and the two store saves, which would otherwise work with
    // the items of finished events.
    takeOffOverItems();
    loadEventData();

    if (StrikerManager::instance)
        StrikerManager::instance->AssignData(false);
    if (PuckManager::instance)
        PuckManager::instance->AssignData(false);
    if (BoardsManager::instance)
        BoardsManager::instance->AssignData(false);
    player().SetPlayerFrameImage();
    player().SetPlayerImage();
    // The store and the profile go up with the defaults taken back.
    StrikerStoreData::instance->SaveDataStriker(false);
    StrikerStoreData::instance->SaveDataPucks(false);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::ALL_STORE_DATA_API);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED);
}

void EventHandler::addTicketToEvent() {
    getCurrentEvent().addEventTicket(1);
    SaveData(true);
}

// Each step checks for its own screen, because the match may be gone when the video ends. For a
// NORMAL event the ad timer is stored regardless of that.
void EventHandler::rewardHeartOnWatchAd() {
    if (getCurrentEvent().eventType == EventType::NORMAL)
        EventsUIManager::saveRotatingBoardAdTimer();
    if (EventManager::instance)
        EventManager::instance->ContinueChallenge(1);
    if (EventsUIManager::Instance)
        EventsUIManager::Instance->closeEventHalfFailedPopUp();
}

void EventHandler::HaveToReduceGemsForMultiplayer(bool reduce) {
    if (reduce)
        chargeGems("Event_Multiplayer");
    // Saves even when nothing was charged.
    SaveLoad::Save();
}

// Takes a slot number, despite the parameter's name. The slot must be stored before
// getCurrentEvent is called, and the mode flag must be up before matchmaking, because
// chargeEventMatch does nothing without it.
void EventHandler::StartEvent(int currentEventId) {
    setShown(MenuRewardPanels::instance->giftPopup, false);
    currentSelectedEventIndex = currentEventId;
    EventConstants::IS_EVENT_MODE_ON = true;
    const Event& event = getCurrentEvent();
    ABTestManager::manager->analytics->EventPlayStart(event.eventType);

    if (event.eventType == EventType::MULTIPLAYER) {
        EventConstants::IS_EVENT_MULTIPLAYER_MODE = true;
        MenuNavigation& menu = *MenuNavigation::instance;
        MenuMatchChoice& choice = *MenuMatchChoice::instance;
        menu.currentState = GameState::matchMakingPanel;
        MatchSeats::current().setGameMode(MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER);
        PhotonLauncher::setGameModePhoton(MatchMode::MODE_EVENT_CIRCULAR_MULTIPLAYER);
        menu.ActivePanel(GameState::matchMakingPanel, false, false, 3, true);
        MatchChoices::current().setIsCameraMovement(choice.onlineGamecameraMovement &&
                                                    choice.onlineGamecameraMovement->isOn());
        choice.AssignMatchMakingValue();
        // Returns before the gem charge below; the online event is charged at hand-over and would
        // otherwise be paid for twice.
        return;
    }
    const bool isChallenge = event.eventType == EventType::CHALLENGE;
    // Only the gem price is taken here; this method does not touch the tickets of an offline
    // event.
    if (IsGemsReducing)
        chargeGems(isChallenge ? "Event_Challegene" : "Event_Normal");
    MatchSeats::current().setGameMode(isChallenge ? MatchMode::MODE_EVENT_CHALLANGES
                                                  : MatchMode::MODE_EVENT_ROTATING_BOARD);
    // Clears the launcher's match variables before the scene loads, as this match does not go
    // through matchmaking.
    PhotonLauncher::resetGameVars();
    LoadingManager::instance->ActiveLoadingScreeen(true, scenes::match, false, false);
}

} // namespace game
