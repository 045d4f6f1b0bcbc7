/*
 * Drives the view of the new position in its two homes, the menu's popup and the match's panel;
 * the filling itself is NewPositionView's. In the menu the close button's active state doubles as
 * the lock: allowLeaving sets it, and closing or pressing back reads it before leaving. In the
 * match, opening shows the wait ring, and AssignData later swaps it for the table or the network
 * error.
 */
#include "game/progression/leagues/new_position_handler.h"

#include "engine/scene/fields.h"
#include "game/core/audio_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/match/game_manager.h"
#include "game/progression/leaderboard/league_texts.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/leagues/league_ladder.h"
#include "game/progression/reward_manager.h"

namespace game {

SCENE_COMPONENT(NewPositionHandler);
SCENE_COMPONENT(NewPositionInGameHandler);

void NewPositionHandler::describe(Fields& fields) {
    NewPositionView::describe(fields);
    SCENE_HANDLER(Button_ViewAllLeague);
    SCENE_HANDLER(Button_Close);
    SCENE_HANDLER(OnBackPressed);
}

void NewPositionHandler::allowLeaving(bool allowed) {
    if (MenuSeasonPanels::instance && MenuSeasonPanels::instance->closeButtonNewPositionPopUP)
        MenuSeasonPanels::instance->closeButtonNewPositionPopUP->setActive(allowed);
}

void NewPositionHandler::Button_ViewAllLeague() {
    AudioManager::_obj->Play_ButtonClick();
    MenuSeasonPanels::instance->Active_DeActiveAllLeaguePopup(true);
}

// A call that comes while the close button is hidden does nothing, so an unsettled league keeps
// the popup up.
void NewPositionHandler::Button_Close() {
    if (!MenuSeasonPanels::instance->closeButtonNewPositionPopUP->isActive())
        return;
    MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(false);
}

void NewPositionHandler::OnBackPressed() {
    // The return makes one press close one layer: the ladder now, this popup with the next press.
    if (AllLeagueDataHandler::instance && AllLeagueDataHandler::instance->node().isActive()) {
        MenuSeasonPanels::instance->Active_DeActiveAllLeaguePopup(false);
        return;
    }
    if (!MenuSeasonPanels::instance->closeButtonNewPositionPopUP->isActive())
        return;
    MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(false);
    // Belongs to the back press on the main menu panel alone; Button_Close leaves without it.
    if (MenuNavigation::instance->currentState == GameState::mainMenuPanel)
        RewardManager::getTime();
}

void NewPositionInGameHandler::describe(Fields& fields) {
    NewPositionView::describe(fields);
    SCENE_FIELDS(viewAllLeaugeButton_Obj, loadingObj, mainPanelObj, NetworkObj);
    SCENE_HANDLER(Button_ViewAllLeague);
}

void NewPositionInGameHandler::onEnable() {
    loadingObj->setActive(true);
    mainPanelObj->setActive(false);
    NetworkObj->setActive(false);
}

void NewPositionInGameHandler::onDisable() {
    // The base stops only the promotion. ClearData then cancels the delayed calls too and empties
    // the table, so nothing of this showing runs on or is left for the next.
    NewPositionView::onDisable();
    ClearData();
}

/// A reply that arrives after the panel was closed finds nothing to fill.
void NewPositionInGameHandler::AssignData(bool error) {
    if (!node().isShown())
        return;
    loadingObj->setActive(false);
    mainPanelObj->setActive(!error);
    NetworkObj->setActive(error);
    if (!error)
        NewPositionView::AssignData();
}

std::string NewPositionInGameHandler::previousRankText(const LeagueLeaderboardData& league) const {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return game::previousRankText(league.LeagueRank, league.LeagueMaxUsers);
}

/// The ladder is the menu's: in the match the button shows only where a menu is there to open it.
void NewPositionInGameHandler::hideButton() {
    // Without a game manager the match counts as not over, so the button then depends on the menu
    // alone.
    const bool gameOver = GameManager::inst && GameManager::inst->gameOverObject->isActive();
    viewAllLeaugeButton_Obj->setActive(MenuSeasonPanels::instance && !gameOver);
}

void NewPositionInGameHandler::Button_ViewAllLeague() {
    AudioManager::_obj->Play_ButtonClick();
    if (MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->Active_DeActiveAllLeaguePopup(true);
}

} // namespace game
