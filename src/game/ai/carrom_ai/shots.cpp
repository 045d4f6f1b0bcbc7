// Gives the shot searches the board and the seat on turn.
#include "game/ai/carrom_ai.h"

#include "game/ai/computer_seat.h"
#include "game/ai/search/shot_search.h"
#include "game/ai/shot_errors.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/core/match_status.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace game {
namespace {

// Each call takes a new snapshot from the physics manager. The callers take it once per shot, so
// the search and the error that is added later work on the same positions.
BoardView currentBoard() {
    BoardView board;
    CustomPhysicsManager::inst->view(board);
    return board;
}

Baseline currentBaseline() {
    return Baseline(StrikerTurn::instance->getCurrentUsersSide());
}

int getEazyGameCount() {
    return platform::preferences().getInt("totalGamesEazy");
}

ShotErrors errorsOn(const BoardView& board) {
    return {board, getEazyGameCount(), ComputerSeat::instance->angleDifflectionForAI, platform::random()};
}

} // namespace

// Answers nothing once the match is decided, so both callers must test the result before they
// touch the force. `botLevel` stays empty for the ordinary computer player, and `choice` receives
// it that way.
std::optional<AIShotResult> CarromAI::chooseShot(const BoardView& board, PieceColor color,
                                                 std::optional<int> botLevel) {
    if (MatchStatus::instance->isWinLoseOccured)
        return std::nullopt;
    // The live values replace the struct's defaults. Each force is a velocity divided by
    // `fixedStep`, so a step that differed from the engine's would scale every shot by the same
    // factor.
    const ShotEstimates estimates{.weightOfStriker = weightOfStriker,
                                  .gravity = CustomPhysicsManager::inst->motionRules().gravity,
                                  .fixedStep = frameTime().fixedStep};
    // The search keeps a reference to `board`, not a copy, so the board must outlive it.
    const ShotSearch search(board, currentBaseline(), estimates, striker->get<Striker>()->getMaxPower(),
                            platform::random());
    return choice.choose(search, color,
                         {MatchKind::current().getPlayType(), CustomPhysicsManager::isCircularBoard(), botLevel});
}

// The error goes onto the force after the choice is made. The spot and the secondary shot stay as
// the search worked them out.
std::optional<AIShotResult> CarromAI::completeAI(PieceColor targetPieceId) {
    const BoardView board = currentBoard();
    auto shot = chooseShot(board, targetPieceId, std::nullopt);
    if (shot)
        shot->fource = errorsOn(board).ofComputer(shot->fource, MatchChoices::current().getDifficultyMode());
    return shot;
}

// The level is read once and serves both the choice and the error. A `botsAreOverTheirFirstMatch`
// that nobody has set counts as false.
std::optional<AIShotResult> CarromAI::completeAIBot(PieceColor targetPieceId) {
    const BoardView board = currentBoard();
    const int level = ComputerSeat::instance->botLevel();
    auto shot = chooseShot(board, targetPieceId, level);
    if (shot)
        shot->fource =
            errorsOn(board).ofBot(shot->fource, level, botsAreOverTheirFirstMatch && botsAreOverTheirFirstMatch());
    return shot;
}

bool CarromAI::isNeedNewAvailablePosition(Vec3 position) const {
    const BoardView board = currentBoard();
    return Baseline::blockerAt(board, onPlane(position)) != nullptr;
}

// The height tells the caller the outcome: `STRIKER_ON_AIR_Y` for a spot with room,
// `STRIKER_ON_BOARD` for a baseline without any. Only the coordinate along the baseline is ever
// shifted; the other one stays as the caller gave it.
Vec3 CarromAI::getAvailablePositionNew(Vec3 position) const {
    const Baseline::Spot spot = currentBaseline().nearestFreeSpot(currentBoard(), onPlane(position));
    return atHeight(spot.position, spot.isFree ? Striker::STRIKER_ON_AIR_Y : Striker::STRIKER_ON_BOARD);
}

} // namespace game
