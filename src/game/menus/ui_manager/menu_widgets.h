#pragma once

#include "game/core/menu_facets/game_state.h"
#include "game/core/optional_objects.h"
#include "game/menus/menu_screen.h"
#include "game/prelude.h"

#include <array>

namespace game {

class PickList;

/// The tabs of the bottom bar, as indices of `mainButton`.
SCENE_ENUM(MenuTab, int, HOME_TAB, ITEMS_TAB, SHOP_TAB, SOCIAL_TAB, EVENTS_TAB);

/// What a screen says about the match being set up.
struct MatchTitle {
    Ref<Image> modeImage;
    Ref<Label> playTypeText;
    Ref<Label> gameNameText;
};

struct RemoveAdsPopup {
    void describe(Fields& fields);

    Ref<Node> popup;
    Ref<Label> RemoveAdsTextMessege, RemoveAdsTextCoinsReward, RemoveAdsTextGemsReward;
    Ref<Label> RemoveAdsPriceText, RemoveAdsOrignalPriceText, RemoveAdsDiscountPercentage;
};

/// The objects of the scene "MainMenu" that only `UIManager` touches.
struct MenuWidgets {
    void describe(Fields& fields);
    void fillTitle(const MatchTitle& title, GameMode mode, int gamePlayerMode, int game) const;
    /// In the profile editor and on the settings screen.
    void showFlag(const Picture& flag) const;
    /// Empty for a state that no scene file declares.
    const Ref<Node>& screen(GameState state) const { return allPanel.at(state); }
    /// As the screen's file declares it.
    ScreenStyle usualStyle(GameState state) const;

    // Screens and bars
    EnumList<GameState, Ref<Node>> allPanel; ///< Filled from the screens' declarations.
    Ref<Node> socialPanel;                   ///< Its own loading task shows it; it has no state.
    /// Those that declare themselves, the topmost first (the load takes the files from the last).
    std::vector<Ref<MenuPopup>> popups;
    Ref<Node> bottomPanel, upperPanel;
    EnumList<MenuTab, Ref<Button>> mainButton;
    Ref<Node> allButtonPanel, all_newButtonPanel, loadingPanel;
    Ref<Node> welcome_FTUE_SURE_BUTTON;

    // The home screen's marks
    std::vector<Ref<ParticleSystem>> shineImageOnButton;
    std::vector<Ref<Node>> triggerAds;
    /// A line that rises over the home screen's bottom for two seconds: no ad to give, a reward already collected.
    Ref<Node> homeNotice;
    Ref<Label> homeNoticeText;
    Ref<Node> freeCoinExclaimationMark, dailyRewardsExclaimationMark;
    Ref<Node> giftObject, removeAdsButton, newChallangeSymbol, madeInIndiaButton;
    Ref<Node> InboxObj, onMenuInboxExclaim;
    /// Marks that something waits in the social inbox: on the friends screen's two ways to it.
    Ref<Node> friendExclaimMark, inboxExclaimMark;

    // Setting up a match. The arrays of two go by the number of players a side.
    std::array<Picture, 4> modeSpirtes; ///< By `GameMode`.
    Ref<Image> modeImage;
    Ref<Label> modeNameText, roomCode;
    Ref<Node> roomCodeUI;
    std::array<Ref<Node>, 2> panelObj, modeViewObject;
    std::array<Ref<Button>, 2> modeButton;
    std::array<Ref<Image>, 2> symbolImage, tringleImage;
    std::array<Ref<Label>, 2> textMode;
    MatchTitle lobbyTitle, boardTitle, matchMakingTitle;
    Ref<Button> easyButton, mediumButton, hardButton;
    Ref<Toggle> cameraMovement, firstTurn;

    // Friend rooms
    Ref<Label> roomcodePLayWithFriend;
    Ref<Node> joinRoomPanel, joinRoomcancelPanel;
    Ref<TextInput> joinRoomInputField;
    Ref<Button> joinRoomButton;

    // The profile editor
    Ref<Node> profilePopUP, EditprofilePopUP, CountrySelectPopup, frameSelectPopup, delete_profile;
    Ref<TextInput> playerName;
    Ref<Image> editedPicture, editedFrame, countryImage, countryImageSettings;
    Ref<PickList> pictureList, countryList, frameList;
    Ref<Node> noteTextObject, noteTextFrameObject, playerFBLoginButton, playerGOOGLELoginButton;

    // Notices
    Ref<Node> rateUsPopup, feedBackPopup, thankFeedBackPopup, QuitGamePopup, forceUpdatePopup;
    Ref<TextInput> feedBackMessageIF;
    Ref<Node> sendButton; ///< The disabled look that takes the real button's place.
    Ref<Node> sendFeedbackButton;
    Ref<Node> facebookLoginMsgPopup, networkError, infoPanel, usersNotExist, Insufficient_Coins_Obj;
    Ref<Label> facebookLoginMsgText;
    Ref<Node> conversionPopUP;
    Ref<Label> coinValueTextConversion, diamondValueTextConversion;
    Ref<Label> rewardgiftPopup, rewardMessege;
    Ref<Node> watchVideoButtongiftPopup, ClaimButtongiftPopup;

    // Popups that other subsystems fill
    Ref<Node> itemPopUP, shopPanelPopup;
    Ref<Node> invitePopUP, invitePopup;
    Ref<Image> InviteRewardprofilePic;
    Ref<Label> inviteNameAcceptedText, inviteTextCoinsReward, inviteTextGemsReward;
    Ref<Node> newPositionPopUP, allLeaguePopUP, SeasonPanel, SeasonPopupPanel;

    // Offers
    RemoveAdsPopup removeAds, removeAds_30, removeAds_60, removeAds_newYear, removeAds_newYear1;
    Ref<Node> boosterPopup, boosterIntroduction, boosetr_Sale, IndependenceDayOffer_Popup, diwaliPopupPanel;
    Ref<Label> boosetr_hold_Time, boosetr_offer_time;
};

} // namespace game
