/*
 * Chooses a shot and spreads it over many frames. playAI stores the shot in result and the slide's
 * starting point, the main loop then moves the striker a little each frame, and takeComputersShot
 * hands over to the applyFource task for the aim and the release. The slide and the task both read
 * result, so it has to stay set until the shot has gone. For a bot each step is also sent to the
 * other devices.
 */
#include "game/ai/bot_shaky_aim.h"
#include "game/ai/carrom_ai.h"
#include "game/core/audio_manager.h"
#include "game/match/camera_movement.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"
#include "platform/random.h"

// The computer, or a bot that this device plays, acts out its chosen shot like a person: slide, aim, release.

namespace game {
namespace {

constexpr float computersPauseBeforeShot = 1.5f;

// Angles lie in the horizontal plane: 0 degrees is +x and 90 is +z. This is the inverse of the
// atan2(z, x) in drawComputersAim.
Vec3 directionAt(float degrees) {
    return {std::cos(degrees * degreesToRadians), 0, std::sin(degrees * degreesToRadians)};
}

/// Where the aim starts from before it swings onto the shot. A bot starts on it, or nearly.
float drawStartAngle(float shotAngle, bool isBot) {
    constexpr int percentOffTarget = 35;
    constexpr int mostDegreesOff = 25;
    platform::Random& random = platform::random();
    if (!isBot)
        return static_cast<float>(random.range(0, 360));
    // A draw of 35 or more starts the bot exactly on the shot; a lower one starts it at most 25
    // degrees to either side.
    if (random.range(0, 100) >= percentOffTarget)
        return shotAngle;
    return shotAngle + static_cast<float>(random.range(-mostDegreesOff, mostDegreesOff));
}

/// With nothing to aim at, as when the last piece fell before the queen, a soft shot passes the turn.
AIShotResult idleShot(Vec3 from, int maxPower) {
    // The shot heads for the origin of the board with its height dropped: from x 0 and z -4 the
    // direction is (0, 0, 1).
    return {.fource = normalized({-from.x, 0, -from.z}) * static_cast<float>(maxPower), .strikerPosition = from};
}

} // namespace

bool GameManager::isComputersTurn() const {
    return isCurrentTurnIsOfAI() || botsHelper1->amITakingBotsTurn();
}

bool GameManager::isComputerHeld() const {
    return isGamePaused() || isBlockEventsForMessages || isWinLoseOccured;
}

void GameManager::playAI() {
    // These three values restart the slide. timePositionShift is the fraction of the way
    // travelled, measured from startPositionStrikerBackup.
    hasShiftedTheStriker = false;
    timePositionShift = 0;
    startPositionStrikerBackup = getStrikerPosition();
    result =
        BotsHelper::isItBotsGame() ? carromAI->completeAIBot(shooterColor()) : carromAI->completeAI(shooterColor());
    // Without a shot in result, placeStrikerForComputer would return on each frame and the turn
    // would never be played.
    if (!result)
        result = idleShot(startPositionStrikerBackup, striker->getMaxPower());
    changeStrikerPosition->pressedYellowShift();
}

/// A shot that is still being acted out when its turn ends must not land in the next.
void GameManager::abandonComputersShot() {
    // The task goes first because it dereferences result after its waits.
    computersShot.stopAndClear();
    result.reset();
}

void GameManager::placeStrikerForComputer() {
    // Runs every frame. hasShiftedTheStriker lets the shot be taken once per turn, and while the
    // game is held no time is added, so the slide resumes where it stopped.
    if (!result || hasShiftedTheStriker || state != TURN_TO_SHOOT || isComputerHeld() || !isComputersTurn())
        return;
    if (!isCurrentTurnIsOfAI()) {
        placeBotsStriker();
        return;
    }
    // The fraction grows by elapsed seconds, so the computer's slide lasts one second.
    timePositionShift += frameTime().delta;
    slideStrikerTowards(result->strikerPosition);
    if (timePositionShift >= 1)
        takeComputersShot();
}

void GameManager::placeBotsStriker() {
    const BotsHelper& bot = *botsHelper1;
    // The bot's thinking time, which also stands still while the game is held.
    result->time += frameTime().delta;
    if (result->time <= bot.initialBotDelay)
        return;
    // Counter 0 is the leg to the decoy. slideBotToDecoy sets it to 1, and the slide to the real
    // position follows.
    if (bot.isPositionConfuseBot && result->counter == 0) {
        slideBotToDecoy();
        return;
    }

    // The speed is in slides per second: at 2 the way takes half a second.
    timePositionShift += frameTime().delta * bot.strikerShiftSpeed;
    slideStrikerTowards(result->strikerPosition);
    striker->syncStrikerPosition(true);
    if (timePositionShift < 1)
        return;

    // The slide is over, so the frame-by-frame sync gives way to one reliable message with the
    // resting position.
    striker->syncStrikerPosition(false);
    if (canUseNewMultiplayerSystem())
        multiplyer->SendReliableData("syncStrikerPositionIfOverlap", {getStrikerPosition()}, Receivers::Others);
    else
        SendReliableData(SEND_SYNC_STRIKER_POSITION_IF_OVERLAP, {getStrikerPosition()}, Receivers::Others);
    takeComputersShot();
}

void GameManager::slideBotToDecoy() {
    BotsHelper& bot = *botsHelper1;
    // A zero vector means no decoy has been chosen. Checking it as well as the fraction prevents a
    // second draw if a frame adds no time.
    if (timePositionShift == 0 && bot.transition1StrikerPosition == Vec3(0)) {
        bot.transition1StrikerPosition =
            result->secondaryShot ? result->secondaryShot->strikerPosition : getRandomStrikerPosition();
    }

    // Past 1 the same fraction serves as the clock for the pause, so the pause scales with the
    // speed too. With speed 2 and a delay of 0.5, the slide takes 0.5 seconds and the pause 0.25.
    timePositionShift += frameTime().delta * bot.strikerShiftSpeed;
    if (timePositionShift < 1) {
        slideStrikerTowards(bot.transition1StrikerPosition);
        striker->syncStrikerPosition(true);
    } else if (timePositionShift >= 1 + bot.confusePositionBotDelay) {
        result->counter = 1;
        timePositionShift = 0;
        // The second leg starts from the decoy; with the old start the striker would jump back to
        // where the turn began.
        startPositionStrikerBackup = getStrikerPosition();
    }
}

void GameManager::slideStrikerTowards(Vec3 target) {
    const Vec3 current = getStrikerPosition();
    // Interpolating from the fixed start, not from the current position, keeps the speed even. The
    // height is left as it was.
    Vec3 next = lerp(startPositionStrikerBackup, target, timePositionShift);
    next.y = current.y;
    // The sound depends on the distance covered in this frame, so it has to be measured before the
    // striker is moved.
    externalSoundPlay(glm::distance(next, current));
    setStrikerPosition(next);
}

Vec3 GameManager::getRandomStrikerPosition() const {
    // The offset runs along the shooter's baseline, which is the z axis for the side seats and x
    // for the others, at most 0.53 either way.
    constexpr float reach = 0.53f;
    Vec3 position = startPositionStrikerBackup;
    (isOnSideBaseline() ? position.z : position.x) += platform::random().range(-reach, reach);
    return position;
}

void GameManager::takeComputersShot() {
    changeStrikerPosition->releasedYellowShift();
    hasShiftedTheStriker = true;
    const float strongest = forcePerPower * static_cast<float>(striker->getMaxPower());
    // Too strong a shot is shortened but keeps its direction: with a limit of 20, (30, 0, 40) of
    // length 50 becomes (12, 0, 16).
    if (glm::length(result->fource) > strongest)
        result->fource = normalized(result->fource) * strongest;
    restartTask(computersShot, applyFource());
}

Task GameManager::applyFource() {
    // The drag length that matches the force. It and the direction are fixed here, so the aim's
    // swing and wobble change what is seen, not where the shot goes.
    const float pull = striker->calculateDistanceFromFource(glm::length(result->fource));
    const Vec3 direction = normalized(result->fource);

    co_await drawComputersAim(direction, pull);
    // The swing ends just short of or at the full pull, so the exact aim is shown once more,
    // marked as one that may not be skipped.
    showComputersAim(pull * direction, false);
    if (!botsHelper1->amITakingBotsTurn())
        co_await seconds(computersPauseBeforeShot);
    // If a pause or message came up meanwhile, the release waits until it is gone.
    co_await until([this] { return !isComputerHeld(); });
    if (botsHelper1->amITakingBotsTurn())
        co_await wobbleBotsAim(direction, pull);
    releaseComputersShot(pull * direction);
}

/// The aim swings onto the shot while the pull grows: in a second for the computer, in fits and starts for a bot.
Task GameManager::drawComputersAim(Vec3 direction, float pull) {
    constexpr float botsTopSpeed = 3;
    const bool isBot = botsHelper1->amITakingBotsTurn();
    const float angle = std::atan2(direction.z, direction.x) * radiansToDegrees;
    const float dirInitial = drawStartAngle(angle, isBot);

    for (float progress = 0; progress <= 1; co_await nextFrame()) {
        // In this loop continue still waits for the next frame, so a held aim stands still instead
        // of spinning.
        if (isComputerHeld())
            continue;
        showComputersAim(pull * progress * directionAt(lerp(dirInitial, angle, progress)), true);
        // The bot's rate is drawn anew each frame between 0 and 3, about 1.5 on average, so its
        // swing takes roughly two thirds of a second.
        progress += frameTime().delta * (isBot ? platform::random().range(0.0f, botsTopSpeed) : 1);
    }
}

Task GameManager::wobbleBotsAim(Vec3 direction, float pull) {
    shackyHelper->Init(*this, direction);
    shackyHelper->StartAiming();
    while (!shackyHelper->IsStopped()) {
        const Vec3 shaken = shackyHelper->GetCurrentDirection();
        // Only the shaken direction is used; its height is dropped and its length replaced by the
        // steady pull.
        showComputersAim(pull * normalized({shaken.x, 0, shaken.z}), true);
        co_await nextFrame();
    }
    showComputersAim(pull * direction, false);
    co_await seconds(shackyHelper->getShootAfterDelay());
}

/// `offset` points along the shot. A `periodic` aim is one of many, and may be skipped on the way to other devices.
void GameManager::showComputersAim(Vec3 offset, bool periodic) {
    const Vec3 stPos = result->strikerPosition;
    striker->pressedAndDragged(stPos, stPos + offset);
    // The computer's own aim stays on this device; a bot's is passed on.
    if (botsHelper1->amITakingBotsTurn())
        striker->syncStrikerStretchDetails(stPos + offset, stPos, periodic, false);
}

void GameManager::releaseComputersShot(Vec3 offset) {
    // The drag ends even if the shot is not played here, so the striker is not left stretched.
    striker->releasedTheDrag(true);
    const bool isBot = botsHelper1->amITakingBotsTurn();
    if (BotsHelper::isItBotsGame() && !isBot)
        return; // another device has taken the bot over

    // The force comes from result; offset serves only to show the final stretch to the others.
    strikerRigidBody->AddForce(result->fource);
    CameraMovement::inst->CheckWinLostNStartCameraMovement(*strikerRigidBody);
    AudioManager::_obj->Play_Striker_Shoot();
    if (isBot) {
        striker->syncStrikerStretchDetails(result->strikerPosition + offset, result->strikerPosition, false, true);
        shootCalled(result->fource, result->strikerPosition);
    }
    startTask(changeStateWithDelay());
    startTask(StartSoundStrikerMove());
}

Task GameManager::changeStateWithDelay() {
    constexpr float delay = 1;
    // Gives the striker time to get going before onFrame starts asking whether everything has
    // stopped.
    co_await seconds(delay);
    setState(WAITING_FOR_STRIKE_TO_OVER);
}

Task GameManager::StartSoundStrikerMove() {
    constexpr float delay = 0.1f;
    co_await seconds(delay);
    // The loop is ended by the striker's coming to rest, which the gentlest shots have done by now.
    if (strikerRigidBody->isInMotion())
        AudioManager::_obj->Play_Striker_Move();
}

} // namespace game
