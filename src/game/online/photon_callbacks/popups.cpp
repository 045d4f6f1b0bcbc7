// The component's start, its popups, and the countdown while somebody is gone.
#include "game/online/photon_callbacks.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/facets/match_notices.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/match/facets/quit_popups.h"
#include "game/match/match_messages.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_launcher.h"
#include "game/online/photon_reconnect_manager.h"
#include "game/online/room_actors.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/pocket.h"

#include <fmt/format.h>

namespace game {

SCENE_COMPONENT(PhotonCallbacks);

namespace {

constexpr float slideSeconds = 1;

/// The board holds while a seat is gone, and the second arena has its own pockets.
[[maybe_unused]] const bool boardKnowsTheRoom = [] {
    CustomPhysicsManager::isWaitingForAbsentSeat = &PhotonCallbacks::isPauseGameIfUserGone;
    Pocket::onlineArena = [] { return PhotonLauncher::gameArena; };
    return true;
}();

void closeChat() {
    if (auto* chat = ChatUiHandler::Instance())
        chat->closeUIWithoutSave();
}

} // namespace

void PhotonCallbacks::describe(Fields& fields) {
    SCENE_FIELDS(reconnectManager, reconnectPanel, pleaseWaitPanel, connectNoText, retryText);
    SCENE_FIELDS(disconnectedNewMultiplayer, waitConnectingNewMultiplayer, connectNoText_newMultiplay,
                 retryText_newMultiplay);
    SCENE_FIELDS(waitingForOpponenetPopup, pleaseWaitPosition, pleaseWaitTopPosition);
    SCENE_HANDLER(reconnectTryAgain);
    SCENE_HANDLER(home);
}

void PhotonCallbacks::onCreate() {
    instance = this;
    popups = this;
    if (!MatchKind::isOnlineGame)
        return;
    platform::rooms().setQueuePaused(true);

    RoomSignals& signals = roomSignals();
    signals.joinedRoom.connect(*this, &PhotonCallbacks::OnJoinedRoom);
    signals.joinFailed.connect(*this, &PhotonCallbacks::OnJoinRoomFailed);
    signals.leftRoom.connect(*this, &PhotonCallbacks::OnLeftRoom);
    signals.disconnected.connect(*this, [this](platform::DisconnectCause) { OnDisconnected(); });
    signals.playerEntered.connect(*this, &PhotonCallbacks::OnPlayerEnteredRoom);
    signals.playerLeft.connect(*this, &PhotonCallbacks::OnPlayerLeftRoom);
    if (MatchOnlineTurns::is4x4Mode()) {
        onRemoteCall(*this, "requestData", &PhotonCallbacks::requestData);
        signals.eventReceived.connect(*this, [this](const platform::RoomEvent& event) {
            shotSinceRequest = shotSinceRequest || event.code == MatchEventCodes::SEND_SYNC_VAR;
        });
    } else {
        onRemoteCall(*this, "twoPlayersGameSync", &PhotonCallbacks::twoPlayersGameSync);
        onRemoteCall(*this, "twoPlayersGameSyncRPC", &PhotonCallbacks::twoPlayersGameSyncRPC);
    }
}

void PhotonCallbacks::onStart() {
    waitingForOpponenetPopup->setAnchoredPosition(pleaseWaitTopPosition->anchoredPosition());
    // By the time this fires, every component of the match has started.
    callAfter(0, [] {
        platform::rooms().setQueuePaused(false);
        releaseMatchMessages();
    });
}

bool PhotonCallbacks::isPauseGameIfUserGone() {
    if (!MatchKind::isOnlineGame || !MatchStatus::instance)
        return false;
    const MatchStatus& match = *MatchStatus::instance;
    if (match.canUseNewMultiplayerSystem())
        return !MultiplyerHandling::isConnected(MatchSeats::current().userId);
    return !match.isOpponentConnected || match.isDisconnected;
}

void PhotonCallbacks::EnablePleaseWait() {
    tween::kill(*waitingForOpponenetPopup, true);
    waitingForOpponenetPopup->setActive(true);
    tween::moveAnchored(*waitingForOpponenetPopup, pleaseWaitPosition->anchoredPosition(), slideSeconds);
}

void PhotonCallbacks::DisablePleaseWait(bool fourceDisable) {
    Node& popup = *waitingForOpponenetPopup;
    tween::kill(popup, true);
    if (fourceDisable) {
        popup.setActive(false);
    } else {
        tween::moveAnchored(popup, pleaseWaitTopPosition->anchoredPosition(), slideSeconds).onComplete([&popup] {
            popup.setActive(false);
        });
    }
}

void PhotonCallbacks::ShowReconnectPopup() {
    if (MatchQuitPopups::instance->isGamePause && MatchQuitPopups::instance->quitPopup().isActive())
        MatchQuitPopups::instance->Button_KeepPlaying();
    HidePleaseWaitPopup();
    MatchQuitPopups::isDisconnectPopup = true;
    disconnectedNewMultiplayer->setActive(true);
}

void PhotonCallbacks::HideReconnectPopup() {
    MatchQuitPopups::isDisconnectPopup = false;
    disconnectedNewMultiplayer->setActive(false);
}

void PhotonCallbacks::ShowPleaseWaitPopup() {
    closeChat();
    waitConnectingNewMultiplayer->setActive(true);
}

void PhotonCallbacks::hideCutOffPopups() {
    DisablePleaseWait(true);
    disconnectedNewMultiplayer->setActive(false);
    waitConnectingNewMultiplayer->setActive(false);
}

void PhotonCallbacks::HidePleaseWaitPopup() {
    waitConnectingNewMultiplayer->setActive(false);
}

void PhotonCallbacks::changeAttemptText() {
    showAttempts(*connectNoText_newMultiplay, *retryText_newMultiplay, MultiplyerHandling::RECONNECT_COUNT);
}

void PhotonCallbacks::showAttempts(Label& line, Label& button, int allowed) const {
    button.setText(reconnectCounter < allowed ? StringConstants::Retry : StringConstants::Ok);
    line.setText(captionedText(StringConstants::Attempts, rankOutOf(reconnectCounter, allowed)));
}

void PhotonCallbacks::showOlderLayersReconnectPanel() {
    closeChat();
    pleaseWaitPanel->setActive(false);
    reconnectPanel->setActive(true);
    // In two against two the others play on, so rejoins are not counted.
    connectNoText->setActive(!MatchOnlineTurns::is4x4Mode());
    showAttempts(*connectNoText, *retryText, olderLayerRejoins);
}

void PhotonCallbacks::showOlderLayersPleaseWait() {
    closeChat();
    pleaseWaitPanel->setActive(true);
}

void PhotonCallbacks::disbaleRetryAndPleaseWait() {
    reconnectPanel->setActive(false);
    pleaseWaitPanel->setActive(false);
    // Leaving from that question would count a won match as lost.
    MatchQuitPopups::instance->confirmLeavingPopup().setActive(false);
    MatchQuitPopups::isDisconnectPopup = false;
}

void PhotonCallbacks::home() {
    MatchQuitPopups::instance->Button_ConnectAfterComfirm();
}

void PhotonCallbacks::startGameOverTimer(int time) {
    restartTask(gameLostTime, startUserGoneTimer(false, time));
}

void PhotonCallbacks::disableGameOverTimerFourPlayer() {
    gameLostTime.stopAndClear();
    MatchNotices::instance->enableBottomTextMsg("");
}

Task PhotonCallbacks::startUserGoneTimer(bool win, int time) {
    MatchStatus& match = *MatchStatus::instance;
    MatchNotices& notices = *MatchNotices::instance;
    MatchResult& result = *MatchResult::instance;
    if (match.isWinLoseOccured)
        co_return;
    for (int counter = time; counter > 0; --counter) {
        notices.enableBottomTextMsg(std::to_string(counter));
        co_await seconds(1);
    }
    notices.enableBottomTextMsg("0");
    match.isOpponentConnected = true;
    pleaseWaitPanel->setActive(false);
    RoomActors::updateGameWinLostOnServer(win ? MatchSeats::current().userId : MatchSeats::current().getAnyOpponenet());
    if (win)
        result.userWonTheGame(false);
    else
        result.userLostTheGame(true);
}

} // namespace game
