// Whether the board holds for an absent seat, and the room's arena that the pockets follow.
#include "game/online/photon_callbacks.h"

#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_launcher.h"
#include "game/physics/custom_physics_manager.h"
#include "game/physics/pocket.h"

namespace game {

namespace {

/// The board holds while a seat is gone, and the second arena has its own pockets.
[[maybe_unused]] const bool boardKnowsTheRoom = [] {
    CustomPhysicsManager::isWaitingForAbsentSeat = &PhotonCallbacks::isPauseGameIfUserGone;
    Pocket::onlineArena = [] { return PhotonLauncher::gameArena; };
    return true;
}();

} // namespace

bool PhotonCallbacks::isPauseGameIfUserGone() {
    if (!MatchKind::isOnlineGame || !MatchStatus::instance)
        return false;
    const MatchStatus& match = *MatchStatus::instance;
    if (match.canUseNewMultiplayerSystem())
        return !MultiplyerHandling::isConnected(MatchSeats::current().userId);
    return !match.isOpponentConnected || match.isDisconnected;
}

} // namespace game
