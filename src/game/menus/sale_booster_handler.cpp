/*
 * Registers a scene component and, at its creation, passes it to keepFirst with the instance.
 */
#include "game/menus/sale_booster_handler.h"

#include "engine/scene/fields.h"
#include "game/core/dont_destroy_on_load_manager.h"

namespace game {

SCENE_COMPONENT(SaleBoosterHandler);

void SaleBoosterHandler::onCreate() {
    DontDestroyOnLoadManager::keepFirst(instance, *this);
}

} // namespace game
