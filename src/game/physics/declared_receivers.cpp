// What the board's components declare for the subsystems above them to set: the match's facets among them.
#include "game/core/registration_points.h"
#include "game/physics/board_copy.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/piece_id_generator.h"
#include "game/physics/pocket.h"
#include "game/physics/shot_camera.h"
#include "game/physics/shot_tally.h"
#include "game/physics/striker_turn.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS physicsPoints{
    TARNWICK_RECEIVER(PieceIdGenerator::puckPicture), TARNWICK_RECEIVER(CustomPhysicsManager::isWaitingForAbsentSeat),
    TARNWICK_RECEIVER(Pocket::onlineArena),           TARNWICK_DOOR(StrikerTurn::instance, match),
    TARNWICK_DOOR(ShotTally::instance, match),        TARNWICK_DOOR(BoardCopy::instance, match),
    TARNWICK_DOOR(ShotCamera::instance, match),
};

} // namespace
} // namespace game
