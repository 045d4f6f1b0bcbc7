#include "game/progression/reward_manager.h"

#include "engine/scene/fields.h"
#include "game/core/http_time_request_handler.h"

namespace game {

SCENE_COMPONENT(RewardManager);

void RewardManager::getTime() {
    HttpTimeRequestHandler::Instance()->GetServerTime();
}

} // namespace game
