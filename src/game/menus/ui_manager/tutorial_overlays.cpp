/*
 * Leads a new player to his first match through a chain of overlays: welcome, offline play, game
 * type, play. The offline and game type steps run the menu's own button handler first and then
 * raise the next overlay. Active_FTUEPanel takes the others down, so one overlay shows at a time.
 */
#include "game/menus/ui_manager.h"

#include "game/ads_analytics/reports.h"
#include "game/core/match_seats.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"

namespace game {

using namespace menu_access;

// An overlay that is already up is left as it is, not taken down and raised again.
void UIManager::Active_FTUEPanel(int panelNo) {
    const Ref<Node>& overlay = ftueObject.at(FtueOverlay(panelNo));
    if (isUp(overlay))
        return;
    Disable_FTUEPanel();
    overlay->setActive(true);
}

void UIManager::Disable_FTUEPanel() {
    for (const Ref<Node>& overlay : ftueObject)
        takeDown(overlay);
}

void UIManager::WELCOME_FTUE_COMPLETE() {
    widgets->welcome_FTUE_SURE_BUTTON->setActive(true);
}

void UIManager::Button_Click_FTUE_Sure() {
    reportTutorialEvent(TutorialEvent::Started);
    audio().Play_ButtonClick();
    // The next overlay points at the home screen, and a tutorial that was left ends on another.
    if (currentState != GameState::mainMenuPanel)
        goTo(GameState::mainMenuPanel);
    Active_FTUEPanel(FTUE_PLAY_OFFLINE);
}

void UIManager::Button_Click_FTUE_Offline() {
    Button_PlayOffline();
    Active_FTUEPanel(FTUE_GAME_TYPE);
}

void UIManager::Button_Click_FTUE_Carrom() {
    Button_1vs1_GameSelect(int(PlayType::POOL_TYPE));
    Active_FTUEPanel(FTUE_PLAY);
}

void UIManager::Button_Click_FTUE_Play() {
    // Set before Button_Offline_Play runs, so that the press finds the tutorial's mode.
    MatchSeats::current().setGameMode(MatchMode::FTUEMODE);
    Button_Offline_Play();
}

} // namespace game
