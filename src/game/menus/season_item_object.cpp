/*
 * Carries a season toast through about three seconds of life, from its flight to the parent's
 * origin until it destroys its own node.
 */
#include "game/menus/season_item_object.h"
#include "game/localisation/localised_label.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/season_screens.h"

namespace game {

SCENE_COMPONENT(SeasonItemObject);

void SeasonItemObject::describe(Fields& fields) {
    SCENE_FIELDS(txtMsg);
    SCENE_HANDLER(DestroyMy);
}

void SeasonItemObject::setTextMsg(const std::string& msg) {
    setLocalisedString(txtMsg, [msg] { return StringConstants::getLocalisedMessege(msg); });
}

Task SeasonItemObject::live() {
    tween::moveLocal(node(), Vec3(0), 0.5f);
    // Counted from the start of the flight, so the toast rests for about 1.5 seconds.
    co_await seconds(2);
    tween::scale(node(), 0, 0.5f);
    co_await seconds(1);
    // Leaves the shared list first, while the node still exists.
    std::erase(SeasonUIHandler::instance->listGameOBject, Ref<Node>(node()));
    DestroyMy();
}

} // namespace game
