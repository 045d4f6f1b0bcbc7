/*
 * Ties the menu's objects in the scene to the members of MenuWidgets, and fills the few that
 * several screens share. The fields must be bound through describe before the filling methods run,
 * as these write through the required references without testing them. The screens themselves are
 * not bound here: they come from their own declarations, and usualStyle looks them up by state.
 */
#include "game/menus/ui_manager/menu_widgets.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "game/core/lookup.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/menus/pick_list.h"

namespace game {

void MenuWidgets::describe(Fields& fields) {
    SCENE_FIELDS(bottomPanel, upperPanel, mainButton, welcome_FTUE_SURE_BUTTON, shineImageOnButton);
    SCENE_FIELDS(modeSpirtes, modeImage, modeNameText, roomCode, roomCodeUI, panelObj, modeButton, symbolImage,
                 tringleImage, textMode, easyButton, mediumButton, hardButton, cameraMovement, firstTurn);
    SCENE_FIELDS(roomcodePLayWithFriend, joinRoomPanel, joinRoomcancelPanel, joinRoomInputField, joinRoomButton);
    SCENE_FIELDS(EditprofilePopUP, CountrySelectPopup, frameSelectPopup, playerName, editedPicture, editedFrame,
                 countryImage, pictureList, countryList, frameList);
    SCENE_FIELDS(rateUsPopup, feedBackPopup, thankFeedBackPopup, QuitGamePopup, forceUpdatePopup, feedBackMessageIF,
                 sendButton, sendFeedbackButton, facebookLoginMsgPopup, facebookLoginMsgText, networkError, infoPanel,
                 usersNotExist, Insufficient_Coins_Obj, conversionPopUP, coinValueTextConversion,
                 diamondValueTextConversion, rewardgiftPopup, rewardMessege, watchVideoButtongiftPopup,
                 ClaimButtongiftPopup);
    SCENE_FIELDS(removeAds, removeAds_30, removeAds_60, removeAds_newYear, removeAds_newYear1, boosterPopup,
                 boosterIntroduction, boosetr_Sale, IndependenceDayOffer_Popup, diwaliPopupPanel, boosetr_hold_Time,
                 boosetr_offer_time);
    // The three titles share their member names, so each scene name is spelt out with its screen.
    // Mind the crossed names: the label whose scene name begins with modeNameText receives the
    // play type, while the one beginning with gameNameText receives the sides and the mode.
    fields.add("modeImageforLobbySelection", lobbyTitle.modeImage, true);
    fields.add("modeNameTextforLobbySelection", lobbyTitle.playTypeText, true);
    fields.add("gameNameTextforLobbySelection", lobbyTitle.gameNameText, true);
    fields.add("modeImageforOfflineBoardSelection", boardTitle.modeImage, true);
    fields.add("modeNameTextforOfflineBoardSelection", boardTitle.playTypeText, true);
    fields.add("gameNameTextforOfflineBoardSelection", boardTitle.gameNameText, true);
    fields.add("modeImageforMatchMakingPanel", matchMakingTitle.modeImage, true);
    fields.add("modeNameTextforMatchMakingPanel", matchMakingTitle.playTypeText, true);
    fields.add("gameNameTextforMatchMakingPanel", matchMakingTitle.gameNameText, true);

    // Members listed as optional may stay empty in a scene, so code has to test them before use,
    // as onComepeteMove does with InboxObj.
    OPTIONAL_SCENE_FIELDS(socialPanel, loadingPanel, modeViewObject);
    // The home screen has a bottom bar in place of a menu of all the buttons, which layouts may yet bring back.
    SCENE_FEATURES(allButtonPanel, all_newButtonPanel);
    OPTIONAL_SCENE_FIELDS(homeNotice, homeNoticeText);
    OPTIONAL_SCENE_FIELDS(triggerAds, freeCoinExclaimationMark, dailyRewardsExclaimationMark, giftObject,
                          removeAdsButton, newChallangeSymbol, madeInIndiaButton, InboxObj, onMenuInboxExclaim,
                          friendExclaimMark, inboxExclaimMark);
    OPTIONAL_SCENE_FIELDS(profilePopUP, delete_profile, countryImageSettings, noteTextObject, noteTextFrameObject,
                          playerFBLoginButton, playerGOOGLELoginButton);
    OPTIONAL_SCENE_FIELDS(itemPopUP, shopPanelPopup, invitePopUP, invitePopup, newPositionPopUP, allLeaguePopUP,
                          SeasonPanel, SeasonPopupPanel);
    OPTIONAL_SCENE_FIELDS(InviteRewardprofilePic, inviteNameAcceptedText, inviteTextCoinsReward, inviteTextGemsReward);
}

// Either the screen's node or the MenuScreen on it may be lacking. In both cases the answer is a
// default ScreenStyle, so the caller need not check.
ScreenStyle MenuWidgets::usualStyle(GameState state) const {
    const Ref<Node>& node = screen(state);
    const Ref<MenuScreen> declared = node ? node->get<MenuScreen>() : nullptr;
    return declared ? declared->style() : ScreenStyle{};
}

void MenuWidgets::showFlag(const Picture& flag) const {
    countryImage->picture = flag;
    if (countryImageSettings)
        countryImageSettings->picture = flag;
}

// Fills one title from the player's choices. For example, game 1 and gamePlayerMode 1 in online
// play put the CARROM text in one label, and in the other the coloured _2_vs_2 text followed by
// Online.
void MenuWidgets::fillTitle(const MatchTitle& title, GameMode mode, int gamePlayerMode, int game) const {
    using Text = StringConstants;
    // Both arrays are static, so the lambdas can use them without a capture, even after this call
    // has ended. They hold pointers, so a text is read when its lambda runs and not when the
    // lambda is made. Their order must match the numbers of game and GameMode.
    static constexpr std::array playTypes{&Text::POOL_DISC, &Text::CARROM, &Text::FREE_STYLE};
    static constexpr std::array modes{&Text::YOU_VS_COMPUTER, &Text::Online, &Text::PLAY_WITH_FRIENDS,
                                      &Text::CHALLENGES};

    title.modeImage->picture = modeSpirtes.at(std::size_t(mode));
    // A game outside the three leaves the play type label as it was. A mode outside the four is
    // not let through in this way: the call to at throws.
    if (hasIndex(playTypes, game))
        showLocalisedInFont(title.playTypeText, [game] { return *playTypes[game]; });
    showLocalisedInFont(title.gameNameText, [mode, twoAside = gamePlayerMode != 0] {
        const std::string& sides = twoAside ? Text::_2_vs_2 : Text::_1_vs_1;
        return "<b><color=#ffd869>" + sides + "</color></b> " + *modes.at(std::size_t(mode));
    });
}

} // namespace game
