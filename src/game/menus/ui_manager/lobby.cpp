/*
 * Takes the player from the choice of an arena to the search for opponents, and back out again. A
 * chosen arena's stakes go into MatchStakes, the fee is checked against the player's coins, and
 * the match-making screen then opens, fills its title and sets off the join or the offline load.
 * The values selectedGameMode, gamePlayerMode and game must already be set when these screens
 * fill, since the titles, the match mode and the way forward or back follow from them.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/toggle.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/arenas.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/screen_hand_over.h"
#include "game/events/event_handler.h"
#include "game/match/match_stakes.h"
#include "game/menus/lobby_data.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/online/photon_launcher.h"
#include "game/online/vivox_voice_manager.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/season_handler.h"
#include "game/progression/tasks/task_designer.h"

namespace game {

using namespace menu_access;

namespace {

constexpr const char* lobbyBoardHintSeen = "xmas_board_lobby";

// All four conditions must hold. The hint counts as seen once its key exists in the preferences,
// whatever number is stored under it, so the one write in ToggleUseLobbyBoardPanel is enough to
// end it.
bool isLobbyBoardHintDue() {
    return preferences().getInt("XMAS_BOARD") == 1 && !preferences().hasKey(lobbyBoardHintSeen) &&
           MatchKind::useLobbyBoard && SeasonHandler::IsSeasonEnable;
}

// Clears what an earlier match left in static and shared state, so that its counts and rematch
// flags do not run on into the next one. DataHandler and TaskDesigner may have no instance yet;
// only the steps that need one are then passed over.
void forgetLastOnlineMatch() {
    VivoxVoiceManager::isRematchOver = false;
    VivoxVoiceManager::same_Match_Continue = false;
    DataHandler::ResetBools();
    if (DataHandler::Instance)
        DataHandler::Instance->achievementdata.ResetCount();
    if (TaskDesigner* tasks = TaskDesigner::Instance.get()) {
        tasks->ResetPucksPocketedInSingleShot();
        tasks->ResetPucksPocketedInSingleTurn();
        tasks->SetFowl(false);
    }
}

} // namespace

void UIManager::AssignValueOfLobbySelectionPanel() {
    PhotonLauncher::instance->connectToPhotonNew();
    widgets->fillTitle(widgets->lobbyTitle, selectedGameMode, gamePlayerMode, game);
    adoptPlayType();
    LobbyData::instance->AssignValueOfLobby();

    // Only 0 means one player a side; 1 gives the four-player mode. The seats and Photon receive
    // the same value, so that table and room agree on the number of players.
    const MatchMode mode = gamePlayerMode == 0 ? MatchMode::TWO_PLAYER_WITH_ONLINE : MatchMode::FOUR_PLAYER_WITH_ONLINE;
    MatchSeats::current().setGameMode(mode);
    PhotonLauncher::setGameModePhoton(mode);
    if (isLobbyBoardHintDue())
        Active_FTUEPanel(FTUE_LOBBY_BOARD);
}

void UIManager::ToggleUseLobbyBoardPanel() {
    audio().Play_CheckBox();
    // Stores the opposite of the flag as it stands: with useLobbyBoard true, 0 is written. The
    // store comes before updateUseLobbyBoard, which is handed no value of its own.
    storeNumber(menu_keys::useLobbyBoard, MatchKind::useLobbyBoard ? 0 : 1);
    storeNumber(lobbyBoardHintSeen, 1);
    LobbyData::instance->updateUseLobbyBoard();
    takeDown(ftueObject.at(FTUE_LOBBY_BOARD));
}

void UIManager::ChangeCameraMovementModeSelection() {
    audio().Play_CheckBox();
}

// An outdated version stops the choice before any stakes are written. A player short of coins is
// stopped only afterwards, so the arena and its stakes stay selected although no match is sought.
void UIManager::Button_SelectLobby(int lobbyNo) {
    audio().Play_ButtonClick();
    forgetLastOnlineMatch();
    if (!passesVersionGate())
        return;

    const Arenas::LobbyInfo& arena = Arenas::current().arena(lobbyNo);
    PhotonLauncher::gameArena = lobbyNo;
    // affordsEntryFee takes no argument and reads the fee from MatchStakes, so the stakes must be
    // written before it is asked.
    MatchStakes::current().selectedEntryFees = arena.entryFees;
    MatchStakes::current().selectedPrizeValue = arena.prizeValue;
    MatchStakes::current().selectedWinXps = arena.winXPs;
    MatchStakes::current().selectedLoseXps = arena.loseXPs;
    if (!affordsEntryFee())
        return;

    openMatchMaking();
    CustomAnalytics::GameMatchMakingClicked(lobbyNo, gamePlayerMode, game, arena.entryFees, economy().MasterXpLevel,
                                            economy().masterCoins(), economy().masterDiamonds());
}

/// Charges nothing. A player who is short of coins is shown the shop.
bool UIManager::affordsEntryFee() {
    if (economy().CheckReduceCoins(MatchStakes::current().selectedEntryFees))
        return true;
    handleShopPopup(true);
    Show_Insufficeient_Coin_Toast();
    PhotonLauncher::instance->DisconnectPhotonNew();
    return false;
}

void UIManager::HomeFromLobby() {
    VivoxVoiceManager::same_Match_Continue = false;
    audio().Play_ButtonClick();
    goTo(GameState::mainMenuPanel);
    PhotonLauncher::instance->DisconnectPhotonNew();
}

void UIManager::openMatchMaking() {
    goTo(GameState::matchMakingPanel);
    // The switch's state is taken over here, as match-making opens, and before
    // AssignMatchMakingValue sets off the join.
    MatchChoices::current().setIsCameraMovement(onlineGamecameraMovement->isOn());
    AssignMatchMakingValue();
}

void UIManager::AssignMatchMakingValue() {
    widgets->fillTitle(widgets->matchMakingTitle, selectedGameMode, gamePlayerMode, game);
    // With gamePlayerMode 1, entry 0 is hidden and entry 1 is shown.
    for (int sides = 0; sides < std::ssize(widgets->modeViewObject); ++sides)
        setShown(widgets->modeViewObject[sides], sides == gamePlayerMode);
    audio().Play_SearchingPlayer();
    GameGoAhead();
}

void UIManager::GameGoAhead() {
    if (selectedGameMode == GameMode::playWithComputer)
        loadOfflineMatch();
    else if (selectedGameMode != GameMode::playWithFriends || !isJoinRoom) // A join by code has a task of its own.
        PhotonLauncher::instance->callJoinRoomNew();
}

// Undoes a search according to how it was begun. Online and friend matches leave their Photon room
// first, while an offline one has none to leave. For challenges only the search sound is stopped.
void UIManager::bringBackLobbyScreen() {
    audio().Stop_SearchingPlayer();
    switch (selectedGameMode) {
    case GameMode::playWithComputer: goTo(GameState::offlineBoardSelectionPanel); break;
    case GameMode::playOnline:
        PhotonLauncher::instance->LeaveRoomNew();
        // An event match goes back to the event's canvas and not to the lobby. Event mode must
        // still be on when this is asked, so it is switched off last.
        if (isOnlineEvent()) {
            audio().Play_DiwaliMusic();
            EventHandler::Instance->ShowCanvas();
            setEventMode(false);
        } else {
            goTo(GameState::lobbySelectionPanel);
            widgets->fillTitle(widgets->lobbyTitle, selectedGameMode, gamePlayerMode, game);
            adoptPlayType();
        }
        break;
    case GameMode::playWithFriends:
        PhotonLauncher::instance->LeaveRoomNew();
        returnToFriends();
        break;
    case GameMode::challenges: break;
    }
}

/// The back key on the screens that set up a match: each goes back the way that led to it.
void UIManager::backFromMatchSetUp() {
    using enum GameState;
    if (currentState == lobbySelectionPanel) {
        Button_PlayOnline();
        if (currentState == lobbySelectionPanel) // An outdated version is refused there, and must still get out.
            goTo(mainMenuPanel);
        // The connection was opened when the lobby was filled, so it is closed on both ways out,
        // to the mode selection and to the main menu.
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
    // Reading the flag also clears it, so one request shows the reward once. The way out of the
    // lobby returns earlier and leaves the flag standing.
    if (std::exchange(ScreenHandOver::current().tryToOpenDailyRewards, false))
        SecondTimeRewardShow();
}

} // namespace game
