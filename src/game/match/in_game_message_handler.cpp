#include "game/match/in_game_message_handler.h"

#include "engine/scene/fields.h"

namespace game {

SCENE_COMPONENT(InGameMessageHandler);

} // namespace game
