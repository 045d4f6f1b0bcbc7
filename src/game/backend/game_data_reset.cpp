// What a device keeps of its own season when its player adopts another profile: nothing. The season's progress, skins,
// frame, picture, board and perks were won on this device by the profile that it gave up.
#include "game/backend/http_request.h"
#include "game/backend/replies/restore.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "game/items/boards_manager.h"
#include "game/items/item_choices.h"
#include "game/items/puck_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"
#include "game/progression/season_handler.h"
#include "platform/preferences.h"

namespace game {
namespace {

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

void takeOffSkins() {
    StrikerStoreData& store = *StrikerStoreData::instance;
    for (Pucks& puck : store.pucks)
        puck.puckSkinValue = noSkin;
    for (Strikers& striker : store.strikers)
        striker.strikerSkinValue = noSkin;
}

void leaveSeasonBoard() {
    if (ItemChoices::current().selectedBoards() < SeasonHandler::firstSeasonBoard)
        return;
    ItemChoices::current().setSelectedBoards(0);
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
    for (ItemStore* tab : std::initializer_list<ItemStore*>{StrikerManager::instance.get(), PuckManager::instance.get(),
                                                            BoardsManager::instance.get()})
        if (tab)
            tab->AssignData(false);
    if (PlayerProfileManager::instance) {
        PlayerProfileManager::instance->SetPlayerFrameImage();
        PlayerProfileManager::instance->SetPlayerImage();
    }
}

} // namespace

void HttpRequest::resetGameData() {
    forgetSeasonProgress();
    takeOffSkins();
    dropWonLooks();
    leaveSeasonBoard();
    endSeasonPerks();
    redraw();
}

} // namespace game
