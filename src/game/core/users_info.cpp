#include "game/core/users_info.h"

#include "game/core/global_info.h"
#include "game/match/game_manager.h"

namespace game {

void UsersInfo::setConnected(bool value) {
    if (GameManager::inst && userId == GlobalInfo::inst->userId)
        GameManager::inst->isDisconnected = !value;
    isConnectedNewMultiplyer = value;
}

} // namespace game
