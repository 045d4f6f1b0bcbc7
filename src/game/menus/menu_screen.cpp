/*
 * Lets screens and popups declare themselves to the UIManager above them during the load check,
 * and gives popups their answer to the back key.
 */
#include "game/menus/menu_screen.h"

#include "engine/scene/fields.h"
#include "game/menus/ui_manager.h"

namespace game {

SCENE_COMPONENT(MenuScreen);

SCENE_COMPONENT(MenuPopup);

namespace {

UIManager& menuAbove(const Component& declaration) {
    const Ref<UIManager> menu = declaration.node().getInParents<UIManager>();
    if (!menu)
        throw std::invalid_argument("a screen or popup lies below the menu's UIManager");
    return *menu;
}

} // namespace

void MenuScreen::describe(Fields& fields) {
    SCENE_FIELDS(state, popup, bottomBar, topBar, ad, opener);
    fields.checkLoad([this] { menuAbove(*this).declare(*this); });
}

bool MenuPopup::takeBack() {
    // A hidden popup leaves the press to others.
    if (!node().isActive())
        return false;
    // Without scene calls the popup hides itself; otherwise the hiding is left to those calls.
    if (onBack.sceneCalls.empty())
        node().setActive(false);
    else
        onBack.emit();
    return true;
}

void MenuPopup::describe(Fields& fields) {
    SCENE_FIELDS(layer, opener, onBack);
    fields.checkLoad([this] { menuAbove(*this).declare(*this); });
}

} // namespace game
