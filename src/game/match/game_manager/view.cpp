#include "engine/input.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"
#include "game/core/match_seats.h"
#include "game/match/camera_movement.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/physics/change_striker_position.h"
#include "platform/preferences.h"

// How the board lies before the player: the camera's fit, and the board's moves between people who share a device.

namespace game {
namespace {

constexpr const char* cameraRotateKey = "cameraRotate";
constexpr const char* cameraButtonUsedKey = "BoardRotate";

constexpr float yawPerSeat = -90;
constexpr float halfTurn = -180;
constexpr float shiftForTopPlayer = -0.3f; // makes room for the slider above the board
constexpr float sliderAboveBoard = 1.18f;
constexpr float sliderBelowBoard = -1.499997f;

void setZ(Node& node, float z) {
    const Vec3 position = node.localPosition();
    node.setLocalPosition({position.x, position.y, z});
}

Task turnBoard(Ref<Node> board, float fromYaw, float toYaw) {
    constexpr float stepPerFrame = 0.02f;
    for (float progress = 0; progress < 1; progress += stepPerFrame) {
        board->setLocalRotation(glm::slerp(fromEuler({0, fromYaw, 0}), fromEuler({0, toYaw, 0}), progress));
        co_await endOfFrame();
    }
}

/// Ends one step short of `toZ`.
Task slideBoard(Ref<Node> board, float fromZ, float toZ) {
    constexpr float stepPerFrame = 0.06f;
    for (float progress = 0; progress < 1; progress += stepPerFrame) {
        setZ(*board, lerp(fromZ, toZ, progress));
        co_await endOfFrame();
    }
}

} // namespace

// --- The camera ---

void GameManager::setUpView() {
    restingCameraPosition = mainCamera->node().position();
    restoreView();

    const bool twoShareTheDevice = match::mode() == MatchMode::TWO_PLAYER_WITH_SAME_DEVICE;
    cameraButtonImage->node().parent()->setActive(twoShareTheDevice);
    if (twoShareTheDevice)
        setCameraMovementImages();
}

void GameManager::restoreView() {
    turnBoardTo(MatchSeats::current().gameRoation);
    adjustCameraToFitCarromBoardInsideScreen();
    CameraMovement::inst->setInitialCameraPos();
}

void GameManager::adjustCameraToFitCarromBoardInsideScreen() {
    constexpr float step = 0.01f;
    Node& camera = mainCamera->node();
    // A sliver of a window would send the camera up for ever, and out of sight of the board long before.
    const float ceiling = mainCamera->farPlane - 1;

    camera.setPosition(restingCameraPosition);
    while (mainCamera->worldToScreen(cameraAdjustObject->position()).x < 0 && camera.position().y < ceiling)
        camera.setPosition(camera.position() + Vec3(0, step, 0));
    fittedScreenSize = screenSize();
}

void GameManager::refitAfterResize() {
    if (screenSize() == fittedScreenSize || openingEffect.isRunning() || CameraMovement::inst->hasEffectStarted)
        return;
    adjustCameraToFitCarromBoardInsideScreen();
    CameraMovement::inst->setInitialCameraPos();
}

/// From the win camera's low angle the pocket lies just where the players' cards are.
void GameManager::fadeCardsForWinCamera() {
    constexpr float fadeSeconds = 0.15f;
    const float step = frameTime().delta / fadeSeconds;
    hud1v1->alpha = hud2v2->alpha = clamp01(hud1v1->alpha + (CameraMovement::inst->hasEffectStarted ? -step : step));
}

// --- The board ---

void GameManager::turnBoardTo(float yaw) {
    MatchSeats::current().gameRoation = yaw;
    ingameParent->setLocalEuler({0, yaw, 0});
    rotateBoardBackToNormal();
}

void GameManager::rotateBoardBackToNormal() {
    if (match::mode() != MatchMode::FOUR_PLAYER_WITH_SAME_DEVICE)
        ingameParent->find("Board_mesh")->setLocalEuler({0, -MatchSeats::current().gameRoation, 0});
}

Task GameManager::rotateTransformation4OnSameDevice(int oldUser, int newUser) {
    if (!isOnSameDevice(match::mode()) || isWinLoseOccured)
        co_return;
    isBlockEventsAsUnderTransition = true;
    if (is4x4Mode()) {
        const float yaw = static_cast<float>(newUser) * yawPerSeat;
        co_await turnBoard(ingameParent, static_cast<float>(oldUser) * yawPerSeat, yaw);
        turnBoardTo(yaw);
    } else {
        changeStrikerPosition->enableShift(false);
        co_await presentBoardToOneOfTwo(newUser == 1);
        changeStrikerPosition->enableShift(true);
    }
    isBlockEventsAsUnderTransition = false;
}

/// Two players either face each other across the device, or pass it and have the board turned.
Task GameManager::presentBoardToOneOfTwo(bool secondPlayer) {
    const bool playsFromTop = secondPlayer && cameraRotate;
    const float yaw = secondPlayer && !cameraRotate ? halfTurn : 0;
    const float z = ingameParent->localPosition().z;

    if (!cameraRotate) {
        if (boardShiftZ != 0)
            co_await slideBoard(ingameParent, z, 0);
        setZ(*ingameParent, 0);
    }
    if (yaw != MatchSeats::current().gameRoation)
        co_await turnBoard(ingameParent, MatchSeats::current().gameRoation, yaw);
    turnBoardTo(yaw);

    boardShiftZ = playsFromTop ? shiftForTopPlayer : 0;
    if (cameraRotate)
        co_await slideBoard(ingameParent, secondPlayer ? 0 : z, boardShiftZ);
    setZ(changeStrikerPosition->node(), playsFromTop ? sliderAboveBoard : sliderBelowBoard);
}

// --- The button that chooses between the two ---

void GameManager::setCameraMovementImages() {
    cameraRotate = platform::preferences().getInt(cameraRotateKey, 1) == 1;
    cameraButtonImage->picture = cameraRotate ? enabledCameraIcon : disabledCameraIcon;
}

/// From the second turn on, a tip points at the button until it has been tried.
void GameManager::offerCameraChoice() {
    if (++bubbleRotateActive >= 2 && !isWinLoseOccured && platform::preferences().getInt(cameraButtonUsedKey) == 0)
        cameraMessageObject->setActive(true);
    setCameraMovementImages();
}

void GameManager::pressedCameraButton() {
    platform::Preferences& preferences = platform::preferences();
    preferences.setInt(cameraRotateKey, !cameraRotate);
    preferences.setInt(cameraButtonUsedKey, 1);
    preferences.save();
    setCameraMovementImages();
    cameraMessageObject->setActive(false);
}

} // namespace game
