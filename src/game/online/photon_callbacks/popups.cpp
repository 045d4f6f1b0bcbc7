// The component's popups: the waits, the reconnect questions and their attempts.
#include "game/online/photon_callbacks.h"

#include "engine/animation/tween.h"
#include "engine/ui/label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/facets/online_turns.h"
#include "game/match/facets/quit_popups.h"
#include "game/online/multiplyer_handling.h"

namespace game {

namespace {

// Seconds that the opponent-wait popup takes to slide in or out.
constexpr float slideSeconds = 1;

// Does nothing when no chat handler exists, so the popups can call it in any match.
void closeChat() {
    if (auto* chat = ChatUiHandler::Instance())
        chat->closeUIWithoutSave();
}

} // namespace

void PhotonCallbacks::EnablePleaseWait() {
    // The running slide is killed before the popup is switched on. A hide still under way ends by
    // switching the popup off, and it would otherwise do that to the popup just shown.
    tween::kill(*waitingForOpponenetPopup, true);
    waitingForOpponenetPopup->setActive(true);
    tween::moveAnchored(*waitingForOpponenetPopup, pleaseWaitPosition->anchoredPosition(), slideSeconds);
}

// Forced, the popup is gone at once. Otherwise it slides back to its resting place and is switched
// off on arrival, so the slide stays visible to its end.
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
    // A quit popup left open over a paused match is answered with "keep playing" first, so that it
    // doesn't stay up together with the reconnect question.
    if (MatchQuitPopups::instance->isGamePause && MatchQuitPopups::instance->quitPopup().isActive())
        MatchQuitPopups::instance->Button_KeepPlaying();
    HidePleaseWaitPopup();
    // This flag is static and shared with the quit popups. Showing the question raises it, and
    // both HideReconnectPopup and disbaleRetryAndPleaseWait lower it again.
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

// Takes down the popups at once, without a slide. The isDisconnectPopup flag keeps its value here.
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
    // With 3 attempts allowed, a counter of 2 still offers Retry, while a counter of 3 turns the
    // button into Ok. The line beside it shows the same counter out of the same limit.
    button.setText(reconnectCounter < allowed ? StringConstants::Retry : StringConstants::Ok);
    line.setText(captionedText(StringConstants::Attempts, rankOutOf(reconnectCounter, allowed)));
}

void PhotonCallbacks::showOlderLayersReconnectPanel() {
    closeChat();
    // The wait gives way to the question, so the two panels don't lie over each other.
    pleaseWaitPanel->setActive(false);
    reconnectPanel->setActive(true);
    // In two against two the others play on, so rejoins are not counted.
    connectNoText->setActive(!MatchOnlineTurns::is4x4Mode());
    // Needed even when the line is hidden, because the same call also captions the button.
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

} // namespace game
