/*
 * Opens and closes the events' popups on the menu and keeps one open flag for each, which
 * IsAnyEventPopupOpen and the back key read. The rules, level and leaderboard panels open through
 * short tasks that share one handle, while closing happens at once. HideCanvas takes the panels
 * down for an online search without touching the flags, and ShowCanvas puts the same panels back.
 */
#include "game/core/menu_access.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/optional_objects.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/progression/leagues/league_position.h"

#include "engine/animation/tween.h"

// The events' popups on the menu. Each step does nothing when the menu or its panel is not there.

namespace game {

using namespace menu_access;

namespace {

/// A league's new position does not pop up over the events' popups.
[[maybe_unused]] const bool holdsTheLeaguePosition = [] {
    // The question is asked anew at each call, so it follows the flags as they stand then.
    showNoLeaguePositionOver([] { return EventHandler::Instance->IsAnyEventPopupOpen(); });
    return true;
}();

constexpr float popupSeconds = 0.2f;
constexpr int ticketOfferFromLevel = 3;

MenuEventPanels* menu() {
    return MenuEventPanels::instance.get();
}

// Scales the content inside the panel, not the panel itself; a panel without children is left
// alone.
void setFirstChildScale(const Ref<Node>& panel, float scale) {
    if (panel && panel->childCount() > 0)
        panel->child(0).setLocalScale(scale);
}

void growFirstChild(const Ref<Node>& panel, float scale) {
    if (panel && panel->childCount() > 0)
        tween::scale(panel->child(0), scale, popupSeconds);
}

} // namespace

bool EventHandler::IsAnyEventPopupOpen() const {
    return EventPurchaseTicketPopupOpen || EventMainMenuPanelOpen || EventLevelPanelOpen || EventRulesPanelOpen ||
           EventLeaderBoardPanelOpen;
}

// Closes one popup a press, the first match in this order. The offer is tested by its panel and
// not by its flag, because the flag is already set during the delay before the offer appears. A
// flag whose screen is absent falls through to the next test.
void EventHandler::OnBackKeyPressed() {
    // The ticket offer lies over the rest, however it was opened.
    if (menu() && isUp(menu()->EventTicketPurchasePopupPanel))
        closeTicketOffer();
    else if (EventRulesPanelOpen && EventRulesPopup::Instance)
        EventRulesPopup::Instance->OnBackPressed(false);
    else if (EventLeaderBoardPanelOpen && UIEventLeaderboardPopup::Instance)
        UIEventLeaderboardPopup::Instance->BackPressed();
    else if (EventLevelPanelOpen && UIEventPlayView::Instance)
        UIEventPlayView::Instance->Back_OnClick(false);
    else if (EventMainMenuPanelOpen && EventMainMenu::Instance)
        EventMainMenu::Instance->OnBackPressed(false);
}

// The flag is cleared even without a menu, which also calls off an offer still waiting in
// callAfter.
void EventHandler::closeTicketOffer() {
    EventPurchaseTicketPopupOpen = false;
    if (menu())
        setShown(menu()->EventTicketPurchasePopupPanel, false);
}

void EventHandler::HandleEventMainMenuPopup(bool open) {
    if (!menu())
        return;
    if (open) {
        audio().Play_DiwaliMusic();
        ShowCanvas();
    } else {
        audio().Stop_DiwaliMusic();
        if (preferences().getInt("musicOn") != 0)
            audio().Play_AllMusic();
    }
    EventMainMenuPanelOpen = open;
    setShown(menu()->EventMainMenuPopupPanel, open);
    if (!open) {
        closeTicketOffer(); // it goes with the screen, also while it is still to come
        MenuNavigation::instance->GotoMainMenu();
        return;
    }
    // The offer needs a running event, no ticket pack, level 3 or higher, and TicketPopupSession
    // still unset.
    const bool offersTickets = !TicketPopupSession && !eventInfo.isTicketPurchased && IsAnyEventActive() &&
                               economy().MasterXpLevel >= ticketOfferFromLevel;
    if (offersTickets) {
        // Both flags are set before the delay. The first makes the offer count as open while it is
        // pending, and the second keeps the next opening of the screen from offering again.
        EventPurchaseTicketPopupOpen = TicketPopupSession = true;
        callAfter(
            0.3f,
            [this] {
                // The screen may have been closed within the 0.3 seconds, and closeTicketOffer has
                // then cleared the flag.
                if (EventPurchaseTicketPopupOpen)
                    Open_Close_PurchaseTicketPopup();
            },
            "Open_Close_PurchaseTicketPopup");
    }
}

// Only opens, despite its name; closeTicketOffer does the closing.
void EventHandler::Open_Close_PurchaseTicketPopup() {
    if (!menu())
        return;
    EventPurchaseTicketPopupOpen = true;
    setShown(menu()->EventTicketPurchasePopupPanel, true);
}

void EventHandler::HandleEventRulesPopup(bool open, int eventId) {
    if (!menu() || !menu()->EventRulesPopupPanel)
        return;
    if (open) {
        // The three panels use the same handle, so opening one takes it over from an opening still
        // under way. The eventId matters only here, not on closing.
        restartTask(popupOpening_, OpenRulePanel(eventId));
        return;
    }
    EventRulesPanelOpen = false;
    setShown(menu()->EventRulesPopupPanel, false);
    // Back to zero, so that the next opening grows from nothing.
    setFirstChildScale(menu()->EventRulesPopupPanel, 0);
}

void EventHandler::HandleEventLevelPanelPopup(bool open, int eventId) {
    if (!menu() || !menu()->EventLevelPopupPanel)
        return;
    if (open) {
        restartTask(popupOpening_, OpenLevelPanel(eventId));
        return;
    }
    EventLevelPanelOpen = false;
    setShown(menu()->EventLevelPopupPanel, false);
}

void EventHandler::HandleEventLeaderBoardPanel(bool open, int eventId) {
    if (!menu() || !menu()->EventLeaderBoardPanel)
        return;
    if (open) {
        restartTask(popupOpening_, OpenLeaderBoardPanel(eventId));
        return;
    }
    EventLeaderBoardPanelOpen = false;
    setShown(menu()->EventLeaderBoardPanel, false);
    setFirstChildScale(menu()->EventLeaderBoardPanel, 0);
}

// Relies on HandleEventRulesPopup having checked the menu and the panel. If the rules are already
// open, the content is first shrunk to zero so that the growth to 0.88 plays again.
Task EventHandler::OpenRulePanel(int eventId) {
    const Ref<Node> panel = menu()->EventRulesPopupPanel;
    if (EventRulesPanelOpen)
        setFirstChildScale(panel, 0);
    setShown(panel, true);
    EventRulesPanelOpen = true;
    if (EventRulesPopup::Instance)
        EventRulesPopup::Instance->OpenRules(eventId);
    co_await endOfFrame();
    growFirstChild(panel, 0.88f);
    co_await seconds(popupSeconds);
}

// Sets the flag and calls the view's Show, with no setShown or growth of its own as in the other
// two.
Task EventHandler::OpenLevelPanel(int eventId) {
    const Ref<Node> panel = menu()->EventLevelPopupPanel;
    if (const Ref<UIEventPlayView> view = panel->getInChildren<UIEventPlayView>())
        view->Show(eventId);
    EventLevelPanelOpen = true;
    co_await endOfFrame();
    co_await seconds(popupSeconds);
}

Task EventHandler::OpenLeaderBoardPanel(int eventId) {
    const Ref<Node> panel = menu()->EventLeaderBoardPanel;
    setShown(panel, true);
    EventLeaderBoardPanelOpen = true;
    if (UIEventLeaderboardPopup::Instance)
        UIEventLeaderboardPopup::Instance->ShowLeaderBoard(eventId);
    co_await endOfFrame();
    growFirstChild(panel, 1);
    co_await seconds(popupSeconds);
}

void EventHandler::ShowCanvas() {
    if (!menu())
        return;
    setShown(menu()->EventCanvas, true);
    // The list is emptied as it is read, so a second call does not reopen panels closed in the
    // meantime.
    for (const Ref<Node>& panel : std::exchange(setAside_, {}))
        setShown(panel, true);
}

void EventHandler::HideCanvas() {
    if (!menu())
        return;
    // The local name hides the function menu(), hence the qualified call; a plain menu() would
    // refer to the reference being initialised.
    MenuEventPanels& menu = *::game::menu();
    setShown(menu.EventCanvas, false);
    for (const Ref<Node>& panel : {menu.EventMainMenuPopupPanel, menu.EventLevelPopupPanel, menu.EventRulesPopupPanel,
                                   menu.EventLeaderBoardPanel, menu.EventTicketPurchasePopupPanel}) {
        // Only panels that are up are remembered, so ShowCanvas does not open one that was closed.
        if (isUp(panel)) {
            setAside_.push_back(panel);
            setShown(panel, false);
        }
    }
}

} // namespace game
