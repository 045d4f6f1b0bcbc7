// What the online play declares for the subsystems above it to set.
#include "game/core/registration_points.h"
#include "game/online/match_making_data_assign.h"
#include "game/online/photon_launcher.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS onlinePoints{
    TARNWICK_RECEIVER(MatchMakingDataAssign::eventLogo),
    TARNWICK_RECEIVER(MatchMakingDataAssign::hideEventScreens),
    TARNWICK_RECEIVER(PhotonLauncher::currentSeasonIndex),
    TARNWICK_RECEIVER(PhotonLauncher::chargeEventMatch),
};

} // namespace
} // namespace game
