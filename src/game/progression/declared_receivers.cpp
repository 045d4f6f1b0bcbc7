// What progression declares for the subsystems above it to set.
#include "game/core/registration_points.h"
#include "game/progression/achievements/achievement.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS progressionPoints{
    TARNWICK_RECEIVER(starredChallengeLevels),
};

} // namespace
} // namespace game
