#include "game/start.h"

#include "engine/scene/scenes.h"
#include "game/core/scene_names.h"

namespace game {

void start() {
    engine::loadScene(scenes::logo);
}

} // namespace game
