#include "game/backend/replies/configuration.h"

#include "game/backend/cavantor_constants.h"
#include "game/core/global_info.h"
#include "game/core/player_profile_manager.h"
#include "game/events/event_handler.h"
#include "game/items/booster_handler.h"
#include "game/menus/sale_booster_handler.h"
#include "game/menus/scroll_sanp.h"
#include "game/progression/season_handler.h"
#include "platform/json.h"
#include "platform/preferences.h"

namespace game {

using platform::Json;

namespace {

void take(const Json& value, int& setting) {
    if (value.exists())
        setting = value.asInt();
}

void take(const Json& value, bool& setting) {
    if (value.exists())
        setting = value.asBool();
}

void take(const Json& value, std::vector<int>& setting) {
    if (value.exists())
        setting = value.asInts();
}

/// A switch that must hold from the very start of the next run is also stored, as 1 or -1.
void takeAndStore(const Json& value, bool& setting, std::string_view preference) {
    if (!value.exists())
        return;
    setting = value.asBool();
    platform::preferences().setInt(preference, setting ? 1 : -1);
    platform::preferences().save();
}

void takeBoosterPacks(const Json& values, int GlobalInfo::IAPDATA::* column) {
    auto& packs = GlobalInfo::inst->aimBoosterIAPDatas;
    for (std::size_t i = 0; i < std::min(values.items().size(), packs.size()); ++i)
        packs[i].*column = values[i].asInt();
}

void applyMatchmaking(const Json& config) {
    PlayerProfileManager& rules = *PlayerProfileManager::instance;
    take(config["reducePercTrophies"], rules.reducePercTrophies);
    take(config["nearPercTrophies"], rules.nearPercTrophies);
    take(config["shieldsGapAllowed"], rules.shieldsGapAllowed);
    take(config["shieldsSlabs"], rules.shieldsSlabs);
    take(config["shieldsGapHardCapWaitTime"], rules.shieldsGapHardCapWaitTime);
    if (readMatchmakingSettings)
        readMatchmakingSettings(config);
}

void applyCommonRules(const Json& config) {
    CavantorConstants::setVersionOnServer(config);
    take(config["enableAutoScrollSnap"], ScrollSanp::enableAutoScrollSnap);
    GlobalInfo::setRemoveAdsSettings(config["removeAds"]);
    takeAndStore(config["enable_vivox"], GlobalInfo::isVoiceOpen, "VIVOX_new");
    takeAndStore(config["facebook_login_Enable_from_Server"], GlobalInfo::facebook_login_Enable_from_Server,
                 "facebook_login_Enable_from_Server");
    GlobalInfo::facebook_MSG = config["facebook_MSG"].asString(GlobalInfo::facebook_MSG);
    applyMatchmaking(config);
}

void applyCommonOffers(const Json& config) {
    takeBoosterPacks(config["ACTUAL_PRICE"], &GlobalInfo::IAPDATA::actualValue);
    takeBoosterPacks(config["PERCENTAGE_PRICE"], &GlobalInfo::IAPDATA::percentageValue);
    BoosterHandler::setConfig(config);
    SeasonHandler::setConfig(config);
    EventHandler::Instance->setConfig(config);
}

} // namespace

void applyConfiguration(const Json& config) {
    applyCommonRules(config);
    applyCommonOffers(config);
}

void applyWelcomeRules(const Json& config) {
    applyCommonRules(config);
    PlayerProfileManager& rules = *PlayerProfileManager::instance;
    take(config["trophiesOnVictory"], rules.trophiesOnVictory);
    take(config["trophiesOnLoss"], rules.trophiesOnLoss);
    take(config["isLeagueSystemActive"], rules.isLeagueSystemActive);
}

void applyWelcomeOffers(const Json& config) {
    takeBoosterPacks(config["OFFTER_PRICE"], &GlobalInfo::IAPDATA::offerValue);
    SaleBoosterHandler::setConfig();
    applyCommonOffers(config);
}

} // namespace game
