/*
 * Turns the animation event named chestAppearComplete into a signal that other code can connect
 * to.
 */
#include "game/menus/animation_event_handler.h"

#include "engine/scene/fields.h"

namespace game {

SCENE_COMPONENT(AnimationEventHandler);

void AnimationEventHandler::describe(Fields& fields) {
    fields.handler("chestAppearComplete", [this] { OnChestAppearComplete.emit(); });
}

} // namespace game
