/*
 * Registers the marker component so that scenes can use it.
 */
#include "game/menus/screen_holder.h"

#include "engine/scene/fields.h"

namespace game {

SCENE_COMPONENT(ScreenHolder);

} // namespace game
