/*
 * Handles the tabs of the bottom bar and the button menu that unfolds from it. A tab press
 * typically plays a sound, folds the menu, marks the tab and goes to its screen. The menu has two
 * faces, allButtonPanel when open and all_newButtonPanel when folded, and collapseButtonMenu swaps
 * the first for the second.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/button.h"
#include "game/events/event_handler.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"

namespace game {

using namespace menu_access;

// The current tab can't be pressed again. An index that matches no tab leaves them all enabled.
void UIManager::switchButtonsActivity(int btnIndex) {
    for (int tab = 0; tab < std::ssize(widgets->mainButton); ++tab)
        widgets->mainButton.at(MenuTab(tab))->setInteractable(tab != btnIndex);
}

void UIManager::Button_HomeButton() {
    audio().Play_TabButtonClick();
    takeDown(widgets->allButtonPanel);
    Disable_FTUEPanel();
    switchButtonsActivity(HOME_TAB);
    goTo(GameState::mainMenuPanel);
}

void UIManager::Button_ItemButton() {
    // Folding has to come first: the overload takes the open menu down without bringing
    // all_newButtonPanel back, and a later collapse would find nothing to fold.
    collapseButtonMenu();
    Button_ItemButton(TOP_BAR_STORE);
}

void UIManager::Button_ItemButton(int item) {
    audio().Play_TabButtonClick();
    takeDown(widgets->allButtonPanel);
    switchButtonsActivity(ITEMS_TAB);
    goTo(GameState::ItemSelectionPanel, {.bottomBar = true, .topBar = item});
}

void UIManager::Button_ShopButton() {
    audio().Play_TabButtonClick();
    collapseButtonMenu();
    // The shop is a screen of its own when opened from home or the items. Elsewhere it opens as a
    // popup, and the current screen and tab stay as they are.
    if (currentState != GameState::mainMenuPanel && currentState != GameState::ItemSelectionPanel) {
        handleShopPopup(true);
        return;
    }
    switchButtonsActivity(SHOP_TAB);
    goTo(GameState::ShopPanel);
}

// Shown without goTo, so currentState isn't set for it; closeSocialScreen returns to a named
// screen instead.
void UIManager::showSocialScreen() {
    takeDown(widgets->allButtonPanel);
    for (const Ref<Node>& screen : widgets->allPanel)
        takeDown(screen);
    setShown(widgets->socialPanel, true);
    takeDown(widgets->loadingPanel);
}

void UIManager::closeSocialScreen() {
    takeDown(widgets->socialPanel);
    goTo(GameState::playWithFriendsPanel);
}

void UIManager::Active_LoadingPanel() {
    setShown(widgets->loadingPanel, true);
}

void UIManager::Button_DiwaliEvent() {
    collapseButtonMenu();
    switchButtonsActivity(EVENTS_TAB);
    EventHandler::Instance->HandleEventMainMenuPopup(true);
}

void UIManager::Button_LeaderBoards() {
    collapseButtonMenu();
    audio().Play_ButtonClick();
    goTo(GameState::LeaderBoardPanel);
}

void UIManager::Button_Setting() {
    collapseButtonMenu();
    audio().Play_ButtonClick();
    widgets->showFlag(player().getFlag(player().playerFlagValue));
    goTo(GameState::SettingPanel);
}

// The folded face returns only if the open one was up, so callers needn't check first.
void UIManager::collapseButtonMenu() {
    if (takeDown(widgets->allButtonPanel))
        setShown(widgets->all_newButtonPanel, true);
}

void UIManager::Active_DeActive_AllButtonPanel() {
    if (isUp(widgets->allButtonPanel)) {
        collapseButtonMenu();
        return;
    }
    stopButtonShines();
    setShown(widgets->allButtonPanel, true);
}

void UIManager::enable_disable_All_Button() {
    setShown(widgets->all_newButtonPanel, !isUp(widgets->all_newButtonPanel));
}

} // namespace game
