/*
 * Moves the menu from one screen to another. Screens and popups first register through declare,
 * and checkScreens confirms that the needed ones are there. After that goTo notes the old and the
 * new state and calls ActivePanel, which decides whether the change goes ahead, greets a player
 * who comes home and hands over to showScreen for the nodes and bars. The error screens use the
 * same path and leave again by themselves after three seconds.
 */
#include "game/menus/ui_manager.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/backend/replies/account_chain.h"
#include "game/core/loading_manager.h"
#include "game/core/scene_names.h"
#include "game/events/challenge_event_handler.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/items/booster_handler.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/menus/upper_panel_manager.h"

#include "game/core/friend_invitation.h"
#include "game/core/screen_hand_over.h"
#include "game/progression/season_handler.h"
#include <fmt/format.h>

namespace game {

using namespace menu_access;

using enum GameState;

namespace {

constexpr float errorSeconds = 3;

/// The leaderboards' screen comes with its feature, which may be switched off.
constexpr GameState screensTheMenuOpens[] = {
    loginPanel,
    mainMenuPanel,
    modeselectionPanel,
    lobbySelectionPanel,
    matchMakingPanel,
    offlineBoardSelectionPanel,
    ItemSelectionPanel,
    challengePanel,
    playWithFriendsPanel,
    JoinRoomPlayWithFriend,
    ShopPanel,
    DailyRewardPanel,
    NetworkErrorPanel,
    FreeCoinPanel,
    SettingPanel,
    CannotConnectPanel,
    FirstLanguagePanel,
    LanguageChangePanel,
    RoomFullPanel,
    RoomOccupiedPanel,
    InvalidCodePanel,
};

std::string nameOf(GameState state) {
    return sceneEnum(state).nameOf(int(state));
}

bool isBoosterOfferDue(GameState state) {
    // Due only while the preference is still 0, so once it is set the offer no longer comes up
    // here.
    return (state == lobbySelectionPanel || state == offlineBoardSelectionPanel) && BoosterHandler::isBoosterEnable() &&
           preferences().getInt(booster_keys::offerShown) == 0;
}

} // namespace

void UIManager::declare(const MenuScreen& screen) {
    if (screen.state == None)
        throw std::invalid_argument("a screen declares its state");
    // A reference to the slot, so the assignment below fills it. The same screen may declare
    // itself twice; a different one for the same state is refused, since one of them could not be
    // reached.
    Ref<Node>& place = widgets->allPanel[screen.state];
    if (place && place != &screen.node())
        throw std::invalid_argument(fmt::format("{} is declared by {} too", nameOf(screen.state), place->name));
    place = &screen.node();
}

void UIManager::declare(MenuPopup& popup) {
    widgets->popups.emplace_back(popup);
}

// Throws for the first state without a screen, so a gap shows up here and not when a player goes
// there.
void UIManager::checkScreens() const {
    for (const GameState state : screensTheMenuOpens)
        if (!widgets->screen(state))
            throw std::invalid_argument(fmt::format("no screen declares {}", nameOf(state)));
}

void UIManager::goTo(GameState state) {
    goTo(state, widgets->usualStyle(state));
}

void UIManager::goTo(GameState state, const ScreenStyle& style) {
    // Both states change before ActivePanel runs, and showScreen relies on it. From the main menu
    // to the shop, preveState becomes mainMenuPanel and currentState ShopPanel. They stay changed
    // even if ActivePanel returns early.
    preveState = std::exchange(currentState, state);
    ActivePanel(state, style.isPopup, style.bottomBar, style.topBar, style.showAd);
}

void UIManager::ActivePanel(GameState gameState, bool isPopup, bool isBottomPanel, int upperPanelnumber, bool showAd) {
    audio().Play_PopupClose();
    // A match started by a push replaces the whole screen, so that what was open before is taken
    // down.
    if (gameState == matchMakingPanel && isPushMatch)
        isPopup = false;
    if (gameState == mainMenuPanel)
        ChallengeEventHandler::instance->generateChallengeEvent(EVENT_TYPE::TYPE_NONE);
    // A popup that is already up is left alone. The settings are exempt because
    // Close_LanguagePanel comes back to them, and showScreen must run to take the language panel
    // down.
    if (isPopup && gameState != SettingPanel && isUp(widgets->screen(gameState)))
        return;

    if (isBoosterOfferDue(gameState))
        HandleAimBoosterPopup(true);
    if (gameState == mainMenuPanel) {
        greetOnMainMenu(showAd);
        offerEvents();
    } else if (isDiwaliPopup) {
        // While this popup is up no other screen opens. goTo has already entered the new state, so
        // the menu is put back as current and the refused state ends up in preveState.
        preveState = std::exchange(currentState, mainMenuPanel);
        return;
    }
    // showAd is left out, as greetOnMainMenu has already dealt with it.
    showScreen(gameState, {isPopup, isBottomPanel, upperPanelnumber});
}

/// The ad and the season's popups that meet a player who comes home.
void UIManager::greetOnMainMenu(bool showAd) {
    // A player on the way to the next challenge level only passes through the menu, so no ad or
    // popup holds him up.
    if (ScreenHandOver::current().isChallengeNextLevel)
        return;
    // The ad is skipped after the back key and during a push match, and until the number of
    // matches exceeds the tested limit.
    if (showAd && !backKeyPressed && !FriendInvitation::isPushMatchMaking &&
        AnalyticsData::totalMatches > ABTestManager::shitAdFromAbTesting)
        ZyndarAds::Instance->Show(AdUnitPlacement::HOME_SCREEN, {}, {}, "HOME_SCREEN", true);

    if (!isIntroductionOver())
        return;
    if (SeasonHandler::IsSeasonEnable && preferences().getInt("AddSeasonPoint") == 1)
        callAfter(1, [this] { flySeasonPointsHome(); });
    SeasonPopupOpen(true);
    OpenDiwaliPopupPanel();
}

/// The points fly to the home card, to show them arriving there. A player who has gone on, as from a level's result to
/// the challenge map, sees them at his next coming home.
void UIManager::flySeasonPointsHome() {
    if (currentState == mainMenuPanel && preferences().getInt("AddSeasonPoint") == 1)
        CallSeasonSliderAnimation();
}

void UIManager::offerEvents() {
    // Without the event panel this is false, and nothing is offered.
    const bool eventsAreClosed =
        EventMainMenuPopupPanel && !isUp(EventMainMenuPopupPanel) && !isUp(EventLevelPopupPanel);
    if (!isIntroductionOver() || !eventsAreClosed || !EventHandler::Instance->IsAnyEventUnlocked() ||
        !EventHandler::Instance->IsAnyEventActive())
        return;
    if (EventPopupShowHandler::Ins && (!preferences().hasKey("FirstTime") || EventPopupShowHandler::Ins->IsPopupShown))
        EventPopupShowHandler::Ins->ShowPopup();
}

void UIManager::showScreen(GameState state, const ScreenStyle& style) {
    widgets->bottomPanel->setActive(style.bottomBar);
    // A negative number means that the screen has no upper bar. From 0 on, the number picks the
    // bar's variant.
    widgets->upperPanel->setActive(style.topBar >= 0);
    if (style.topBar >= 0)
        UpperPanelManager::instance->ActiveUpperPanel(style.topBar);

    if (currentState == SettingPanel)
        takeDown(widgets->screen(LanguageChangePanel));
    // A full screen takes all others down, even the one about to be shown, which is raised again
    // just below. A popup skips this and leaves the screen beneath it standing.
    if (!style.isPopup) {
        for (const Ref<Node>& screen : widgets->allPanel)
            takeDown(screen);
        takeDown(widgets->socialPanel);
    }
    // A state may have no screen, as when its feature is switched off; then only the bars change.
    if (const Ref<Node>& screen = widgets->screen(state)) {
        screen->moveToFront();
        screen->setActive(true);
    }

    // Otherwise the tab of the screen that was left would stay lit, and dead to the touch.
    if (state == mainMenuPanel)
        switchButtonsActivity(HOME_TAB);
    // The buttons shine only on the main menu and after the tutorial.
    if (currentState == mainMenuPanel && isTutorialDone())
        CheckExclimationMarkOnButton();
    else
        stopButtonShines();
    // An open profile popup stays up across a change of screen, for as long as its flag is set.
    if (ProfileAsPopup)
        setShown(widgets->profilePopUP, true);
}

void UIManager::Open_CannotConnectPanel() {
    goTo(CannotConnectPanel);
}

void UIManager::Button_RetryButton() {
    // An adopted profile that did not come, in this launch or an earlier one, is asked for again: the menu begins as a
    // start does, with the welcome that restores it.
    if (isAdoptionOwed())
        ScreenHandOver::current().isFirstTimeCome = true;
    ALoadMainMenu();
}

void MenuStartUp::ALoadMainMenu() {
    LoadingManager::instance->ActiveLoadingScreeen(true, scenes::mainMenu, false, false);
}

void UIManager::Open_LanguageChangePanel() {
    audio().Play_ButtonClick();
    goTo(LanguageChangePanel);
}

void UIManager::Close_LanguagePanel() {
    // On the first start the choice of language leads on to the login. Later it leads back to the
    // settings, with the flag drawn again.
    if (currentState == FirstLanguagePanel) {
        goTo(loginPanel);
        return;
    }
    widgets->showFlag(player().getFlag(player().playerFlagValue));
    goTo(SettingPanel);
}

void UIManager::openNetworkError() {
    networkPanelAsPopup = true;
    // A new error restarts the wait, so the notice goes three seconds after the latest one: with
    // errors at 0 s and 2 s it goes at 5 s.
    restartTask(networkErrorWait, openNetworkErrorRutine());
}

Task UIManager::openNetworkErrorRutine() {
    widgets->networkError->setActive(true);
    co_await seconds(errorSeconds);
    networkPanelAsPopup = false;
    widgets->networkError->setActive(false);
}

void UIManager::Active_NetworkErrorPopup() {
    startTask(showTimedError(NetworkErrorPanel));
}

void UIManager::Active_RoomFull() {
    startTask(showTimedError(RoomFullPanel));
}

void UIManager::ActiveRoomOccupied() {
    startTask(showTimedError(RoomOccupiedPanel));
}

void UIManager::ActiveInvalidCodePanel() {
    startTask(showTimedError(InvalidCodePanel));
}

// Unlike the network notice above, this changes the current state through goTo, so it has to lead
// back to the lobby afterwards. The search sound stops first, since the search is over.
Task UIManager::showTimedError(GameState screen) {
    audio().Stop_SearchingPlayer();
    goTo(screen);
    co_await seconds(errorSeconds);
    bringBackLobbyScreen();
}

} // namespace game
