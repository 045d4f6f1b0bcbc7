/*
 * Ends a match once and carries the result to the room, the sounds, the banner and the game-over
 * panel. Endings go through userWonTheGame or userLostTheGame, which return at once if
 * isWinLoseOccured is set and otherwise call endPlay, which sets it. A result can come from a
 * named message, a player who leaves or the record in the room, and several of these may arrive
 * for one match, so the flag makes the first one count. syncWinLostWithServer works over repeated
 * calls: it adopts the room's record, or restores it when it is gone.
 */
#include "engine/animation/particle_system.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/core/audio_manager.h"
#include "game/core/debug.h"
#include "game/core/event_constants.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/match/event_board.h"
#include "game/match/ftue_manager.h"
#include "game/match/game_manager.h"
#include "game/match/in_game_message_handler.h"
#include "game/match/match_analytics.h"
#include "game/match/match_set_up.h"
#include "game/match/particle_system_player.h"
#include "game/match/profile_ui_handler.h"
#include "game/match/room_popups.h"
#include "game/match/rules/seats.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/room_actors.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"

namespace game {
namespace {

void writeResultToRoom() {
    // Reads the flag that endPlay has just set. The room is told a winning seat rather than "won"
    // or "lost", so a device that lost names an opponent's seat.
    const bool won = MatchKind::didYouWonTheGame;
    RoomActors::updateGameWinLostOnServer(won ? match::ownSeat() : MatchSeats::current().getAnyOpponenet());
}

void congratulateLearner() {
    reportTutorialEvent(TutorialEvent::Won);
    FTUEManager::instance->coffetiParticleFTUE->play();
    AudioManager::_obj->Play_FTUECheer();
    FTUEManager::instance->Open_CongratulationPanel();
}

} // namespace

void GameManager::endMatchWith(MatchOutcome outcome) {
    // Any other outcome, NO_ONE_WON among them, is ignored and the match goes on.
    if (outcome == MatchOutcome::MY_TEAM_WON)
        userWonTheGame(false);
    else if (outcome == MatchOutcome::OPPONENET_TEAM_WON)
        userLostTheGame(true);
}

void GameManager::userWonTheGame(bool wonByOppLeft) {
    constexpr float challengePause = 1;
    if (isWinLoseOccured)
        return;
    ProfileUIhandler::Instance()->close();
    endPlay(true);
    // The tutorial leaves here, after endPlay but before clearScreenForResult, so it gets neither
    // the result banner nor the game-over panel.
    if (match::isTutorial()) {
        congratulateLearner();
        return;
    }

    clearScreenForResult();
    if (match::isChallenge()) {
        scoreChallanges->color = Color::green;
        startTask(ChallengeGameOverRutine, OpenChallengeGameOver(true, challengePause, false));
        return;
    }
    particleSystemPlayer->playPaticles(true);
    AudioManager::_obj->Play_YouWin();
    AudioManager::_obj->Play_YouWinClap();
    showResultBanner(true);
    if (wonByOppLeft)
        InGameMessageHandler::insatnce->enableOppLeftObject(true);
    startTask(OpenGameOverPanel(true));
}

void GameManager::userLostTheGame(bool openRevivePanel) {
    constexpr float challengePause = 2;
    if (isWinLoseOccured)
        return;
    VivoxVoiceManager::isRematchOver = false;
    endPlay(false);

    clearScreenForResult();
    if (match::isChallenge()) {
        // Only this path uses openRevivePanel; outside a challenge the argument has no effect.
        startTask(ChallengeGameOverRutine, OpenChallengeGameOver(false, challengePause, openRevivePanel));
        return;
    }
    PlayLooseSound();
    showResultBanner(false);
    startTask(OpenGameOverPanel(false));
}

/// Stops whatever still runs, sets the result and tells everybody who keeps count.
void GameManager::endPlay(bool won) {
    if (canUseNewMultiplayerSystem())
        diableNewMultiplayerPopups();
    match::reportEnd(won);
    if (match::isEventChallenge() || match::isRotatingBoard())
        showResultScreenAds();

    CustomPhysicsManager::inst->pauseSounds(true);
    stopTimer();
    startStrikerDance();
    if (match::isOnline()) {
        RoomPopups::popups->disableGameOverTimerFourPlayer();
        RoomPopups::popups->disbaleRetryAndPleaseWait();
    }
    InGameMessageHandler::insatnce->disableMsg();

    // This must come before writeResultToRoom, which reads it: a value left over from an earlier
    // match could name the wrong winner.
    MatchKind::didYouWonTheGame = won;
    writeResultToRoom();
    // From here on a second ending is turned away, and syncWinLostWithServer changes from adopting
    // the room's record to keeping it there.
    isWinLoseOccured = true;

    if (EventConstants::IS_EVENT_MODE_ON)
        EventBoard::board->matchEnded(won);
    MatchSeats::current().maskingSortingOrder = MatchSeats::firstMaskingSortingOrder;
    botsHelper1->gameOver(won);
}

void GameManager::startStrikerDance() {
    if (strikerObject)
        changeStrikerPosition->hideYellowShift(true);
}

void GameManager::clearScreenForResult() {
    showMatchButtons(false);
    quitPopUpPanel->setActive(false);
    match::setActive(offlineQuitMenu, false);
}

void GameManager::showMatchButtons(bool shown) {
    for (const Ref<Node>& button : bottomPanel)
        button->setActive(shown);
}

void GameManager::diableNewMultiplayerPopups() {
    stopTimer();
    stopSettling();
    multiplyer->StopAllCustomCoroutines();
    // OnBackPressed refuses to open the quit dialog while this flag is set, so it has to go
    // together with the popups.
    isDisconnectPopup = false;

    RoomPopups::popups->hideCutOffPopups();
}

// --- Results that come from the room ---

void GameManager::declearTimeRelatedWinAndLost() {
    if (isWinLoseOccured)
        return;
    const bool stayed = match::me().isConnectedNewMultiplyer;
    endMatchWith(stayed ? MatchOutcome::MY_TEAM_WON : MatchOutcome::OPPONENET_TEAM_WON);
    // The message tells the receivers their own result, so it is the reverse of the local one: a
    // device that stayed connected wins here and sends "lost".
    multiplyer->SendReliableData(stayed ? "lost" : "won", {}, Receivers::Others);
}

/// The first device that knows the result writes it into the room; the others adopt it once their board is at rest.
void GameManager::syncWinLostWithServer() {
    constexpr float rewriteInterval = 1;
    if (!match::isOnline())
        return;
    const MatchOutcome recorded = RoomActors::current().getGameWinLostOnServer();

    if (!isWinLoseOccured) {
        // If the striker is missing or the board is still busy, nothing is adopted and a later
        // call tries again.
        if (recorded != MatchOutcome::NO_ONE_WON && strikerRigidBody &&
            (isReadyToShootStriker || !hasNotStoppedYet())) {
            Debug::Log("The room holds the result {}", recorded);
            endMatchWith(recorded);
        }
        return;
    }

    // A rematch wipes the record on purpose.
    if (recorded != MatchOutcome::NO_ONE_WON || isRematchStarting)
        return;
    const float now = frameTime().now;
    // The first call that finds the record missing only notes the time. If that was at 10.0, a
    // call at 10.9 does nothing, while one at 11.1 writes again and restarts the interval.
    if (!lastHoldingTime) {
        lastHoldingTime = now;
    } else if (now - *lastHoldingTime > rewriteInterval) {
        writeResultToRoom();
        lastHoldingTime = now;
    }
}

void GameManager::userLeftTheGame(Sender sender, int userId) {
    // With four seats the match goes on without the player.
    if (is4x4Mode() || !speaksFor(sender, userId))
        return;
    // The id names the player who left, so a first-team id means a loss here, and any other id a
    // win with the opponent-left notice.
    if (isFirstTeamUserId(userId))
        userLostTheGame(true);
    else
        userWonTheGame(true);
}

} // namespace game
