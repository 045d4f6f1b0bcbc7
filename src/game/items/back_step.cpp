// The back key on the items screen: it answers the question that sells an item, then closes the skins, and only then
// goes home. The first run's help for the skins holds the player there.
#include "game/core/menu_facets/back_key.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/optional_objects.h"
#include "game/items/boards_manager.h"
#include "game/items/puck_manager.h"
#include "game/items/striker_manager.h"

namespace game {
namespace {

/// Answers true only where it went home, so that a press that closed something still keeps the home screen's ad off.
bool backFromItems() {
    MenuItemPanels& menu = *MenuItemPanels::instance;
    if (isUp(menu.strikerConformationPopup)) {
        StrikerManager::instance->Button_Cancel();
    } else if (isUp(menu.puckConformationPopup)) {
        PuckManager::instance->Button_Cancel();
    } else if (isUp(menu.boardConformationPopup)) {
        BoardsManager::instance->Button_Cancel();
    } else if (!takeDown(menu.strikerSkinObject) && !takeDown(menu.puckSkinObject)) {
        if ((StrikerManager::instance && StrikerManager::instance->isFTUEActive) ||
            isUp(menu.ftueObject.at(FTUE_STRIKER_SKIN)))
            return false;
        MenuNavigation::instance->Button_HomeButton();
        return true;
    }
    return false;
}

[[maybe_unused]] const bool itemsStepBack = [] {
    menu_back::stepBackFrom(GameState::ItemSelectionPanel, &backFromItems);
    return true;
}();

} // namespace
} // namespace game
