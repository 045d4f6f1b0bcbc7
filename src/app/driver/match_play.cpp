/*
 * Starts matches without the menus and turns shots, given as the player on turn sees them, into
 * drags of the pointer. For a shot, the seat's directions give points on the board, which become
 * world points and then pixels for two drags, first of the slider and then of the striker.
 * flickFor goes the other way, from a position and a force to a flick, which lets shootLikeABot
 * play the computer's choice through the same drags. Almost everything here reads
 * GameManager::inst, so startMatch has to come first.
 */
#include "app/driver/match_play.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/world/camera.h"
#include "game/ai/carrom_ai.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/scene_names.h"
#include "game/match/game_manager.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_launcher.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/striker.h"

namespace app {
namespace {

using namespace game;

constexpr float sliderReach = 0.82f; // the pointer's world x at the end of the baseline
constexpr float dragSeconds = 0.1f;

/// The directions of the seat on turn, in board coordinates.
struct Bearings {
    // Each initialiser reads the members above it, so their order matters. The board's centre is
    // the origin: a baseline at (0, 0, -2) gives (0, 0, 1) for `ahead` and (1, 0, 0) for `right`.
    // The seat on turn is read at construction, so a Bearings must not be kept for a later turn.
    Vec3 baseline = GameManager::strikerDefaultPositions.at(GameManager::inst->getCurrentUsersSide());
    Vec3 ahead = normalized({-baseline.x, 0, -baseline.z});
    Vec3 right{ahead.z, 0, -ahead.x};
};

Vec2 pixelOf(Vec3 worldPoint) {
    const Vec3 point = GameManager::inst->mainCamera->worldToScreen(worldPoint);
    // The camera measures y from the bottom and the pointer from the top: on a screen 1000 high,
    // 300 becomes 700.
    return {point.x, screenSize().y - point.y};
}

void slideStriker(Driver& driver, float x) {
    const GameManager& match = *GameManager::inst;
    const Bearings seat;
    // The slider runs along world x whichever seat is on turn, so only that part of the striker's
    // wanted place counts.
    const float worldX = match.ingameParent->toWorld(seat.baseline + x * seat.right).x;
    const Vec3 knob = match.changeStrikerPosition->strikerRefrence->position();
    // Scales the striker's range to the slider's: a striker at its limit puts the pointer at 0.82,
    // one halfway there at 0.41.
    const Vec3 target{worldX / ChangeStrikerPosition::minMaxOfMainStriker[1] * sliderReach, Striker::STRIKER_ON_BOARD,
                      knob.z};
    driver.drag(pixelOf(knob), pixelOf(target), dragSeconds);
}

void flickStriker(Driver& driver, float degrees, float power) {
    constexpr float leastPower = 0.001f; // a pull of exactly the minimum does not fire
    const GameManager& match = *GameManager::inst;
    const Bearings seat;
    const float radians = degrees * degreesToRadians;
    const Vec3 direction = std::cos(radians) * seat.right + std::sin(radians) * seat.ahead;
    // Power runs between the two pull distances: if they were 1 and 3, a power of 0.5 would pull
    // by 2.
    const float pull = lerp(match.striker->minDistance, match.striker->maxDistance, std::max(power, leastPower));

    Vec3 from = match.getStrikerPosition();
    from.y = Striker::STRIKER_ON_BOARD;
    // The pointer moves against the direction of the shot, as the striker flies opposite to the
    // pull.
    driver.drag(pixelOf(match.ingameParent->toWorld(from)),
                pixelOf(match.ingameParent->toWorld(from - pull * direction)), dragSeconds);
}

void chooseInMenu(MatchMode mode, PlayType type) {
    MenuMatchChoice& menu = *MenuMatchChoice::instance;
    menu.selectedGameMode = isOnSameDevice(mode) ? GameMode::playWithFriends : GameMode::playWithComputer;
    // is4x4Mode() is not handed the mode, so this function has to run after setGameMode.
    menu.gamePlayerMode = GameManager::is4x4Mode() ? 1 : 0;
    menu.game = static_cast<int>(type);
}

} // namespace

void startMatch(Driver& driver, MatchMode mode, PlayType type, Difficulty difficulty) {
    if (!isAgainstComputer(mode) && !isOnSameDevice(mode))
        throw DriverError("only a match against the computer or on one device can be started directly");
    // From a running match the next one starts at once; from any other scene the main menu is
    // awaited first.
    if (driver.scene() != scenes::match)
        driver.waitForScene(scenes::mainMenu);

    MatchKind::isSameDevice = isOnSameDevice(mode);
    MatchKind::current().setPlayType(type);
    MatchChoices::current().setDifficultyMode(difficulty);
    if (GameManager::inst)
        GameManager::inst->setActive(false); // its seats are about to be replaced
    MatchSeats::current().setGameMode(mode);
    if (MenuMatchChoice::instance.wasSet())
        chooseInMenu(mode, type);
    PhotonLauncher::resetGameVars();

    loadScene(scenes::match);
    driver.runFrames(2);
}

bool canShoot() {
    if (!GameManager::inst)
        return false;
    const GameManager& match = *GameManager::inst;
    const bool held = match.isBlockEventsAsUnderTransition || match.isBlockEventsForMessages || match.isGamePaused() ||
                      match.isOpeningEffectRunning();
    return match.isReadyToShootStriker && match.isItDeviceTurnToPlayManually() && !held && !match.isWinLoseOccured;
}

std::string resultHomeButton() {
    return GameManager::inst->bottomHomeButton->name;
}

std::string rematchButton() {
    return GameManager::inst->rematchButton->node().name;
}

void pressRematch() {
    GameManager::inst->rematchButton->onClick.emit();
}

bool showsResultButtons() {
    return GameManager::inst && GameManager::inst->bottomHomeButton->isShown();
}

bool showsLevelUp() {
    return GameManager::inst && GameManager::inst->levelUpPanel->isShown();
}

void shoot(Driver& driver, Flick flick) {
    if (!canShoot())
        throw DriverError("it is not this device's turn to shoot");
    // The slide comes first, because flickStriker starts its drag where the striker stands at that
    // moment.
    slideStriker(driver, flick.x);
    flickStriker(driver, flick.degrees, flick.power);
}

Flick flickFor(Vec3 position, Vec3 force) {
    const Striker& striker = *GameManager::inst->striker;
    const Bearings seat;
    const float pull = striker.calculateDistanceFromFource(glm::length(force));
    // The baseline's middle needs no subtracting, since it is at right angles to `right`. A force
    // with equal parts to the right and ahead gives 45 degrees. The power undoes the lerp in
    // flickStriker and is clamped, so a force beyond the striker's range becomes the nearest end
    // of it.
    return {.x = glm::dot(position, seat.right),
            .degrees = std::atan2(glm::dot(force, seat.ahead), glm::dot(force, seat.right)) * radiansToDegrees,
            .power = clamp01((pull - striker.minDistance) / (striker.maxDistance - striker.minDistance))};
}

Flick shootLikeABot(Driver& driver) {
    constexpr int middlingBot = 2;
    if (!canShoot())
        throw DriverError("it is not this device's turn to shoot");
    GameManager& match = *GameManager::inst;
    // The bots aim at their own level; the match's own bot, if it has one, keeps its level for its turns.
    int& level = match.getBotsHelper().aiDifficuilityLevel;
    const int ownLevel = std::exchange(level, middlingBot);
    const PieceColor target = MatchSeats::current().getUserInfo(match.whichUserIdHasTurn)->targetPieceId;
    const auto shot = match.computerPlayer().completeAIBot(target);
    // Restored before the shot is played, so the frames that run during the drags see the match's
    // own level.
    level = ownLevel;
    // Without a shot the flick keeps its defaults, the middle of the baseline and 90 degrees, with
    // a power of 0.2.
    const Flick flick = shot ? flickFor(shot->strikerPosition, shot->fource) : Flick{.power = 0.2f};
    shoot(driver, flick);
    return flick;
}

} // namespace app
