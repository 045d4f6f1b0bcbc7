/*
 * Fills the profile screen with the player's identity, level, striker, pucks and match record.
 * SetProfile runs one method for each part, and each reads its figures from the managers and
 * static counters that own them and writes them to the widgets. No figures are kept here, so a
 * change shows after SetProfile is called again. The managers must exist by then, because their
 * instances are used without a check.
 */
#include "game/core/profile_stats_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/economy_manager.h"
#include "game/core/global_info.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/events/event_reward_handler.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"
#include "game/progression/season_handler.h"

#include <fmt/core.h>

namespace game {
namespace {

/// Skins with higher ids come from events.
constexpr int lastSeasonSkin = 20;

// Icon and name are separate so that withSkin can replace either one and leave the other plain.
struct ItemLook {
    Picture icon;
    std::string name;
};

/// The look of a skin that the player has won. Whatever is not found stays as in `plain`.
template <typename Skin>
ItemLook withSkin(ItemLook plain, int skinId, std::vector<Skin> WonSkins::* list, std::string Skin::* name,
                  Picture (WonSkins::*iconOf)(int) const) {
    // The member pointers let this one function serve strikers and pucks, whose skins sit in
    // different lists and name their text fields differently.
    if (skinId == noSkin)
        return plain;
    const WonSkins& season = *SeasonHandler::instance;
    const WonSkins& events = *EventRewardHandler::getInstance();
    // Skin 20 is looked up in the season first and in the events if the season has no icon for it,
    // while skin 21 goes straight to the events.
    const Picture seasonIcon = skinId <= lastSeasonSkin ? (season.*iconOf)(skinId) : Picture();
    if (const Picture icon = seasonIcon ? seasonIcon : (events.*iconOf)(skinId))
        plain.icon = icon;
    // Both sources are searched whatever the id. There is no early exit, so if both list the same
    // id, the event's name wins.
    for (const WonSkins* source : {&season, &events})
        for (const Skin& skin : source->*list)
            if (skin.id == skinId)
                plain.name = skin.*name;
    return plain;
}

void show(const ItemLook& look, Image& image, Label& label) {
    image.picture = look.icon;
    StringConstants::setString(label, StringConstants::getLocalisedName(look.name));
}

void showNumber(Label& label, std::int64_t number) {
    label.setText(std::to_string(number));
}

} // namespace

SCENE_COMPONENT(ProfileStatsHandler);

// Every widget that the methods below write to is listed here. A new one belongs in this list as
// well, since those methods use the widgets without a null check.
void ProfileStatsHandler::describe(Fields& fields) {
    SCENE_FIELDS(userName, userId, profilePic, profileFlag, profileFrame, xptext, xpLeveltext, xpSlider);
    SCENE_FIELDS(strikerName, strikerImage, puckName, puckImage, weightstrikerGreenFill);
    SCENE_FIELDS(aimstrikerGreenFill, aimstrikerYellowFill, powerstrikerGreenFill, powerstrikerYellowFill);
    SCENE_FIELDS(coinsText, bestWinStreak, currenWinStreak, winRate, gamesWon, totalGamesPlayed, totalTrophies);
}

void ProfileStatsHandler::SetProfile() {
    showIdentity();
    showXp();
    showStriker();
    showPucks();
    showRecord();
}

void ProfileStatsHandler::showIdentity() {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    profilePic->picture = player.playerImage;
    profileFlag->picture = player.getFlag(player.playerFlagValue);
    profileFrame->picture = player.playerFrameImage;
    // PlayerName is used instead of the bare member so that a player without a name is shown with
    // the fallback.
    userName->setPlainText(player.PlayerName());
    // A dash stands in for the number while no user is present.
    userId->setText(player.isUserPresent() ? std::to_string(player.playerUser_Id) : "–");
}

void ProfileStatsHandler::showXp() {
    const EconomyManager& economy = *EconomyManager::instance;
    const int required = economy.xpRequiredAt(economy.MasterXpLevel);
    showNumber(*xpLeveltext, economy.MasterXpLevel);
    xptext->setText(fmt::format("{}/{}", economy.MasterXp, required));
    // The casts keep the fraction: 150 of 600 fills a quarter of the bar, where whole-number
    // division would give 0.
    xpSlider->setValue(static_cast<float>(economy.MasterXp) / static_cast<float>(required));
}

void ProfileStatsHandler::showStriker() {
    const Strikers& striker = StrikerStoreData::instance->striker(GlobalInfo::inst->defaultStriker());
    // withSkin works on a copy of the striker's icon and name, so putting a skin over them leaves
    // the store's own entry unchanged.
    show(withSkin({striker.icon, striker.name}, striker.strikerSkinValue, &WonSkins::strikerSkinList,
                  &StrikerSkin::strikerName, &WonSkins::getStrikerSkinIcon),
         *strikerImage, *strikerName);
    // Green bars show the present value and yellow ones the next value. Weight has a green bar
    // alone.
    aimstrikerGreenFill->fillAmount = striker.getCalculatedAimForUI();
    aimstrikerYellowFill->fillAmount = striker.getNextCalculatedAimForUI();
    powerstrikerGreenFill->fillAmount = striker.getCalculatedForceForUI();
    powerstrikerYellowFill->fillAmount = striker.getNextCalculatedForceForUI();
    weightstrikerGreenFill->fillAmount = striker.getWeightForUI();
}

// Takes the same route as the striker, with the group icon as the plain picture.
void ProfileStatsHandler::showPucks() {
    const Pucks& pucks = StrikerStoreData::instance->puck(GlobalInfo::inst->myDefalutPiece());
    show(withSkin({pucks.puckGroupIcon, pucks.name}, pucks.puckSkinValue, &WonSkins::puckSkinList, &PuckSkin::puckName,
                  &WonSkins::getPuckSkinIcon),
         *puckImage, *puckName);
}

void ProfileStatsHandler::showRecord() {
    // Both counters are widened to 64 bits, which leaves room for the multiplication by 100 below.
    const std::int64_t played = AnalyticsData::totalMatchesOnline;
    const std::int64_t won = AnalyticsData::totalVictoriesOnline;
    showNumber(*coinsText, EconomyManager::instance->masterCoins());
    showNumber(*bestWinStreak, AnalyticsData::bestWinStreak);
    showNumber(*currenWinStreak, AnalyticsData::currentWinStreak);
    showNumber(*gamesWon, won);
    showNumber(*totalGamesPlayed, played);
    // The rate is cut down to a whole percent: 7 wins in 9 matches show 77%. Before the first
    // online match it shows 0%, which also avoids a division by zero.
    winRate->setText(fmt::format("{}%", played > 0 ? won * 100 / played : 0));
    // Players know the matchmaking rating as their trophies.
    showNumber(*totalTrophies, SaveLoad::savedGames.playerShields);
}

} // namespace game
