/*
 * Registers the manager's operations under the names that scene files use to call them. Most go in
 * under their own method name, so renaming such a method also means changing the scenes that name
 * it. Lambdas serve where a method is overloaded, needs a fixed argument or goes by another name
 * in the scenes. The booster and debug handlers are registered by functions of their own.
 */
#include "game/menus/ui_manager.h"

#include "engine/scene/fields.h"

namespace game {

// The operations that scene files may name.
void UIManager::describeHandlers(Fields& fields) {
    // Screens and tabs
    SCENE_HANDLER(Button_Back);
    SCENE_HANDLER(Button_HomeButton);
    SCENE_HANDLER(Button_ShopButton);
    SCENE_HANDLER(Button_LeaderBoards);
    SCENE_HANDLER(Button_Setting);
    SCENE_HANDLER(Button_DiwaliEvent);
    SCENE_HANDLER(Active_DeActive_AllButtonPanel);
    SCENE_HANDLER(enable_disable_All_Button);
    SCENE_HANDLER(Open_LanguageChangePanel);
    SCENE_HANDLER(Open_CannotConnectPanel);
    SCENE_HANDLER(Close_LanguagePanel);
    // The lambda picks the overload without arguments, which folds the button menu and opens the
    // store.
    fields.handler("Button_ItemButton", [this] { Button_ItemButton(); });
    SCENE_HANDLER(Button_RetryButton);
    // Chooses the overload without an event type, which buys the general ticket pack. It needs no
    // manager, so nothing is captured.
    fields.handler("Purchase_Event_Ticket", [] { Purchase_Event_Ticket(); });

    // Popup switches
    SCENE_HANDLER(handleProfileAsPopup);
    // The back key closes this same switch by passing false, after any open list of the editor has
    // been closed.
    SCENE_HANDLER(handleEditProfileAsPopup);
    SCENE_HANDLER(handleInviteAsPopup);
    SCENE_HANDLER(handleItemAsPopup);
    // Button_ShopButton opens the popup through this switch as well, and backFromNotice closes it.
    SCENE_HANDLER(handleShopPopup);
    SCENE_HANDLER(openInfoPanel);
    SCENE_HANDLER(Open_UsersNotFoundPopup);
    SCENE_HANDLER(Active_DeActiveStrikerSkin);
    SCENE_HANDLER(Active_DeActivePuckSkin);

    // Logins and the tutorial
    SCENE_HANDLER(Button_GuestLogin);
    SCENE_HANDLER(Button_FacebookLogin);
    SCENE_HANDLER(Button_GoogleLogin);
    SCENE_HANDLER(Button_FacebookLoginEditProfile);
    SCENE_HANDLER(Button_GoogleLoginEditProfile);
    SCENE_HANDLER(Delete_profile_Button);
    SCENE_HANDLER(close_Delete_profile);
    SCENE_HANDLER(Disable_FTUEPanel);
    SCENE_HANDLER(WELCOME_FTUE_COMPLETE);
    SCENE_HANDLER(Button_Click_FTUE_Sure);
    SCENE_HANDLER(Button_Click_FTUE_Offline);
    SCENE_HANDLER(Button_Click_FTUE_Carrom);
    SCENE_HANDLER(Button_Click_FTUE_Play);

    // Setting up a match
    SCENE_HANDLER(Button_PlayOnline);
    SCENE_HANDLER(Button_PlayOffline);
    SCENE_HANDLER(Button_SelectMode);
    SCENE_HANDLER(Button_1vs1_GameSelect);
    SCENE_HANDLER(Button_2vs2_GameSelect);
    // The scene passes the level as a number, and the method ignores one that has no button.
    SCENE_HANDLER(Button_Offline_Diffeculty_Select);
    // This handler and the next read the toggle itself, so the toggle must already hold its new
    // value when they run.
    SCENE_HANDLER(ChangeCameraMovementToggleValue);
    SCENE_HANDLER(ChangeFirstTurnToggleValue);
    SCENE_HANDLER(ChangeCameraMovementModeSelection);
    // May be pressed repeatedly; a start that is already pending isn't doubled.
    SCENE_HANDLER(Button_Offline_Play);
    SCENE_HANDLER(ToggleUseLobbyBoardPanel);
    SCENE_HANDLER(Button_SelectLobby);
    SCENE_HANDLER(HomeFromLobby);
    SCENE_HANDLER(Button_Challenge);

    // Friend rooms
    SCENE_HANDLER(Button_PlayWithFriend);
    // This and Button_JoinRoom may leave the player where they are, when the version gate or the
    // entry fee stops them.
    SCENE_HANDLER(Button_CreateRoom);
    SCENE_HANDLER(Button_JoinRoom);
    SCENE_HANDLER(Button_PlaySameDevice);
    // Takes the text of the input field and decides whether the join button can be pressed.
    SCENE_HANDLER(joinRoomCodeValueChanged);
    SCENE_HANDLER(joinRoomClearInput);
    SCENE_HANDLER(Button_JoinRoom_Play);
    SCENE_HANDLER(Button_JoinRoom_Cancel);

    // The profile editor
    SCENE_HANDLER(Button_ProfileEdit);
    SCENE_HANDLER(Button_EditProfileEdit);
    SCENE_HANDLER(CheckString);
    SCENE_HANDLER(SelectPlayerImage);
    SCENE_HANDLER(Button_ConfirmButton);
    SCENE_HANDLER(openSelectCountry);
    SCENE_HANDLER(selectPlayerFlag);
    SCENE_HANDLER(Button_ConfirmCountry);
    SCENE_HANDLER(openSelectFrame);
    SCENE_HANDLER(selectPlayerFrame);
    SCENE_HANDLER(Button_ConfirmFrame);

    // Notices
    SCENE_HANDLER(closeRateUs);
    SCENE_HANDLER(Button_RateRateUs);
    SCENE_HANDLER(Button_laterRateUs);
    SCENE_HANDLER(CheckSendButton);
    SCENE_HANDLER(Button_SendFeedBack);
    SCENE_HANDLER(CloseFeedBack);
    SCENE_HANDLER(ButtonQuitGame);
    SCENE_HANDLER(ButtonKeepPlaying);
    SCENE_HANDLER(Button_ForceUpdate);
    SCENE_HANDLER(Button_ActiveFacebookMsgPopup);
    // backFromOffer calls this too, so the button and the back key share one way out.
    SCENE_HANDLER(Button_De_activeFacebookMsgPopup);
    SCENE_HANDLER(Button_ConvertCoins);
    // The scene's name differs from the method's, and the button can only close: false is fixed
    // here. The force update's cancel below works alike.
    fields.handler("Button_OKThankyouFeedback", [this] { ActiveThankFeedBackPopup(false); });
    fields.handler("Button_ForceUpdateCancel", [this] { ActivateForceUpdatePopup(false); });
    // Cancelling counts as a back press, so an offer lying above the conversion popup would take
    // it first. Otherwise backFromPopup reaches the conversion and closes it with zero amounts.
    fields.handler("Button_Cancel_ConversionPopup", [this] { Button_Back(); });

    // Rewards
    SCENE_HANDLER(Active_SeasonPanel);
    SCENE_HANDLER(Button_Update);
    SCENE_HANDLER(showTriggerAd);
    SCENE_HANDLER(ShowRewardAds);
    SCENE_HANDLER(ShowInHouseAds);
    SCENE_HANDLER(Button_DailyRewards);
    SCENE_HANDLER(Button_FreeCoinReward);
    SCENE_HANDLER(collectGiftWithAd);
    SCENE_HANDLER(collectGiftWithoutAd);
    // Shared with backFromNotice, as is closeInvitePopup below, so a change to either also changes
    // what the back key does.
    SCENE_HANDLER(closeGiftsPopup);
    SCENE_HANDLER(OpenQuest);
    SCENE_HANDLER(AppInvite);
    SCENE_HANDLER(claimReward);
    SCENE_HANDLER(normalShare);
    SCENE_HANDLER(Button_MadeInIndia);
    SCENE_HANDLER(closeInvitePopup);
}

} // namespace game
