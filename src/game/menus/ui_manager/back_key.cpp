/*
 * Routes one press of the back key through ordered layers and stops at the first that takes it:
 * offers, covers, popups, notices and last the current screen. Two kinds of popup share these
 * layers: those in the widgets' list, which carry a layer and answer takeBack, and those known by
 * a flag or by their node being up. The order of the tests is thus the priority among things open
 * at once, and moving a line changes which one closes first.
 */
#include "game/menus/ui_manager.h"

#include "game/backend/http_request.h"
#include "game/core/menu_facets/back_key.h"
#include "game/menus/menu_screen.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/physics/challenge_shot.h"

namespace game {

using namespace menu_access;

using enum GameState;

// A press goes down the layers, from offers to the screen itself, until one takes it. A `backFrom...` that answers
// true has taken it.

void UIManager::Button_Back() {
    OnBackPressFromDevice.emit();
    // A press that an offer takes ends here, so pastTheOffers isn't run and backKeyPressed keeps
    // its value.
    if (backFromDeclared(BackLayer::offer) || backFromOffer())
        return;
    menu_back::pastTheOffers();

    // The chain stops at the first true. An unfinished tutorial or the help for items takes the
    // press without closing anything, which keeps the key from the notices and the screen; popups
    // are asked earlier and still close.
    const bool taken = backFromDeclared(BackLayer::cover) || backFromPopup() || backFromDeclared(BackLayer::popup) ||
                       !isTutorialDone() || showingHelpForItems || backFromNotice() ||
                       backFromDeclared(BackLayer::notice);
    if (taken || backFromScreen())
        backKeyPressed = false;
}

// Backing out of the infinite booster popup claims it instead of refusing it: Boosetr_Claim adds
// the time and hides the popup.
bool UIManager::backFromOffer() {
    // The exchange reads the flag and lowers it in one step, so the next press falls through to
    // the branches below.
    if (std::exchange(isIndependenceDayOfferShown, false))
        takeDown(widgets->IndependenceDayOffer_Popup);
    else if (std::exchange(isInfiniteBoosterPopupShown, false))
        Boosetr_Claim();
    else if (boooster_introduce_popup)
        return true; // It must be answered.
    else if (isFacebookMsgPopupOpen)
        Button_De_activeFacebookMsgPopup();
    else
        return false;
    return true;
}

// Asks the popups of one layer in list order. One that answers false lets the search go on to the
// next.
bool UIManager::backFromDeclared(BackLayer layer) {
    for (const Ref<MenuPopup>& popup : widgets->popups)
        if (popup && popup->layer == layer && popup->takeBack())
            return true;
    return false;
}

bool UIManager::backFromPopup() {
    if (closeRemoveAdsPopup() || takeDown(widgets->boosetr_Sale))
        return true;
    // With the flags of both the editor and the profile set, the press goes to the editor, which
    // is tested first. The isDiwaliPopup branch takes the press and leaves its popup up.
    if (networkPanelAsPopup && isUp(widgets->networkError))
        takeDown(widgets->networkError);
    else if (ConversionAsPopup)
        handleConversionAsPopup(false, 0, 0, ConversionType::none);
    else if (EditProfileAsPopup)
        backFromEditor();
    else if (ProfileAsPopup)
        handleProfileAsPopup(false);
    else if (isDiwaliPopup)
        return true;
    else if (InviteAsPopup)
        handleInviteAsPopup(false);
    else if (ItemAsPopup)
        handleItemAsPopup(false);
    else
        return takeDown(widgets->infoPanel) || takeDown(widgets->usersNotExist);
    return true;
}

// Closes at most one list a call, since the country list is tried only when the frame list had
// nothing to close.
bool UIManager::closeEditorList() {
    return takeDown(widgets->frameSelectPopup) || takeDown(widgets->CountrySelectPopup);
}

void UIManager::backFromEditor() {
    if (closeEditorList())
        return;
    // Popups are asked before the tutorial check in Button_Back, so this is reached during the
    // tutorial too; leaving the editor then leads to the welcome step.
    if (!isTutorialDone()) {
        audio().Play_PopupClose();
        Active_FTUEPanel(FTUE_WELCOME);
    }
    handleEditProfileAsPopup(false);
}

bool UIManager::backFromNotice() {
    if (isUp(widgets->forceUpdatePopup))
        ActivateForceUpdatePopup(false);
    else if (isUp(widgets->rateUsPopup))
        closeRateUs();
    else if (isUp(widgets->feedBackPopup))
        CloseFeedBack();
    else if (isUp(widgets->thankFeedBackPopup))
        ActiveThankFeedBackPopup(false);
    else if (isUp(giftPopup))
        closeGiftsPopup();
    else if (isUp(widgets->invitePopup))
        closeInvitePopup();
    else if (isShopUpAsPopup())
        handleShopPopup(false);
    else
        return false;
    return true;
}

/// Answers false where the screen holds the player back; the home screen's ad then stays off until the next press.
bool UIManager::backFromScreen() {
    // A step found for the state replaces the switch below, and its answer is passed on unchanged.
    if (const menu_back::Step step = menu_back::stepOf(currentState))
        return step();
    switch (currentState) {
    case mainMenuPanel: return backFromMainMenu();
    case ShopPanel: Button_HomeButton(); break;
    case LanguageChangePanel: Close_LanguagePanel(); break;
    case InfoPanel:
        goTo(lobbySelectionPanel);
        AssignValueOfLobbySelectionPanel();
        break;
    case playWithFriendsPanel:
    case modeselectionPanel:
    case lobbySelectionPanel:
    case offlineBoardSelectionPanel:
    case JoinRoomPlayWithFriend:
        audio().Play_ButtonClick();
        backFromMatchSetUp();
        break;
    case challengePanel:
    case challengeLevelDetailPanel:
    case ProfileEditPanel:
    case LeaderBoardPanel:
    case DailyRewardPanel:
    case FreeCoinPanel:
    case SettingPanel: audio().Play_ButtonClick(); return backFromSideScreen();
    default: break;
    }
    return true;
}

bool UIManager::backFromSideScreen() {
    // The false reaches Button_Back, which then leaves backKeyPressed as it was.
    if (menu_back::isHeldOn(currentState) || (currentState == SettingPanel && isDeleteInGameProfile))
        return false;
    if (closeEditorList())
        return true;

    if (currentState == challengeLevelDetailPanel) {
        showChallengeList();
        return true;
    }
    if (currentState == challengePanel) {
        // Minus one stands for no challenge; openChallengeFromUI starts nothing while it is set.
        // The symbol below stays until Button_Challenge has stored 1.
        ChallengeShot::current().currentChallangeIndex = -1;
        setShown(widgets->newChallangeSymbol, preferences().getInt(menu_keys::challengesSeen) != 1);
    }
    goTo(mainMenuPanel);
    return true;
}

// With nothing else open, the press asks for the opposite of the quit popup's present state, so a
// second press closes it again.
bool UIManager::backFromMainMenu() {
    if (HttpRequest::IsDataDeletedFromServer || HttpRequest::IsUserDeletedData)
        return false;
    if (std::exchange(is_Claim_Frames, false))
        takeDown(widgets->frameSelectPopup);
    else if (is_Claim_Avatar)
        is_Claim_Avatar = false;
    else if (closeEditorList())
        return true; // a list of the editor or the settings that stayed open while the screen went home under it
    else if (isUp(widgets->allButtonPanel))
        collapseButtonMenu();
    else
        ActivateQuitGamePopup(!isUp(widgets->QuitGamePopup));
    return true;
}

} // namespace game
