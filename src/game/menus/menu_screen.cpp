#include "game/menus/menu_screen.h"

#include "engine/scene/fields.h"
#include "game/menus/ui_manager.h"

namespace game {

SCENE_COMPONENT(MenuScreen);

void MenuScreen::describe(Fields& fields) {
    SCENE_FIELDS(state, popup, bottomBar, topBar, ad);
    fields.checkLoad([this] {
        const Ref<UIManager> menu = node().getInParents<UIManager>();
        if (!menu)
            throw std::invalid_argument("a screen lies below the menu's UIManager");
        menu->declare(*this);
    });
}

} // namespace game
