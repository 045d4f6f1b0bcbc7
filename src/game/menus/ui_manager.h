#pragma once

#include "game/core/match_types.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/core/menu_facets/game_state.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/menu_facets/start_up.h"
#include "game/prelude.h"

#include <memory>
#include <optional>

namespace game {

class CoinAdder;
enum class EventType;
class MenuPopup;
class MenuScreen;
enum class BackLayer;
struct MenuWidgets;
struct RemoveAdsOffer;
struct ScreenStyle;

/// The controller of the scene "MainMenu": which screen and popups show, and what their buttons do.
/// Each section below is implemented in the file of ui_manager/ that it names. The rest of the game reaches it through
/// the facets of facets/, which it implements; this header is for the menu's own files and the driver.
class UIManager : public Component,
                  public MenuNavigation,
                  public MenuStartUp,
                  public MenuMatchChoice,
                  public MenuProfilePanels,
                  public MenuClaims,
                  public MenuRewardPanels,
                  public MenuOffers,
                  public MenuEventPanels,
                  public MenuQuestPanels,
                  public MenuSeasonPanels,
                  public MenuItemPanels,
                  public MenuSocialPanels {
public:
    UIManager();
    ~UIManager() override;

    static inline Instance<UIManager> instance;
    static inline Signal<> OnBackPressFromDevice;

    static inline bool isDeleteInGameProfile = false;

    // Offers that are up; they take the back key.
    static inline bool isInfiniteBoosterPopupShown = false;
    static inline bool boooster_introduce_popup = false;
    static inline bool isIndependenceDayOfferShown = false;
    static inline bool isIndependenceDayOfferShownFirst = false;
    static inline bool openFromButton_IndependenceDayOffer = false;

    GameState preveState = GameState::None;
    bool isSameDevice = false;

    // Popups that are open.
    bool ProfileAsPopup = false;
    bool EditProfileAsPopup = false;
    bool ConversionAsPopup = false;
    bool InviteAsPopup = false;
    bool allLeagueAsPopup = false;
    bool isFacebookMsgPopupOpen = false;
    bool isBoosterPopup = false;
    ConversionType currentConversionType = ConversionType::none;
    /// The mode screen's camera switch, for the matches that read `onlineGamecameraMovement`.
    Ref<Node> cameraMOvementModeSelection;

    // The fields that other subsystems reach are in the facets; the other scene objects are in
    // ui_manager/menu_widgets.h.

    void describe(Fields& fields) override;
    Node& node() const override { return Component::node(); }

    // screens.cpp

    /// Takes a screen's declaration as the load checks it. Throws std::invalid_argument for a state declared twice.
    void declare(const MenuScreen& screen);
    void declare(MenuPopup& popup);
    /// Shows a screen. The caller has already moved `preveState` and `currentState` on.
    void ActivePanel(GameState gameState, bool isPopup, bool isBottomPanel, int upperPanelnumber, bool showAd) override;
    void Open_CannotConnectPanel();
    /// The notice's Retry: the menu is loaded again.
    void Button_RetryButton();
    void Open_LanguageChangePanel();
    void Close_LanguagePanel() override;
    void openNetworkError() override;
    void Active_NetworkErrorPopup() override;
    void Active_RoomFull() override;
    void ActiveRoomOccupied() override;
    void ActiveInvalidCodePanel() override;
    void onNetworkError() {}

    // bottom_bar.cpp
    void switchButtonsActivity(int btnIndex);
    void Button_HomeButton() override;
    void GotoMainMenu() override { Button_HomeButton(); }
    void Button_ItemButton() override;
    void Button_ItemButton(int item);
    void Button_ShopButton();
    void Button_LeaderBoards() override;
    void Button_Setting();
    void Button_DiwaliEvent() override;
    void Active_DeActive_AllButtonPanel();
    void enable_disable_All_Button();
    void Active_LoadingPanel();
    void showSocialScreen() override;
    void closeSocialScreen() override;

    // popup_switches.cpp
    void handleProfileAsPopup(bool enable) override;
    void handleEditProfileAsPopup(bool enable);
    void handleInviteAsPopup(bool enable);
    void handleItemAsPopup(bool enable) override;
    void handleConversionAsPopup(bool enable, std::int64_t coins, std::int64_t diamonds,
                                 ConversionType conversion) override;
    void handleSeasonAsPopup(bool enable) override;
    void handleNewPositionAsPopup(bool enable);
    void handleAllLeagueAsPopup(bool enable);
    void handleShopPopup(bool enable) override;
    bool isShopUpAsPopup() const;
    void Active_DeActiveAllLeaguePopup(bool enable) override { handleAllLeagueAsPopup(enable); }
    void Active_DeActiveNewPositionPopup(bool enable) override { handleNewPositionAsPopup(enable); }
    void openInfoPanel(bool open);
    void Open_UsersNotFoundPopup(bool open) override;
    void Active_DeActiveStrikerSkin(bool show) override;
    void Active_DeActivePuckSkin(bool show) override;
    void Active_StrikerConformationPopup() override;
    void Active_PuckConformationPopup() override;
    void Active_BoardConformationPopup() override;
    void DeActive_StrikerConformationPopup() override;
    void DeActive_PuckConformationPopup() override;
    void DeActive_BoardConformationPopup() override;

    // back_key.cpp

    /// Closes the topmost popup or, when none is open, steps back a screen.
    void Button_Back();

    // start_up.cpp
    void CustomStart(bool deactivateLoadingScreen) override;
    void DeActiveLoadingPanelAndData(bool isError, bool handlemainMenu) override;
    void DirectMoveOnBackKey();
    void openGamePlayThroughPush() override;
    void fillBlockedNotice(std::string facebookId, int pictureValue, std::string pictureUrl,
                           std::string userId) override;

    // login.cpp
    void Button_GuestLogin();
    void Button_FacebookLogin();
    void Button_GoogleLogin();
    void FacebookLogin(bool _fromProfile);
    void Button_FacebookLoginEditProfile();
    void Button_GoogleLoginEditProfile();
    void Delete_profile_Button() override;
    void close_Delete_profile() override;
    void onProfileDelete();

    // tutorial_overlays.cpp

    /// Shows one `FtueOverlay` and hides the others.
    void Active_FTUEPanel(int panelNo) override;
    void Disable_FTUEPanel();
    void WELCOME_FTUE_COMPLETE();
    void Button_Click_FTUE_Sure();
    void Button_Click_FTUE_Offline();
    void Button_Click_FTUE_Carrom();
    void Button_Click_FTUE_Play();

    // mode_selection.cpp
    MatchMode getGameModeVar() const override;
    void Button_PlayOnline() override;
    void Button_PlayOffline();
    void AssignModeSelectionVariable();
    void Button_SelectMode(int panelNo);
    void setGameModeForUI(int mode) { gamePlayerMode = mode; }
    void Button_1vs1_GameSelect(int gameChoose) override;
    void Button_2vs2_GameSelect(int gameChoose) override;

    // board_selection.cpp
    void AssignValueOfOfflineBoardSelectionPanel();
    void Button_Offline_Diffeculty_Select(int difficultLevel);
    void ChangeCameraMovementToggleValue();
    void ChangeFirstTurnToggleValue();
    void Button_Offline_Play();

    // lobby.cpp
    void AssignValueOfLobbySelectionPanel();
    void ToggleUseLobbyBoardPanel();
    void ChangeCameraMovementModeSelection();
    void Button_SelectLobby(int lobbyNo);
    void HomeFromLobby();
    void AssignMatchMakingValue() override;
    void GameGoAhead();
    void bringBackLobbyScreen() override;

    // friend_rooms.cpp
    void Button_PlayWithFriend() override;
    void Button_CreateRoom();
    void Button_JoinRoom();
    void Button_PlaySameDevice();
    void joinRoomCodeValueChanged(const std::string& str);
    void joinRoomClearInput();
    void Button_JoinRoom_Play();
    void Button_JoinRoom_Cancel();
    void Button_StartGamePlayWithFriends();

    // challenges.cpp
    void Button_Challenge();
    void SelectChallenge(int challengeNo) override;
    void Button_Challenge_Play();
    void openChallengeFromUI();
    void setEventMode(bool launch);

    // profile_editor.cpp
    void Button_ProfileEdit();
    void Button_EditProfileEdit();
    void AssignProfileData();
    void AssignFBData() override { AssignProfileData(); }
    void CheckString();
    void SelectPlayerImage(int selectAvatar);
    void Button_ConfirmButton();
    void openSelectCountry();
    void selectPlayerFlag(int selectAvatar);
    void Button_ConfirmCountry();
    void openSelectFrame();
    void selectPlayerFrame(int selectFrame);
    void Button_ConfirmFrame();

    // notices.cpp
    void ActiveRateUsPopup(bool active);
    void ActiveFeedBackPopup(bool active);
    void ActiveThankFeedBackPopup(bool active);
    void ActivateQuitGamePopup(bool activate);
    void ActivateForceUpdatePopup(bool activate);
    void closeRateUs();
    void Button_RateRateUs();
    void Button_laterRateUs();
    void CheckSendButton();
    void Button_SendFeedBack();
    void CloseFeedBack();
    void ButtonQuitGame();
    void ButtonKeepPlaying();
    void Button_ForceUpdate();
    void Button_ActiveFacebookMsgPopup();
    void Button_De_activeFacebookMsgPopup();
    void Button_ConvertCoins();
    void Show_Insufficeient_Coin_Toast();
    void Stop_Insufficeient_Coin_Toast();

    // season_entries.cpp
    void SeasonPopupOpen(bool enable) override;
    void openSeaonPurchasedPopup(bool openStart) override;
    void closeSeaonPurchasedPopup();
    void Active_SeasonPanel() override;
    void Button_Update();
    void CallSeasonSliderAnimation() override;

    // rewards.cpp
    void showTriggerAd();
    /// Says `textKey`'s text over the home screen's bottom, for two seconds.
    void showHomeNotice(std::string textKey);
    void ShowRewardAds();
    void ShowInHouseAds() override;
    void FirstTimeRewardShow() override;
    void Button_DailyRewards();
    void Open_DailyRewards() override;
    void Button_FreeCoinReward();
    void SecondTimeRewardShow();
    void openGiftsPopup() override;
    void collectGiftWithAd() override;
    void collectGiftWithoutAd();
    void rewardSurpriseGift() override;
    void closeGiftsPopup() override;
    void OpenQuest();

    // markers.cpp
    void CheckExclimationMarkOnButton() override;
    void ShineParticle(int randomNumber);
    void onComepeteMove() override;
    /// Shows or hides the marks of news in the social inbox.
    void showSocialMarks(bool shown) override;

    // sharing.cpp
    void HandleMadeINdiaBUtton() override;
    void normalShare();
    void Button_MadeInIndia();
    void AppInvite();
    void handleAppInviteRewards() override;
    void openInvitePopup();
    void claimReward() override;
    void closeInvitePopup();
    /// The backend's id of the invite return gift that the invite-reward popup shows, if any.
    std::optional<int> returnGiftData;

    // remove_ads_offers.cpp

    /// Opens whichever offer the season and the calendar call for.
    void openMultiRemovePopup() override;
    void openRemoveAdsPopUp();
    void openRemoveAdsPopUp_30Per();
    void openRemoveAdsPopUp_60Per();
    void openRemoveAdsNewYear();
    void openRemoveAdsNewYear1();
    void closeRemoveAdsNewYear();
    /// Answers whether any of the five was up.
    bool closeRemoveAdsPopup();
    void InterestialAdClosed(int adsShownCounter);

    // booster_offers.cpp

    static std::string GetTime_StringFormat(double millis);
    void HandleAimBoosterPopup(bool enable) override;
    void Boosetr_Claim();
    void Boosetr_Close() { showBoosterPopup(false); }
    void HandleAimBooster_Introduce_Popup();
    void Boosetr_Introduce_OK();
    /// The player has claimed free boosters once, and so may be offered more.
    static bool knowsBoosters();
    void HandleSaleBooster(bool value) override;
    void openSaleBooster();
    static bool isBundleOnOffer();
    void Open_IndependenceDayOffer_Popup();
    void Close_IndependenceDayOffer_Popup() override;
    void OpenDiwaliPopupPanel() override;
    void OpenDiwaliOfffer();

private:
    friend class MenuOffers; // Its grants fly the coins of the popup that was up.

    // ui_manager.cpp
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void onDisable() override;

    // handlers.cpp
    void describeHandlers(Fields& fields);

    // debug_controls.cpp
    void describeDebugControls(Fields& fields);
    void addDebugControls();

    // screens.cpp
    /// Throws std::invalid_argument if a state that the menu opens has no screen.
    void checkScreens() const;
    void goTo(GameState state);
    void goTo(GameState state, const ScreenStyle& style);
    void greetOnMainMenu(bool showAd);
    void flySeasonPointsHome();
    void offerEvents();
    void showScreen(GameState state, const ScreenStyle& style);
    Task openNetworkErrorRutine();
    Task showTimedError(GameState screen);

    // bottom_bar.cpp
    void collapseButtonMenu();

    // back_key.cpp
    bool backFromOffer();
    bool backFromPopup();
    bool backFromNotice();
    /// The popups that declare their layer in their files.
    bool backFromDeclared(BackLayer layer);
    void backFromEditor();
    bool backFromScreen();
    bool backFromSideScreen();
    bool backFromMainMenu();
    bool closeEditorList();

    // start_up.cpp
    void enterFirstTime(bool deactivateLoadingScreen);
    void enterAgain();
    void showFirstDuePrompt();
    void startItemHelp();
    void returnFromChallenge();
    Task startAdsLocadingTimer();
    /// Rate-us interrupts no chest or reward: it opens once none is shown.
    Task offerRateUs();
    bool isRewardShowing() const;

    // login.cpp
    bool requireNetwork();

    // mode_selection.cpp
    static bool isOnlineEvent();
    void openModeScreen(GameMode mode);
    void chooseGame(int sides, int gameChoose);
    void openVenueChoice();
    void adoptPlayType() const;
    void setSameDevice(bool sameDevice);
    bool passesVersionGate();

    // lobby.cpp
    bool affordsEntryFee();
    void openMatchMaking();
    void backFromMatchSetUp();

    // friend_rooms.cpp
    bool prepareFriendRoom();
    void returnToFriends();

    // challenges.cpp
    void showChallengeList();

    // profile_editor.cpp
    void assignFlagsData();
    void assignFrameData();
    void publishProfileChange();

    // notices.cpp
    void switchNotice(const Ref<Node>& notice, bool open);

    // rewards.cpp
    void handleTriggerAds();

    // markers.cpp
    void stopButtonShines();

    // remove_ads_offers.cpp
    void describeRemoveAdsHandlers(Fields& fields);
    void showRemoveAdsOffer(const RemoveAdsOffer& offer);
    static void grantWithFlight(const RemoveAdsOffer& offer);

    // booster_offers.cpp
    void describeBoosterHandlers(Fields& fields);
    void showBoosterPopup(bool show);
    void updateBoosterCountdown();

    static inline bool openSaleBooster_bool = false; ///< The sale has come unasked in this run.

    std::unique_ptr<MenuWidgets> widgets;
    bool backKeyPressed = false; ///< While set, entering the main menu shows no ad.
    int profilePicNumber = 0;
    int countryPicNumber = 0;
    std::int64_t triggerAdCheckedTime = 0;
    TaskHandle interstitialWait;
    TaskHandle networkErrorWait;
    TaskHandle rateUsWait;
};

} // namespace game
