// The launcher's life, its connection, and the ways out of a room.
#include "game/online/photon_launcher.h"

#include "engine/scene/fields.h"
#include "game/ai/carrom_ai.h"
#include "game/core/friend_invitation.h"
#include "game/core/loading_manager.h"
#include "game/core/match_seats.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/scene_names.h"
#include "game/core/server_settings.h"
#include "game/online/bots_helper.h"
#include "game/online/room_actors.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/challenge_shot.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/shot_camera.h"

namespace game {

using platform::LinkState;
using platform::rooms;

SCENE_COMPONENT(PhotonLauncher);

namespace {

constexpr const char* gameVersion = "1";
// Search timeout of 3 seconds, set again by connectToPhotonNew because enterMatch may have raised
// it to 10 seconds for the last match.
constexpr int matchmakingTimeoutMs = 3000;

// On these two screens a pause gives up the search, and a lost connection is taken up again at
// once.
bool isSearchScreen(GameState screen) {
    return screen == GameState::lobbySelectionPanel || screen == GameState::matchMakingPanel;
}

} // namespace

void PhotonLauncher::onCreate() {
    instance = this;
    // A room from before this menu belongs to nobody, and would block the next search.
    if (rooms().inRoom())
        DisconnectStatic();

    // Reaching the master joins the lobby, joining it empties the room list, and the list updates
    // fill it again. awaitLobby waits for the states this chain passes through.
    RoomSignals& signals = roomSignals();
    signals.connectedToMaster.connect(*this, [] { rooms().joinLobby(); });
    signals.joinedLobby.connect(*this, [this] { roomInfoList.clear(); });
    signals.roomListUpdated.connect(*this, &PhotonLauncher::OnRoomListUpdate);
    signals.joinFailed.connect(*this, &PhotonLauncher::OnJoinRoomFailed);
    signals.leftRoom.connect(*this, &PhotonLauncher::OnLeftRoom);
    // The cause is dropped because OnDisconnected treats all losses alike.
    signals.disconnected.connect(*this, [this](platform::DisconnectCause) { OnDisconnected(); });
    signals.playerEntered.connect(*this, &PhotonLauncher::OnPlayerEnteredRoom);
    signals.playerLeft.connect(*this, &PhotonLauncher::OnPlayerLeftRoom);
    signals.callReceived.connect(*this, &PhotonLauncher::strikerDataReceived);
    onRemoteCall(*this, "sendStrikerData", &PhotonLauncher::sendStrikerData);
}

void PhotonLauncher::onPause(bool paused) {
    if (!paused || !isSearchScreen(MenuNavigation::instance->currentState))
        return;
    // The hand-over stops first, so that a fee already taken is refunded. Clearing
    // nowGameConnected keeps OnDisconnected from treating this as a match that fell apart.
    gameStartEnumaratorStopped();
    nowGameConnected = false;
    DisconnectPhotonNew();
}

// A desktop window closes without a pause first.
void PhotonLauncher::onQuit() {
    gameStartEnumaratorStopped();
}

// Either state ends awaitLobby, so a join can be asked for while the lobby itself is still being
// entered.
bool PhotonLauncher::isAtLobby() {
    return rooms().state() == LinkState::InLobby || rooms().state() == LinkState::Connected;
}

bool PhotonLauncher::isPlayingWithFriends() {
    return MenuMatchChoice::instance->selectedGameMode == GameMode::playWithFriends;
}

// A push match is fixed to two online players and takes its type from the invitation; otherwise
// both values come from the menu. Must run before anything that reads gameModeNew or gameType for
// a new search.
void PhotonLauncher::setVariabels() {
    const MenuMatchChoice& menu = *MenuMatchChoice::instance;
    gameModeNew = menu.isPushMatch ? MatchMode::TWO_PLAYER_WITH_ONLINE : menu.getGameModeVar();
    gameType = menu.isPushMatch ? FriendInvitation::MY_GameType : static_cast<PlayType>(menu.game);
}

// This is shared state that outlives a match, so whatever the last match left has to go before the
// next one. The match scene reaches the same method through OnlineRoom::resetGameVars.
void PhotonLauncher::resetGameVars() {
    CarromAI::ranomizeRotation();
    CustomPhysicsManager::simulatedState = CustomPhysicsManager::WORKING_PLAY_STATE;
    CustomRigidbody::deltaTime = CustomRigidbody::FIXED_DELTA_TIME;
    ShotCamera::cameraMovementTargetPieceIndex = 0;
    ShotCamera::startCameraMovementStatus = false;
    ChallengeShot::CoinsReduced = 0;
    ChallengeShot::ConsderIsGotiInPocketForChallenge = false;
    ChallengeShot::isGotiInPocketForChallenge = 1;
    VivoxVoiceManager::Instance()->oppenetDeclineToSpeak = false;
}

// Forgets the voice answers, seats, cards and bots of the last room. It neither leaves a room nor
// stops a task, so callers see to that themselves.
void PhotonLauncher::resetVars() {
    VivoxVoiceManager& voice = *VivoxVoiceManager::Instance();
    voice.hasInvited = false;
    voice.oppoenetAllowToSpeak = false;
    voice.oppenetDeclineToSpeak = false;
    VivoxVoiceManager::same_Match_Continue = false;
    VivoxVoiceManager::opponent_Voice_version = VivoxVoiceManager::unknownVersion;

    RoomActors::current().actorMappingListClone.clear();
    RoomActors::current().actorMappingList.clear();
    RoomActors::current().onlineStrikerData.clear();
    strikerDataList.clear();
    BotsHelper::resetBots();
    nowGameConnected = false;
}

// Stops a pending disconnect before anything else, or it could cut the new link as soon as that
// settles. It leaves joinRoomPhoton and matchMakingCorr alone, because awaitLobby calls this from
// inside those tasks.
void PhotonLauncher::connectToPhotonNew() {
    connectToPhoton.stopAndClear();
    disconnectEnumarator.stopAndClear();
    if (rooms().state() == LinkState::InLobby)
        return;
    resetGameVars();
    rooms().setDisconnectTimeout(matchmakingTimeoutMs);
    RoomActors::current().usersLeft.clear();
    MatchSeats::current().resetRematchTurnCounter();
    resetVars();
    startTask(connectToPhoton, ConnectToPhoton());
}

// Waits at least 0.1 seconds, then looks again at that interval until the old link is down, and
// only then connects.
Task PhotonLauncher::ConnectToPhoton() {
    do
        co_await seconds(0.1f);
    while (rooms().state() != LinkState::Disconnected);

    // An offline mode leaves the mode held by MatchSeats as it was.
    if (isOnline(gameModeNew))
        MatchSeats::current().setGameMode(gameModeNew);
    roomInfoList.clear();
    rooms().connect(gameVersion);
    // Cleared a second time, because frames have passed since connectToPhotonNew did it.
    resetVars();
}

// Starts a connection only from Disconnected and otherwise just waits. The pause between attempts
// matters: each attempt restarts ConnectToPhoton, which needs 0.1 seconds before it connects, so
// attempts on successive frames would keep it from getting there.
Task PhotonLauncher::awaitLobby(float secondsBetweenAttempts) {
    while (!isAtLobby()) {
        if (rooms().state() == LinkState::Disconnected) {
            connectToPhotonNew();
            co_await seconds(secondsBetweenAttempts);
        }
        co_await nextFrame();
    }
}

// Restarting drops a join that still waits for the lobby, so two calls in a row lead to one
// search.
void PhotonLauncher::callJoinRoomNew() {
    restartTask(joinRoomPhoton, joinRoomPhotonNew());
}

Task PhotonLauncher::joinRoomPhotonNew() {
    co_await awaitLobby(0.5f);
    JoinNCreateRoomAndConnect();
}

// Ends the timed second look as well. corrMatchMaking must not use this way out, since it would
// stop itself; it calls LeaveRoomNewMatchmaking, which leaves matchMakingCorr running.
void PhotonLauncher::LeaveRoomNew() {
    matchMakingCorr.stop();
    LeaveRoomNewMatchmaking();
}

void PhotonLauncher::LeaveRoomNewMatchmaking() {
    joinRoomPhoton.stop();
    restartTask(leaveRoom, LeaveRoomNewImpl());
}

Task PhotonLauncher::LeaveRoomNewImpl() {
    strikerDataList.clear();
    RoomActors::current().usersLeft.clear();
    nowGameConnected = false;
    gameStartEnumaratorStopped();
    // A join under way has to finish first, or there would be no room yet to leave.
    co_await until([] { return rooms().state() != LinkState::Joining; });
    rooms().leaveRoom();
}

// The tasks that could connect, join or leave are stopped before the disconnect is queued, so none
// of them undoes it.
void PhotonLauncher::DisconnectPhotonNew() {
    for (const TaskHandle& task : {matchMakingCorr, connectToPhoton, joinRoomPhoton, leaveRoom})
        task.stop();
    restartTask(disconnectEnumarator, disconnect());
}

Task PhotonLauncher::disconnect() {
    // On a link that is already down this goes on waiting, until connectToPhotonNew stops it ahead
    // of the next connection.
    co_await until([] { return isAtLobby() || rooms().inRoom(); });
    DisconnectStatic();
    RoomActors::current().onlineStrikerData.clear();
    strikerDataList.clear();
}

// Static, so that the match can leave through OnlineRoom::leave. Voice channels are closed before
// the login ends, and the room link goes last. The argument is not read.
void PhotonLauncher::DisconnectStatic(bool) {
    if (ServerSettings::isVoiceOpen && VivoxVoiceManager::CheckSameVersion()) {
        VivoxVoiceManager::Instance()->DisconnectAllChannels();
        VivoxVoiceManager::Instance()->Logout();
    }
    rooms().disconnect();
}

// matchMakingCorr keeps running here, because corrMatchMaking leaves its room halfway and then
// searches again.
void PhotonLauncher::OnLeftRoom() {
    botInsertion.stop();
    strikerDataList.clear();
    RoomActors::current().onlineStrikerData.clear();
    gameStartEnumaratorStopped();
}

// A player joining by code gets the error popup and no new attempt. On the search screens and the
// network error panel the connection is started again.
void PhotonLauncher::OnDisconnected() {
    matchMakingCorr.stop();
    botInsertion.stop();
    roomInfoList.clear();

    MenuNavigation& menu = *MenuNavigation::instance;
    if (menu.currentState == GameState::JoinRoomPlayWithFriend) {
        errorOccuredWhileJoiningWithFriend();
    } else {
        // Comes before the screen checks, which read currentState afresh and so see the screen
        // this call leaves behind.
        if (nowGameConnected)
            MenuMatchChoice::instance->bringBackLobbyScreen();
        if (menu.currentState == GameState::lobbySelectionPanel)
            lobbyConnectionLost.emit();
        else if (menu.currentState == GameState::matchMakingPanel)
            menu.Active_NetworkErrorPopup();
        if (isSearchScreen(menu.currentState) || menu.currentState == GameState::NetworkErrorPanel)
            connectToPhotonNew();
    }
    nowGameConnected = false;

    // The exchange clears the flag, so a further disconnect does not run the loading screen again
    // for the same invitation.
    if (std::exchange(FriendInvitation::isPushMatchMaking, false)) {
        LoadingManager::instance->DeActiveLoadingScreen();
        LoadingManager::instance->ActiveLoadingScreeen(false, scenes::mainMenu, false, false);
    }
}

} // namespace game
