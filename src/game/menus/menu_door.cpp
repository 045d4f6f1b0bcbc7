/*
 * Routes the menu facets to the one UIManager, so that users of a facet need not include the whole
 * menu.
 */
#include "game/core/menu_facets/menu_door.h"

#include "game/menus/ui_manager.h"

namespace game {

template <class Facet>
bool MenuDoor<Facet>::isOpen() {
    return bool(UIManager::instance);
}

template <class Facet>
bool MenuDoor<Facet>::wasLoaded() {
    return UIManager::instance.wasSet();
}

template <class Facet>
Facet& MenuDoor<Facet>::facet() {
    return *UIManager::instance;
}

// The member templates are defined in this source file, so a new facet needs its own line here or
// its callers will not link.
template class MenuDoor<MenuNavigation>;
template class MenuDoor<MenuStartUp>;
template class MenuDoor<MenuMatchChoice>;
template class MenuDoor<MenuProfilePanels>;
template class MenuDoor<MenuClaims>;
template class MenuDoor<MenuRewardPanels>;
template class MenuDoor<MenuOffers>;
template class MenuDoor<MenuEventPanels>;
template class MenuDoor<MenuQuestPanels>;
template class MenuDoor<MenuSeasonPanels>;
template class MenuDoor<MenuItemPanels>;
template class MenuDoor<MenuSocialPanels>;

} // namespace game
