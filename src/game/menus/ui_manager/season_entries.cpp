/*
 * Announces a new season once and opens the season panel and the store from the menu. What was
 * already announced is kept in the preferences, so it outlasts a restart. The announcement and the
 * purchase popup share one panel and the flag seasonpanel_bool.
 */
#include "game/menus/ui_manager.h"

#include "game/ads_analytics/custom_analytics.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"

namespace game {

using namespace menu_access;

void UIManager::SeasonPopupOpen(bool enable) {
    constexpr const char* lastSeenKey = "prev_season_index";
    constexpr const char* announcedKey = "seasonPopupShow";
    if (!widgets->SeasonPopupPanel || !SeasonHandler::IsSeasonEnable)
        return;
    // The season that a player starts in is no news.
    if (preferences().getInt(lastSeenKey, -1) == -1)
        storeNumber(lastSeenKey, SeasonHandler::currentSeasonIndex);

    // Due when the current index has passed the stored one, say 4 after 3, and nothing was
    // announced yet. A first run has just stored its own index, so 3 < 3 keeps it quiet.
    const bool isDue = currentState == GameState::mainMenuPanel && isIntroductionOver() &&
                       preferences().getInt(announcedKey) == 0 && preferences().getInt("SeasonFirstTimeClaim") == 1 &&
                       preferences().getInt(lastSeenKey) < SeasonHandler::currentSeasonIndex;
    if (!isDue)
        return;
    // Both values are stored before the popup shows, so a repeated call finds nothing due.
    storeNumber(announcedKey, 1);
    storeNumber(lastSeenKey, SeasonHandler::currentSeasonIndex);
    seasonpanel_bool = enable;
    widgets->SeasonPopupPanel->setActive(enable);
}

void UIManager::openSeaonPurchasedPopup(bool) {
    // The flag follows the panel's presence, so it is not raised for a popup that the scene lacks.
    seasonpanel_bool = bool(widgets->SeasonPopupPanel);
    setShown(widgets->SeasonPopupPanel, true);
}

void UIManager::closeSeaonPurchasedPopup() {
    seasonpanel_bool = false;
    takeDown(widgets->SeasonPopupPanel);
}

void UIManager::Active_SeasonPanel() {
    if (!SeasonHandler::IsSeasonEnable)
        return;
    storeNumber("first_time_open_season", 1);
    if (AssignSeasonDataOnMainmenu::instance)
        AssignSeasonDataOnMainmenu::instance->disableNewText();
    handleSeasonAsPopup(true);
}

void UIManager::Button_Update() {
    CustomAnalytics::Instance()->SeasonUpdate();
    openStorePage();
}

void UIManager::CallSeasonSliderAnimation() {
    if (AssignSeasonDataOnMainmenu::instance && areRewardsUnlocked())
        AssignSeasonDataOnMainmenu::instance->SliderAnimation();
}

} // namespace game
