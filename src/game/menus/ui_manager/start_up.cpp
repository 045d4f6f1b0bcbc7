#include "game/menus/ui_manager.h"

#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/backend/replies/account_chain.h"
#include "game/core/economy_rates.h"
#include "game/core/event_constants.h"
#include "game/core/friend_invitation.h"
#include "game/core/loading_manager.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/preference_keys.h"
#include "game/core/screen_hand_over.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/items/aim_booster_state.h"
#include "game/items/booster_handler.h"
#include "game/items/striker_store_data.h"
#include "game/menus/blocked_ui_popup.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/online/photon_launcher.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/reward_manager.h"
#include "game/social/enums_and_variables.h"
#include "game/social/social_network_handler.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace game {

using namespace menu_access;

using enum GameState;

namespace {

constexpr std::int64_t interstitialWaitMilliseconds = 6000;
constexpr int freePuck = 2;
constexpr int matchesThatEndItemHelp = 2;
constexpr int matchesBeforeRateUs = 5;

void restoreBoosterWindow() {
    AimBoosterState::booster_limit_Time = storedTime(booster_keys::windowLength);
    AimBoosterState::AIM_BOOSTER_START_TIME = storedTime(booster_keys::windowStart);
    if (preferences().hasKey(booster_keys::windowStart))
        UIManager::getTimeDifference();
}

void payOwedLevelUpGems() {
    if (preferences().getInt(menu_keys::levelUpGemsOwed) != 1)
        return;
    economy().AddDiamonds(EconomyRates::levelUpGemReward);
    storeNumber(menu_keys::levelUpGemsOwed, 0);
}

bool isItemHelpDue() {
    return isTutorialDone() && !SaveLoad::savedGames.itemHelpShown &&
           StrikerStoreData::instance->puck(freePuck).isLockPuck &&
           AnalyticsData::totalMatches < matchesThatEndItemHelp;
}

bool isRateUsDue() {
    return preferences().getInt(preference_keys::matchesSinceRateUs) > matchesBeforeRateUs &&
           !preferences().hasKey(menu_keys::rateUsShown);
}

/// The social account of a registered player, whose id the start attaches to his profile; none for anybody else.
const SocialAccount* socialAccount() {
    if (!player().isUserPresent())
        return nullptr;
    if (player().loginType == PlayerProfileManager::facebookLogin && !player().playerFb_Id.empty())
        return &facebookAccount;
    if (player().loginType == PlayerProfileManager::googleLogin && !player().playerGoogle_Id.empty())
        return &googleAccount;
    return nullptr;
}

} // namespace

void UIManager::CustomStart(bool deactivateLoadingScreen) {
    if (!preferences().hasKey(preference_keys::vibrationOn))
        preferences().setInt(preference_keys::vibrationOn, 1);
    restoreBoosterWindow();
    ZyndarAds::resetShopVideoTimes();
    HandleMadeINdiaBUtton();
    setShown(widgets->newChallangeSymbol, preferences().getInt(menu_keys::challengesSeen) != 1);

    if (preferences().getInt(menu_keys::hasLoggedIn) != 1) {
        goTo(FirstLanguagePanel);
        hideLoadingOverlay();
    } else {
        if (SaveLoad::savedGames.isBlocked) {
            DeActiveLoadingPanelAndData(false, true);
            BlockedUiPopup::setData(player().playerFb_Id, player().playerImageValue, player().playerUrl,
                                    std::to_string(player().playerUser_Id));
            userBlockedPopup->setActive(true);
        }
        if (std::exchange(ScreenHandOver::current().isFirstTimeCome, false))
            enterFirstTime(deactivateLoadingScreen);
        else
            enterAgain();
    }
    payOwedLevelUpGems();
    returnFromChallenge();
}

/// The first entry of this run, or the first after a social login.
void UIManager::fillBlockedNotice(std::string facebookId, int pictureValue, std::string pictureUrl,
                                  std::string userId) {
    BlockedUiPopup::setData(std::move(facebookId), pictureValue, std::move(pictureUrl), std::move(userId));
}

void UIManager::enterFirstTime(bool deactivateLoadingScreen) {
    showLoadingOverlay();
    const SocialAccount* social = socialAccount();
    if (!social) {
        queueRequest(HTTP_STATE::WELCOME_API);
        // A login from the editor of a profile not yet registered: the editor stays, with the login's name and
        // picture, so that its Confirm keeps them.
        if (isUp(widgets->EditprofilePopUP))
            AssignProfileData();
    } else if (platform::device().isNetworkReachable()) {
        handleProfileAsPopup(false);
        handleEditProfileAsPopup(false);
        welcomeAfterSocialId(*social);
    } else {
        // It fails as a guest's does, and the start goes on as his.
        queueRequest(HTTP_STATE::WELCOME_API);
    }
    // A profile that the player adopted and that has not come yet is waited for: nothing of a new player's first run
    // shows before the welcome brings it or says that it could not.
    if (isAdoptionOwed())
        holdMenuLoading();
    else if (deactivateLoadingScreen)
        DeActiveLoadingPanelAndData(false, true);

    const bool isNewGuest = player().loginType == PlayerProfileManager::guestLogin && !isTutorialDone() &&
                            preferences().getInt(menu_keys::editorOffered) == 0;
    if (isNewGuest) {
        ScreenHandOver::EDIT_PROFILE_OPEN = true;
        Button_EditProfileEdit();
        storeNumber(menu_keys::editorOffered, 1);
    }
}

void UIManager::enterAgain() {
    if (std::exchange(ScreenHandOver::current().isBackGamePlay, false)) {
        ScreenHandOver::current().tryToOpenDailyRewards = true;
        DirectMoveOnBackKey();
    } else if (EventConstants::IS_EVENT_MODE_ON) {
        setEventMode(true);
    } else {
        goTo(mainMenuPanel);
    }
    hideLoadingOverlay();
    showFirstDuePrompt();
    // A reward that arrived while the menu was being replaced, such as after a restored profile, is offered here.
    handleAppInviteRewards();
}

void UIManager::showFirstDuePrompt() {
    if (!isTutorialDone()) {
        audio().Play_PopupClose();
        Active_FTUEPanel(FTUE_WELCOME);
    } else if (std::exchange(ScreenHandOver::current().isLoginFacebookFromWinScreen, false)) {
        if (requireNetwork())
            FacebookLogin(true);
    } else if (isItemHelpDue()) {
        startItemHelp();
    } else if (LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard && player().isLeagueSystemActive) {
        queueRequest(HTTP_STATE::GET_LEAGUE_LEADERBOARD);
    } else if (isRateUsDue()) {
        startTask(rateUsWait, offerRateUs());
    } else {
        RewardManager::getTime();
        SecondTimeRewardShow();
    }
}

Task UIManager::offerRateUs() {
    // What opens along with the menu, such as the chest of a won level on the map, is up after a frame.
    co_await nextFrame();
    co_await until([this] { return !isRewardShowing(); });
    if (!isRateUsDue())
        co_return;
    storeNumber(menu_keys::rateUsShown, 1);
    ActiveRateUsPopup(true);
}

bool UIManager::isRewardShowing() const {
    const bool chestIsOpen = TimerChallengeRewardUI::Instance && TimerChallengeRewardUI::Instance->isActive();
    return chestIsOpen || currentState == DailyRewardPanel || currentState == FreeCoinPanel || isUp(giftPopup) ||
           isUp(widgets->invitePopup) || isUp(widgets->newPositionPopUP);
}

void UIManager::startItemHelp() {
    showingHelpForItems = true;
    Active_FTUEPanel(FTUE_OPEN_ITEMS);
}

void UIManager::returnFromChallenge() {
    if (MatchKind::current().getPlayType() != PlayType::CHALLANGES_TYPE)
        return;
    if (std::exchange(ScreenHandOver::current().isChallengeNextLevel, false) ||
        std::exchange(ScreenHandOver::current().isChallengeHomeClick, false)) {
        hideLoadingOverlay();
        showChallengeList();
    }
}

void UIManager::DeActiveLoadingPanelAndData(bool isError, bool handlemainMenu) {
    if (currentState == challengePanel || currentState == challengeLevelDetailPanel) {
        // The player stays among the challenges; only a level that is being loaded keeps the overlay.
        if (!LoadingManager::instance->isLoadingScene())
            hideLoadingOverlay();
        return;
    }
    if (isError) {
        interstitialWait.stop(); // Its end would open the main menu over the error.
        hideLoadingOverlay();
        // The tutorial's overlays lie above every screen, and point at what the notice replaces; the menu that its
        // Retry loads shows the one that is still due.
        Disable_FTUEPanel();
        Open_CannotConnectPanel();
        return;
    }

    const bool isHome =
        currentState == mainMenuPanel || currentState == DailyRewardPanel || currentState == FreeCoinPanel;
    // A reply that comes long after the loading is over must not pull the player out of what he is doing.
    if (isHome || !handlemainMenu || !LoadingManager::instance->isShowing())
        hideLoadingOverlay();
    else if (!interstitialWait.isRunning())
        startTask(interstitialWait, startAdsLocadingTimer());
    if (!handlemainMenu)
        return;

    // A guest's tutorial waits for the profile editor that is offered first; a social login is offered none.
    const bool isEditorBehind =
        preferences().getInt(menu_keys::editorOffered) == 1 || player().loginType != PlayerProfileManager::guestLogin;
    if (isEditorBehind && !isTutorialDone()) {
        audio().Play_PopupClose();
        Active_FTUEPanel(FTUE_WELCOME);
    } else if (isItemHelpDue() && currentState == mainMenuPanel) {
        startItemHelp();
    }
}

/// Gives an interstitial that is on its way some time to load, then opens the main menu. Without one, as when the
/// networks have nothing or the launch delay holds ads back, the menu opens at once.
Task UIManager::startAdsLocadingTimer() {
    const std::int64_t start = platform::clock().utcMilliseconds();
    co_await until([start] {
        return std::abs(platform::clock().utcMilliseconds() - start) >= interstitialWaitMilliseconds ||
               !isTutorialDone() || !platform::device().isNetworkReachable() ||
               ZyndarAds::Instance->isAdAvailable(AdUnitType::Interstitial) ||
               !ZyndarAds::Instance->isAdOnItsWay(AdUnitType::Interstitial);
    });
    hideLoadingOverlay();
    EnumsAndVariables::isMenuLoaded = true;
    SocialNetworkHandler::Instance->openPlayerOnlinePopUps();
    goTo(mainMenuPanel);
    if (isItemHelpDue())
        startItemHelp();
    // The day's reward may have been counted while the menu was loading, when it could not open.
    else if (RewardManager::SERVER_TIME_READY)
        FirstTimeRewardShow();
}

void UIManager::DirectMoveOnBackKey() {
    // An event's match goes back to the event, whatever board and seats it borrowed.
    if (EventConstants::IS_EVENT_MODE_ON) {
        setEventMode(true);
        return;
    }
    const MatchMode mode = MatchKind::current().gameMode;
    gamePlayerMode = mode == MatchMode::FOUR_PLAYER_WITH_AI || mode == MatchMode::FOUR_PLAYER_WITH_ONLINE ? 1 : 0;
    if (isAgainstComputer(mode))
        selectedGameMode = GameMode::playWithComputer;
    else if (isOnSameDevice(mode))
        selectedGameMode = GameMode::playWithFriends;
    else if (mode == MatchMode::TWO_PLAYER_WITH_ONLINE || mode == MatchMode::FOUR_PLAYER_WITH_ONLINE)
        selectedGameMode = MatchKind::current().isPlayWithFriendMode ? GameMode::playWithFriends : GameMode::playOnline;
    game = int(MatchKind::current().getPlayType());

    if (selectedGameMode == GameMode::playWithFriends)
        Button_PlayWithFriend();
    else
        openVenueChoice();
}

void UIManager::openGamePlayThroughPush() {
    gamePlayerMode = 0;
    MatchSeats::current().setGameMode(MatchMode::TWO_PLAYER_WITH_ONLINE);
    PhotonLauncher::setGameModePhoton(MatchMode::TWO_PLAYER_WITH_ONLINE);
    MatchChoices::current().setVsMode(0);
    isPushedSearch = true;
    game = int(FriendInvitation::MY_GameType);
    takeDown(widgets->SeasonPanel);

    isPushMatch = true;
    preveState = playWithFriendsPanel;
    selectedGameMode = GameMode::playWithFriends;
    Button_StartGamePlayWithFriends();
}

} // namespace game
