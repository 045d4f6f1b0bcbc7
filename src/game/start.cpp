/*
 * Checks the data tables first, then loads the logo scene.
 */
#include "game/start.h"

#include "engine/scene/scenes.h"
#include "game/core/data_table.h"
#include "game/core/scene_names.h"

namespace game {

void start() {
    checkDataTables();
    engine::loadScene(scenes::logo);
}

} // namespace game
