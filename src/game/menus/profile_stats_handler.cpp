/*
 * Gathers the player's identity, experience, equipment and record from the game's managers and
 * hands them to the ProfileSheet base for display. SetProfile runs at each enabling and reads
 * everything anew, so the managers must exist by then. Won skins are laid over the plain look of
 * the chosen striker and pucks.
 */
#include "game/menus/profile_stats_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/events/event_reward_handler.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/text_formats.h"
#include "game/progression/season_handler.h"

namespace game {
namespace {

/// The look of a skin that the player has won. Whatever is not found stays as in `plain`.
template <typename Skin>
ItemLook withSkin(ItemLook plain, int skinId, std::vector<Skin> WonSkins::* list, std::string Skin::* name,
                  Picture (WonSkins::*iconOf)(int) const) {
    // One template serves strikers and pucks: the member pointers say which list, name and icon
    // lookup of WonSkins to use.
    if (skinId == noSkin)
        return plain;
    const WonSkins& season = *SeasonHandler::instance;
    const WonSkins& events = *EventRewardHandler::getInstance();
    // Ids above lastSeasonSkin get no season icon. They, and season ids whose icon is missing,
    // fall back to the events' icon.
    const Picture seasonIcon = skinId <= ProfileSheet::lastSeasonSkin ? (season.*iconOf)(skinId) : Picture();
    if (const Picture icon = seasonIcon ? seasonIcon : (events.*iconOf)(skinId))
        plain.icon = icon;
    // Names are sought in both sources whatever the id. The search does not stop at a match, so an
    // id found in both takes the name from the events, while its icon prefers the season.
    for (const WonSkins* source : {&season, &events})
        for (const Skin& skin : source->*list)
            if (skin.id == skinId)
                plain.name = skin.*name;
    // Icon and name are replaced independently: a skin with an icon but no list entry keeps the
    // plain name.
    return plain;
}

} // namespace

SCENE_COMPONENT(ProfileStatsHandler);

void ProfileStatsHandler::describe(Fields& fields) {
    describeSheet(fields);
}

// Can be called again at any time to refresh an open sheet, since it keeps nothing from the call
// before.
void ProfileStatsHandler::SetProfile() {
    showIdentity();
    showXp(EconomyManager::instance->MasterXpLevel, EconomyManager::instance->MasterXp);
    showEquipment();
    showRecord();
}

void ProfileStatsHandler::showIdentity() {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    profilePic->picture = player.playerImage;
    profileFlag->picture = player.getFlag(player.playerFlagValue);
    frameImage->picture = player.playerFrameImage;
    showPlayerName(userName, player.PlayerName());
    showUserId(player.playerUser_Id);
}

void ProfileStatsHandler::showEquipment() {
    // The stored choice names the striker, and that striker's own strikerSkinValue then decides
    // whether a skin covers its look.
    const Strikers& striker = StrikerStoreData::instance->striker(ItemChoices::current().defaultStriker());
    showStriker(striker, striker.upgradeLevel,
                withSkin(ItemLook::of(striker), striker.strikerSkinValue, &WonSkins::strikerSkinList,
                         &StrikerSkin::strikerName, &WonSkins::getStrikerSkinIcon));
    const Pucks& pucks = StrikerStoreData::instance->puck(ItemChoices::current().myDefalutPiece());
    showPucks(withSkin(ItemLook::of(pucks), pucks.puckSkinValue, &WonSkins::puckSkinList, &PuckSkin::puckName,
                       &WonSkins::getPuckSkinIcon));
}

void ProfileStatsHandler::showRecord() {
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new figure has to go in its proper place.
    showFigures({.coins = EconomyManager::instance->masterCoins(),
                 .bestStreak = AnalyticsData::bestWinStreak,
                 .currentStreak = AnalyticsData::currentWinStreak,
                 .won = AnalyticsData::totalVictoriesOnline,
                 .played = AnalyticsData::totalMatchesOnline});
    // Players know the matchmaking rating as their trophies.
    totalTrophies->setText(std::to_string(SaveLoad::savedGames.playerShields));
}

} // namespace game
