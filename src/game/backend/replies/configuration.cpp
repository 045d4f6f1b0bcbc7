/*
 * Spreads one configuration reply over the objects that own its settings: some values are written
 * here, and the rest go to readers that other code registers for a step. A plain configuration
 * reply goes through applyConfiguration, a welcome reply through applyWelcomeRules and later
 * applyWelcomeOffers, and both paths share the common rules and offers. Readers have to be
 * registered before a reply arrives, as a step without readers is passed over silently.
 */
#include "game/backend/replies/configuration.h"

#include "game/backend/cavantor_constants.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "game/core/server_settings.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <array>
#include <vector>

namespace game {

using platform::Json;

namespace {

using Reader = void (*)(const Json& config);

std::vector<Reader>& readersOf(SettingsStep step) {
    // One slot for each SettingsStep, indexed by its value: offers is 4, the last that fits. A
    // further step needs a larger array, or at() throws.
    static std::array<std::vector<Reader>, 5> readers;
    return readers.at(std::size_t(step));
}

bool isRead(SettingsStep step) {
    return !readersOf(step).empty();
}

TARNWICK_REGISTRATION_POINTS settingsPoints{
    TARNWICK_KEY(readSettings, SettingsStep::rules, isRead),
    TARNWICK_KEY(readSettings, SettingsStep::salePrices, isRead),
    TARNWICK_KEY(readSettings, SettingsStep::saleOffer, isRead),
    TARNWICK_KEY(readSettings, SettingsStep::prices, isRead),
    TARNWICK_KEY(readSettings, SettingsStep::offers, isRead),
};

void applyReaders(SettingsStep step, const Json& config) {
    for (Reader reader : readersOf(step))
        reader(config);
}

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
    // An absent key leaves the stored preference alone too, so the next run still finds the value
    // stored last.
    if (!value.exists())
        return;
    setting = value.asBool();
    platform::preferences().setInt(preference, setting ? 1 : -1);
    platform::preferences().save();
}

void applyMatchmaking(const Json& config) {
    PlayerProfileManager& rules = *PlayerProfileManager::instance;
    take(config["reducePercTrophies"], rules.reducePercTrophies);
    take(config["nearPercTrophies"], rules.nearPercTrophies);
    take(config["shieldsGapAllowed"], rules.shieldsGapAllowed);
    take(config["shieldsSlabs"], rules.shieldsSlabs);
    take(config["shieldsGapHardCapWaitTime"], rules.shieldsGapHardCapWaitTime);
    // Runs after the matchmaking values are set, so a rules reader that looks at them sees the new
    // ones.
    applyReaders(SettingsStep::rules, config);
}

void applyCommonRules(const Json& config) {
    CavantorConstants::setVersionOnServer(config);
    ServerSettings::setRemoveAdsSettings(config["removeAds"]);
    takeAndStore(config["enable_vivox"], ServerSettings::isVoiceOpen, "VIVOX_new");
    takeAndStore(config["facebook_login_Enable_from_Server"], ServerSettings::facebook_login_Enable_from_Server,
                 "facebook_login_Enable_from_Server");
    ServerSettings::facebook_MSG = config["facebook_MSG"].asString(ServerSettings::facebook_MSG);
    applyMatchmaking(config);
}

void applyCommonOffers(const Json& config) {
    applyReaders(SettingsStep::prices, config);
    applyReaders(SettingsStep::offers, config);
}

} // namespace

void readSettings(SettingsStep step, void (*reader)(const Json& config)) {
    readersOf(step).push_back(reader);
}

void applyConfiguration(const Json& config) {
    applyCommonRules(config);
    applyCommonOffers(config);
}

void applyWelcomeRules(const Json& config) {
    applyCommonRules(config);
    PlayerProfileManager& rules = *PlayerProfileManager::instance;
    // The rules readers have already run inside applyCommonRules, so they still see the earlier
    // values of these three settings.
    take(config["trophiesOnVictory"], rules.trophiesOnVictory);
    take(config["trophiesOnLoss"], rules.trophiesOnLoss);
    // onProfileWelcomed checks this before it asks for the league leaderboard, so the rules have
    // to be applied before the account.
    take(config["isLeagueSystemActive"], rules.isLeagueSystemActive);
}

void applyWelcomeOffers(const Json& config) {
    // The full order in a welcome is salePrices, saleOffer, prices, offers; the last two are the
    // steps that a plain configuration reply runs as well.
    applyReaders(SettingsStep::salePrices, config);
    applyReaders(SettingsStep::saleOffer, config);
    applyCommonOffers(config);
}

} // namespace game
