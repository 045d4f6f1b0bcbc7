#include "game/menus/ui_manager.h"

#include "game/backend/http_request.h"
#include "game/core/screen_hand_over.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/items/boards_manager.h"
#include "game/items/puck_manager.h"
#include "game/items/shop_data_manager.h"
#include "game/items/striker_manager.h"
#include "game/menus/menu_screen.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/online/match_making_data_assign.h"
#include "game/online/photon_launcher.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/challenge_shot.h"
#include "game/progression/reward_manager.h"
#include "game/social/about_us.h"
#include "game/social/social_manager.h"

namespace game {

using namespace menu_access;

using enum GameState;

// A press goes down the layers, from offers to the screen itself, until one takes it. A `backFrom...` that answers
// true has taken it.

void UIManager::Button_Back() {
    OnBackPressFromDevice.emit();
    if (backFromDeclared(BackLayer::offer) || backFromOffer())
        return;
    VivoxVoiceManager::same_Match_Continue = false;

    const bool taken = backFromPopup() || backFromDeclared(BackLayer::popup) || !isTutorialDone() ||
                       showingHelpForItems || backFromNotice() || backFromDeclared(BackLayer::notice);
    if (taken || backFromScreen())
        backKeyPressed = false;
}

bool UIManager::backFromOffer() {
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

bool UIManager::backFromDeclared(BackLayer layer) {
    for (const Ref<MenuPopup>& popup : widgets->popups)
        if (popup && popup->layer == layer && popup->takeBack())
            return true;
    return false;
}

bool UIManager::backFromPopup() {
    if (isUp(widgets->delete_profile) && AboutUs::Instance) {
        AboutUs::Instance->OnBackPressed(true);
        return true;
    }
    if (closeRemoveAdsPopup() || takeDown(widgets->boosetr_Sale))
        return true;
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

bool UIManager::closeEditorList() {
    return takeDown(widgets->frameSelectPopup) || takeDown(widgets->CountrySelectPopup);
}

void UIManager::backFromEditor() {
    if (closeEditorList())
        return;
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
    else if (ShopDataManager::AsPopup)
        handleShopPopup(false);
    else
        return false;
    return true;
}

/// Answers false where the screen holds the player back; the home screen's ad then stays off until the next press.
bool UIManager::backFromScreen() {
    switch (currentState) {
    case mainMenuPanel: return backFromMainMenu();
    case ItemSelectionPanel: return backFromItems();
    case matchMakingPanel: backFromMatchMaking(); break;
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

void UIManager::backFromMatchSetUp() {
    if (currentState == lobbySelectionPanel) {
        Button_PlayOnline();
        if (currentState == lobbySelectionPanel) // An outdated version is refused there, and must still get out.
            goTo(mainMenuPanel);
        PhotonLauncher::instance->DisconnectPhotonNew();
        return;
    }
    if (currentState == JoinRoomPlayWithFriend) {
        if (isUp(widgets->joinRoomcancelPanel))
            Button_JoinRoom_Cancel();
        else
            returnToFriends();
        return;
    }
    if (currentState == modeselectionPanel) {
        setSameDevice(false);
        if (selectedGameMode == GameMode::playWithFriends) {
            goTo(playWithFriendsPanel);
            return;
        }
    }
    goTo(mainMenuPanel);
    if (std::exchange(ScreenHandOver::current().tryToOpenDailyRewards, false))
        SecondTimeRewardShow();
}

bool UIManager::backFromSideScreen() {
    if ((currentState == challengePanel && TimerChallengeRewardUI::Instance->isActive()) ||
        (currentState == SettingPanel && isDeleteInGameProfile))
        return false;
    if (closeEditorList())
        return true;

    if (currentState == challengeLevelDetailPanel) {
        showChallengeList();
        return true;
    }
    if (currentState == challengePanel) {
        ChallengeShot::current().currentChallangeIndex = -1;
        setShown(widgets->newChallangeSymbol, preferences().getInt(menu_keys::challengesSeen) != 1);
    }
    goTo(mainMenuPanel);
    return true;
}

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

void UIManager::backFromMatchMaking() {
    if (!MatchMakingDataAssign::instance || !isUp(MatchMakingDataAssign::instance->backButton))
        return;
    audio().Stop_SearchingPlayer();
    audio().Play_ButtonClick();

    const bool cameFromSocial = std::exchange(SocialManager::open_MatchMakingPanel, false);
    if (!cameFromSocial && selectedGameMode != GameMode::playWithFriends) {
        bringBackLobbyScreen();
        return;
    }
    PhotonLauncher::instance->LeaveRoomNew();
    PhotonLauncher::instance->DisconnectPhotonNew();
    isJoinRoom = false; // Left set, it would keep the next room from being created.
    Button_PlayWithFriend();
    if (cameFromSocial && SocialManager::Instance)
        SocialManager::Instance->onBackpressed();
}

bool UIManager::backFromItems() {
    if (isUp(widgets->strikerConformationPopup)) {
        StrikerManager::instance->Button_Cancel();
    } else if (isUp(widgets->puckConformationPopup)) {
        PuckManager::instance->Button_Cancel();
    } else if (isUp(widgets->boardConformationPopup)) {
        BoardsManager::instance->Button_Cancel();
    } else if (!takeDown(strikerSkinObject) && !takeDown(puckSkinObject)) {
        if ((StrikerManager::instance && StrikerManager::instance->isFTUEActive) ||
            isUp(ftueObject.at(FTUE_STRIKER_SKIN)))
            return false;
        Button_HomeButton();
        return true;
    }
    return false;
}

} // namespace game
