// What a device keeps of its own season when its player adopts another profile: nothing. The season's progress, skins,
// frame, picture, board and perks were won on this device by the profile that it gave up.
#include "game/backend/game_data_reset.h"

#include "game/backend/http_request.h"
#include "game/backend/replies/restore.h"
#include "game/core/global_info.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "game/progression/season_handler.h"
#include "platform/preferences.h"

#include <array>
#include <vector>

namespace game {
namespace {

std::vector<void (*)()>& resetsIn(ResetStep step) {
    static std::array<std::vector<void (*)()>, 2> resets;
    return resets.at(std::size_t(step));
}

void run(ResetStep step) {
    for (void (*reset)() : resetsIn(step))
        reset();
}

platform::Preferences& prefs() {
    return platform::preferences();
}

void forgetSeasonProgress() {
    SaveLoad::savedGames.setSeasonRewardPoint(0);
    SaveLoad::savedGames.setSeasonCurrentStage(0);
    for (const char* key : {SeasonHandler::storageKey, "panel_scroll"})
        if (prefs().hasKey(key))
            prefs().deleteKey(key);
    if (MenuSeasonPanels::instance && MenuSeasonPanels::instance->seasonAsPopup)
        MenuSeasonPanels::instance->handleSeasonAsPopup(false);
}

void leaveSeasonBoard() {
    GlobalInfo& info = *GlobalInfo::inst;
    if (info.selectedBoards() < SeasonHandler::firstSeasonBoard)
        return;
    info.setSelectedBoards(0);
    SaveLoad::savedGames.setSelectedBoard(0);
}

void endSeasonPerks() {
    ServerSettings::lobbyVideoRewards = ServerSettings::defaultVideoRewardsValue;
    ServerSettings::lobbyVideoGemsRewards = ServerSettings::defaultVideoGemsRewardsValue;
    prefs().setInt("isExtraRewardvalue", ServerSettings::lobbyVideoRewards);
    prefs().setInt("isExtraGemsRewardvalue", ServerSettings::lobbyVideoGemsRewards);
    prefs().setInt("isExtraRewardCollected", 0);
    prefs().setInt("extraRewardInPercentanage", 0);
    prefs().setString("startExtraRewardTime", "");
    prefs().setString("startNoAdsRewardTime", "");
    prefs().setInt("isNoAdsRewardvalue", 0);
    SaveLoad::savedGames.setIsRemoveAdsSeason(false);
    prefs().save();
}

void redraw() {
    run(ResetStep::redraw);
    if (PlayerProfileManager::instance) {
        PlayerProfileManager::instance->SetPlayerFrameImage();
        PlayerProfileManager::instance->SetPlayerImage();
    }
}

} // namespace

void resetInStep(ResetStep step, void (*reset)()) {
    resetsIn(step).push_back(reset);
}

void HttpRequest::resetGameData() {
    forgetSeasonProgress();
    run(ResetStep::wornLooks);
    dropWonLooks();
    leaveSeasonBoard();
    endSeasonPerks();
    redraw();
}

} // namespace game
