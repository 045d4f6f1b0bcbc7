// What the computer player declares for the subsystems above it to set.
#include "game/ai/carrom_ai.h"
#include "game/ai/computer_seat.h"
#include "game/core/registration_points.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS computerPoints{
    TARNWICK_RECEIVER(CarromAI::layOutEventChallenge), TARNWICK_RECEIVER(CarromAI::peersShareVersion),
    TARNWICK_RECEIVER(CarromAI::onlineArena),          TARNWICK_RECEIVER(CarromAI::botsAreOverTheirFirstMatch),
    TARNWICK_DOOR(ComputerSeat::instance, match),
};

} // namespace
} // namespace game
