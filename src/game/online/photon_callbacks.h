#pragma once

#include "game/match/room_popups.h"
#include "game/online/resync_payloads.h"
#include "game/online/room_signals.h"

#include <span>
#include <vector>

namespace game {

class PhotonReconnectManager;

/// Decides what the match does when a player, or this device, leaves the room or comes back: wait, count down,
/// catch up, or end the match. The newer message layer's cases go on to PhotonReconnectManager.
class PhotonCallbacks : public RoomPopups {
public:
    /// Seconds that a player of a one-against-one match may stay away.
    static constexpr int reconnectTimer = 30;
    /// Rejoins allowed in a one-against-one match of the older layer.
    static constexpr int olderLayerRejoins = 3;

    static inline Instance<PhotonCallbacks> instance;

    /// While it holds, the board and the turn timer stand still.
    static bool isPauseGameIfUserGone();
    void OnApplicationPause(bool paused) override;
    /// The older layer's handling of a seat whose player is gone.
    void OnPlayerLeftRoomImpl(int seat) override;

    // --- Popups ---

    /// The note that slides in while the opponent keeps a turn's end waiting.
    void EnablePleaseWait() override;
    void DisablePleaseWait(bool fourceDisable) override;
    void ShowReconnectPopup();
    void HideReconnectPopup();
    void ShowPleaseWaitPopup();
    void HidePleaseWaitPopup() override;
    void changeAttemptText();
    void disbaleRetryAndPleaseWait() override;
    /// Stops the countdown.
    void disableGameOverTimerFourPlayer() override;
    void reconnectTryAgain() override;
    void hideCutOffPopups() override;
    void home();

    // --- Catching up ---

    /// At each turn's start: sends the board to the devices that were told to wait for it.
    void clearWaitingForTurnData(float timer) override;
    /// Applies a state reply.
    void dataReceived(std::span<const std::uint8_t> dataPassed) override;

    void describe(Fields& fields) override;

    // The older layer's popups, then the newer one's.
    Ref<Node> reconnectPanel;
    Ref<Node> pleaseWaitPanel;
    Ref<Node> disconnectedNewMultiplayer;
    Ref<Node> waitConnectingNewMultiplayer;

private:
    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override { OnApplicationPause(paused); }

    // popups.cpp, user_gone_timer.cpp
    void showAttempts(Label& line, Label& button, int allowed) const;
    void showOlderLayersReconnectPanel();
    void showOlderLayersPleaseWait();
    void startGameOverTimer(int time);
    Task startUserGoneTimer(bool win, int time);

    // other_players.cpp
    void OnPlayerLeftRoom(const platform::RoomPlayer& player);
    void OnPlayerEnteredRoom(const platform::RoomPlayer& player);
    static void seatLeftFourPlayerMatch(int seat);
    static Task serilizeNewMultiplayer();
    static void releaseDrag();

    // own_connection.cpp
    void OnLeftRoom();
    void OnDisconnected();
    void OnJoinRoomFailed(platform::JoinError error);
    void OnJoinedRoom();
    void rejoinedTwoPlayerMatch();
    void rejoinedFourPlayerMatch();
    void onJoinedRoomBackImpl();
    static void allGoneFinishTheGame();
    void leaveForPause();
    void standStill();

    // two_player_resync.cpp
    void twoPlayersGameSync();
    void twoPlayersGameSyncRPC(const std::vector<std::uint8_t>& data);
    Task twoPlayersGameSyncImpl(TwoPlayerSyncPayload theirs);

    // four_player_resync.cpp
    void requestData(Sender sender, std::uint8_t requestingUserId, int turnSyncCounter, bool isReadyToShootStriker);
    void answerReceived(const StateReplyPayload& reply);
    void adoptState(const StateReplyPayload& reply);

    Ref<PhotonReconnectManager> reconnectManager;
    Ref<Label> connectNoText;
    Ref<Label> connectNoText_newMultiplay;
    Ref<Label> retryText;
    Ref<Label> retryText_newMultiplay;
    Ref<Node> waitingForOpponenetPopup;
    Ref<Node> pleaseWaitPosition;
    Ref<Node> pleaseWaitTopPosition;

    TaskHandle gameLostTime;
    TaskHandle catchingUp;
    bool shotSinceRequest = false;   ///< somebody has shot since this device asked for the state
    int reconnectCounter = 0;        ///< this device's rejoins
    bool isProperlyConnected = true; ///< in the room and in step
};

} // namespace game
