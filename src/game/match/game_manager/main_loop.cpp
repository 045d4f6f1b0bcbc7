/*
 * Drives the match frame by frame and keeps its turn state. Each frame updates the view and
 * timers, handles the back button and online sync, then either starts settling a finished shot or
 * moves the computer's striker. setState arms callNextState, and onFrame uses it up once the board
 * is at rest. Creation registers the match under its separate interfaces and starts listening to
 * the room.
 */
#include "engine/input.h"
#include "game/ai/bot_shaky_aim.h"
#include "game/ai/carrom_ai.h"
#include "game/core/debug.h"
#include "game/core/preference_keys.h"
#include "game/core/save_load.h"
#include "game/match/camera_movement.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/room_popups.h"
#include "game/online/bots_helper.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/custom_rigidbody.h"
#include "platform/preferences.h"

namespace game {
namespace {

/// Registers the match as each of `Facets`.
template <class... Facets>
void openAs(GameManager& match) {
    (MatchDoor<Facets>::open(match, match), ...);
}

} // namespace

GameManager::GameManager()
    : botsHelper1(std::make_unique<BotsHelper>()), shackyHelper(std::make_unique<BotShakyAim>()) {}

GameManager::~GameManager() = default;

void GameManager::onCreate() {
    inst = this;
    openFacets();
    // The scene was left with one of these open if a popup's own button left it.
    profilePopupOpen = false;
    isDisconnectPopup = false;
    listenToRoom();
}

void GameManager::openFacets() {
    openAs<MatchStatus, ComputerSeat, StrikerTurn, ShotTally, BoardCopy, MatchResult, MatchQuitPopups, MatchNotices,
           MatchRematch, MatchBoard, MatchChallenge, MatchOnlineTurns>(*this);
}

void GameManager::onFrame() {
    refitAfterResize();
    fadeCardsForWinCamera();
    runBoosterCountdown();
    runChallengeClock();

    // The back button is ignored while a result is showing, and also until the tutorial has been
    // completed.
    const bool showsResult = gameOverObject->isActive() || match::isActive(challengeGameOverPanel);
    if (input().backPressed && !showsResult && SaveLoad::savedGames.isFtueComplete)
        OnBackPressed();

    syncWinLostWithServer();
    syncingGameForOnline();

    // beginSettling clears callNextState, so a shot is settled once even though the board stays at
    // rest for many frames.
    if (callNextState && state == WAITING_FOR_STRIKE_TO_OVER && !hasNotStoppedYet())
        beginSettling();
    else
        placeStrikerForComputer();
}

void GameManager::onQuit() {
    // Comes before the early return, so voice is logged out even when the match is already over.
    VivoxVoiceManager::Instance()->Logout();
    const ChatUiHandler* chat = ChatUiHandler::Instance();
    if (!chat || chat->gameOverCalled)
        return;
    // Written only for an unfinished match, as OpenGameOverPanel sets gameOverCalled: 1 if it was
    // online, 0 if not.
    platform::preferences().setInt(preference_keys::onlineGameLeft, match::isOnline());
    platform::preferences().save();
}

void GameManager::setState(State next) {
    Debug::Log("called setState :{}", static_cast<int>(next));
    state = next;
    // Entering TURN_TO_SHOOT passes the turn on at once. Other states only raise the flag, which
    // onFrame acts on in WAITING_FOR_STRIKE_TO_OVER.
    if (state == TURN_TO_SHOOT)
        setTurn(getNextUserId());
    else
        callNextState = true;
}

void GameManager::beginSettling() {
    callNextState = false;
    isEveryThingStopped = true;
    CameraMovement::inst->completeEffect();
    // Set before the settling task starts, so events are already blocked when it runs.
    isBlockEventsAsUnderTransition = true;
    restartTask(callEverythingStopedEnumarator, callEverythingStoped());
}

bool GameManager::hasNotStoppedYet() const {
    // A missing striker counts as being at rest; the pieces must have stopped as well.
    return (strikerRigidBody && strikerRigidBody->getVelocityMagnitude() > 0) || !carromAI->hasAllPicesStoped();
}

bool GameManager::isGamePaused() const {
    // A bots game does not count as paused, so the pause flag alone does not hold up a bot's shot.
    return isGamePause && !BotsHelper::isItBotsGame();
}

void GameManager::pauseGame() {
    RoomPopups::popups->OnApplicationPause(true);
}

void GameManager::resumeGame() {
    RoomPopups::popups->OnApplicationPause(false);
}

} // namespace game
