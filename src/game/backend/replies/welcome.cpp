/*
 * Handles the reply that opens a session with the backend. onWelcome sorts it by the result of its
 * profile part: an unknown profile leaves at once, a good one goes through openSession, and a
 * damaged one is sent again from the device. The later steps run for every reply but the unknown
 * profile, and the daily reward is offered last, if nothing has withheld it. Other subsystems join
 * in through readWelcome and offerDailyRewardBy.
 */
#include "game/backend/replies/welcome.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/replies/configuration.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/reading.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "game/core/save_load.h"
#include "game/core/timer_helper.h"
#include "platform/preferences.h"

#include <vector>

namespace game {

using platform::Json;

namespace {

/// Only a player who was ranked this high is told that he has been overtaken.
constexpr int lowestWatchedRank = 10;

std::vector<void (*)(const Json& data)>& readers() {
    static std::vector<void (*)(const Json& data)> registered;
    return registered;
}

using Offer = void (*)();

Offer& dailyRewardOffer() {
    static Offer offer = nullptr;
    return offer;
}

// Holds the finding of the latest welcome that got past the check for an unknown profile, so a
// later sound welcome clears it.
bool& serverProfileDamaged() {
    static bool damaged = false;
    return damaged;
}

TARNWICK_REGISTRATION_POINTS welcomePoints{
    {"readWelcome", registration_points::SetBy::start, [] { return !readers().empty(); }},
    {"offerDailyRewardBy", registration_points::SetBy::start, [] { return dailyRewardOffer() != nullptr; }},
};

void takeRewardFlags(const Json& profile) {
    if (!profile.has("InviteRewardGiven"))
        return;
    // The server's copy may predate this device's thanks for an invitation, which must not be undone: a player
    // thanks one invitation only.
    if (profile["InviteRewardGiven"].asBool())
        PlayerProfileManager::setInviteRewardGiven(true);
    // Ads are removed by a purchase, which another device may not have heard of when it last wrote the profile.
    if (profile["IsRemoveAds"].asBool())
        SaveLoad::savedGames.isRemoveAds = true;
}

void startAdsAndAnalytics(const Json& config) {
    if (!config.exists())
        return;
    ABTestManager& tests = *ABTestManager::manager;
    // Both parts take in the configuration before the analytics are started.
    tests.aBTestGroup.parseConfig(config);
    tests.analytics->parseConfig(config);
    tests.analytics->init();
    // A key that the configuration leaves out keeps the value already set; the same goes for the
    // next one.
    if (config.has("shitAdFromAbTesting"))
        ABTestManager::shitAdFromAbTesting = config["shitAdFromAbTesting"].asInt();
    if (config.has("blockResumeAd"))
        ZyndarAds::blockResumeAd = config["blockResumeAd"].asBool();
}

/// Returns whether the daily reward may be offered.
bool openSession(const Json& reply, const Json& profile, const Json& config) {
    takeRewardFlags(profile);
    // A version that is not a JSON number throws here. The reward flags are already taken by then,
    // but the rules, the clock, the readers and the rest of onWelcome are not reached.
    HttpRequest::globalVersion = readStrictInt(reply, "GlobalVersion");
    applyWelcomeRules(config);
    const bool mayOfferDailyReward = onProfileWelcomed(profile);
    startAdsAndAnalytics(config);
    TimerHelper::timeReceivedSuccess(reply["time"].asLong());
    // Readers run in the order of their registration, after the profile, the configuration and the
    // time have been dealt with, and each gets the whole data part rather than a piece of it.
    for (const auto reader : readers())
        reader(reply["Data"]);
    return mayOfferDailyReward;
}

void showWhetherBlocked() {
    if (!MenuProfilePanels::instance)
        return;
    const Game& saved = SaveLoad::savedGames;
    if (saved.isBlocked) {
        const PlayerProfileManager& player = *PlayerProfileManager::instance;
        endMenuLoading(false);
        MenuProfilePanels::instance->fillBlockedNotice(player.playerFb_Id, saved.playerImageValue, saved.playerUrl,
                                                       std::to_string(player.playerUser_Id));
    }
    // Set in both cases, so that a popup left open by an earlier welcome closes once the player is
    // no longer blocked.
    if (const Ref<Node>& popup = MenuProfilePanels::instance->userBlockedPopup)
        popup->setActive(saved.isBlocked);
}

/// What the server keeps of the profile, as the device holds it: a restore reads nothing else.
void sendWholeProfile() {
    for (const HTTP_STATE part : {HTTP_STATE::UPDATE_PROFILE_ECONOMY, HTTP_STATE::UPDATE_PROFILE,
                                  HTTP_STATE::UPDATE_PROFILE_STATICSTICS, HTTP_STATE::UPDATE_PROFILE_TROPHIES})
        followUp(part);
}

bool wasOvertakenInLeague(const Json& closing) {
    if (closing["CloseLeageWelcomAPIHelper"].asString() != resultOk || !closing.has("LeagueRank"))
        return false;
    const int lastRank = platform::preferences().getInt(CavantorConstants::leagueLastRankKey);
    // A larger number is a worse rank. From 4 to 7 counts as overtaken, and so does 10 to 11, but
    // 12 to 20 does not, since the player was not ranked high enough before.
    return closing["LeagueRank"].asInt() > lastRank && lastRank <= lowestWatchedRank;
}

} // namespace

void readWelcome(void (*reader)(const Json& data)) {
    // Readers are added and never removed, so one registered twice is called twice for each
    // welcome.
    readers().push_back(reader);
}

void onWelcome(const Json& reply) {
    const Json& account = reply["Data"]["Profile"];
    const Json& config = reply["Data"]["Config"]["Data"];
    const std::string result = account["Result"].asString();
    // Nothing below applies to an account that the backend does not know: no session is opened and
    // no reward is offered.
    if (result == "Error" && account["Code"].asInt() == codeUnknownProfile)
        return onProfileUnknown(account);
    // The device plays on with its own copy, as without a welcome, and the server's is made again from it.
    const bool damaged = result == "Error" && account["Code"].asInt() == codeDamagedProfile;
    serverProfileDamaged() = damaged;
    if (damaged)
        sendWholeProfile();

    // A good profile lets openSession decide about the reward, a damaged one allows it, and any
    // other result withholds it. Without openSession the global version, the time and the readers
    // get nothing from this reply.
    bool mayOfferDailyReward = result == resultOk ? openSession(reply, account["Data"], config) : damaged;

    followUp(HTTP_STATE::GET_TIME_COUNTRY);
    HttpRequest::handleAppInvite();
    showWhetherBlocked();
    AnalyticsData::loadEventValues();
    CustomAnalytics::Instance()->InitZyndarAnalytics(config["enableAnalytics"].asBool());
    // News of having been overtaken takes the place of the daily reward for this welcome: the
    // league's board is fetched instead.
    if (wasOvertakenInLeague(reply["Data"]["CloseLeageWelcomAPIHelper"])) {
        followUp(HTTP_STATE::GET_LEAGUE_LEADERBOARD);
        mayOfferDailyReward = false;
    }
    applyWelcomeOffers(config);
    if (mayOfferDailyReward)
        offerDailyReward();
}

bool isServerProfileDamaged() {
    return serverProfileDamaged();
}

void offerDailyRewardBy(void (*offer)()) {
    // There is one slot, so a later call replaces the offer set before.
    dailyRewardOffer() = offer;
}

void offerDailyReward() {
    // With no offer registered, the call does nothing.
    if (dailyRewardOffer())
        dailyRewardOffer()();
}

} // namespace game
