/*
 * Builds the parameters of game events and passes them to the platform's analytics. Simple events
 * are logged at once through `log`; the others fill the static `dictionaryToSend`, and
 * `logEngineEvent` later sends it under a title. There is one slot and no queue, so the title must
 * be logged before another event's data replaces the first. Match and challenge events also go
 * straight to the milestone reports, without waiting for a title. Totals come from `AnalyticsData`
 * as they stand at the call, so a match has to be counted beforehand to be included.
 */
#include "game/ads_analytics/custom_analytics.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/analytics/analytics_request.h"
#include "game/ads_analytics/analytics/platform_events.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/milestone_reports.h"
#include "game/core/match_types.h"
#include "game/core/save_load.h"
#include "platform/attribution.h"
#include "platform/device.h"

#include <fmt/core.h>

namespace game {

using platform::Json;

namespace {

/// Hands a milestone to the push service's analytics too, once it has registered.
template <class... Params, class... Args>
void reportMilestone(void (MilestoneReports::*report)(Params...), Args... args) {
    // A milestone that comes before the receiver is set is dropped, not kept for later. The
    // method's parameter types are deduced apart from the arguments, so the arguments may convert,
    // as a 64-bit count does where a method takes another number type.
    if (milestoneReports)
        (milestoneReports().*report)(args...);
}

using Amount = CustomAnalytics::Amount;

void log(std::string name) {
    platform::analytics().logEvent(std::move(name));
}

// Any value other than 0 counts as two against two.
const char* getModeString(int vsMode) {
    return vsMode != 0 ? "2v2" : "1v1";
}

// Values other than the two listed, unknown ones included, are reported as "FREE_STYLE".
const char* getTypeString(int type) {
    switch (PlayType(type)) {
    case PlayType::POOL_TYPE: return "POOL";
    case PlayType::CARROM_TYPE: return "CARROM";
    default: return "FREE_STYLE";
    }
}

// Anything that is neither easy nor medium is reported as "HARD", including a value outside the
// enumeration.
const char* getDificultyString(int Difficulty_Key) {
    switch (Difficulty(Difficulty_Key)) {
    case Difficulty::EAZY_DIFFICULTY_MODE: return "EASY";
    case Difficulty::MEDIUM_DIFFICULTY_MODE: return "MEDIUM";
    default: return "HARD";
    }
}

// Gives the matches of one connectivity, not the sum of both; the sum is
// `AnalyticsData::totalMatches`.
Amount getTotalMatchesPlayed(bool isOnline) {
    return isOnline ? AnalyticsData::totalMatchesOnline : AnalyticsData::totalMatchesOffline;
}

Amount getTotalVictories(bool isOnline) {
    return isOnline ? AnalyticsData::totalVictoriesOnline : AnalyticsData::totalVictoriesOffline;
}

Amount getTotalLosses(bool isOnline) {
    return isOnline ? AnalyticsData::totalLossesOnline : AnalyticsData::totalLossesOffline;
}

// The members that match events have in common. Callers add their own, or erase one, before the
// event is sent, so renaming a key here changes the started and the game-over events together.
Json matchData(int vsMode, int type, Amount coins, int xp, bool isOnline) {
    return Json::object({{"Mode", getModeString(vsMode)},
                         {"Connectivity", isOnline ? "Online" : "Offline"},
                         {"Type", getTypeString(type)},
                         {"Coins", coins},
                         {"Xp", xp}});
}

Json challengeData(int level, int xp, Amount coins, Amount gems) {
    return Json::object({{"Level", level}, {"Xp", xp}, {"Coins", coins}, {"Gems", gems}});
}

Json standingData(int xp, Amount coins, Amount gems) {
    return Json::object({{"Xp", xp}, {"Coins", coins}, {"Gems", gems}});
}

// Takes the object by value and adds the four members that every unlock and upgrade shares, so
// callers pass a temporary holding just what is particular to their event. The price is text and
// goes out as it is given.
Json withItem(Json data, std::string_view name, int index, std::string_view purchaseType, std::string_view price) {
    return data.set("Name", name).set("Index", index).set("UnlockType", purchaseType).set("PurchaseValue", price);
}

} // namespace

SCENE_COMPONENT(CustomAnalytics);

void CustomAnalytics::describe(Fields& fields) {
    // Exposes the request template as a scene field, which `fillPool` relies on when the component
    // starts.
    SCENE_FIELDS(httpreQuest);
}

void CustomAnalytics::onStart() {
    fillPool();
    // The callback captures nothing and touches static state only, so it does not depend on this
    // component still existing when the answer comes.
    platform::attribution().requestInstallData(platform::device().uniqueIdentifier(), [](const Json& data) {
        // Without install data the pending parameters stay as they are and attribution is not
        // marked as received.
        if (!data.exists())
            return;
        AppFlyerEvent(data);
        isAttributionReceived = true;
    });
}

void CustomAnalytics::REMOVE_ADS_OFFER(std::string_view offer) {
    log(fmt::format("REMOVE_ADS_OFFER_{}", offer));
}

void CustomAnalytics::REMOVE_ADS_NEW_YEAR(int price) {
    log(fmt::format("REMOVE_ADS_{}", price));
}

void CustomAnalytics::OpenSeasonPopup() {
    log("GOLD_Pass_Purchased");
}

void CustomAnalytics::DiwaliOfferCalim() {
    log("XMAS_OFFER_Claim");
}

void CustomAnalytics::SeasonFreeReward(int index, std::string_view /*seasonName*/) {
    log(fmt::format("Season_Sci_Fi_Free_Reward_{}", index));
}

void CustomAnalytics::SeasonVideoReward(int index, std::string_view /*seasonName*/) {
    log(fmt::format("Season_Sci_Fi_Video_Reward_{}", index));
}

void CustomAnalytics::SeasonUpdate() {
    log("new_season_update_click");
}

void CustomAnalytics::Rewarded_Ad_NOT_Shown() {
    log("Rewarded_Ad_NOT_Shown");
}

void CustomAnalytics::Rewarded_Ad_Shown_Failed() {
    log("Rewarded_Ad_Shown_Failed");
}

void CustomAnalytics::Fullscreen_Ad_NOT_Shown() {
    log("Fullscreen_Ad_NOT_Shown");
}

void CustomAnalytics::Booster_Purchase(std::string_view name) {
    log(std::string(name));
}

void CustomAnalytics::Booster_Selected(bool isGems) {
    if (isGems)
        log("Booster_Gems_Selected");
    log("Booster_Selected");
}

void CustomAnalytics::GameMatchMakingClicked(int lobby, int vsMode, int type, Amount lobyMoney, int Xp,
                                             Amount totalCoins, Amount gems) {
    // Takes the online count of the chosen mode alone: with 30 matches of 1v1 and 8 of 2v2, a
    // `vsMode` of 1 reports 8.
    const Amount matches = vsMode != 0 ? AnalyticsData::total2V2MatchesOnline : AnalyticsData::total1V1MatchesOnline;
    dictionaryToSend = Json::object({{"Lobby", lobby},
                                     {"Type", getTypeString(type)},
                                     {"LobbyMoney", lobyMoney},
                                     {"Coins", totalCoins},
                                     {"Gems", gems},
                                     {"Xp", Xp},
                                     {"TotalMatches", matches}});
}

void CustomAnalytics::GameStartedEvent(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty,
                                       bool /*withBot*/) {
    // The milestone gets the total over both connectivities, while the event's "TotalMatches" has
    // only the current one. With 12 online and 5 offline matches counted, an online start reports
    // 17 here and 12 in the event.
    reportMilestone(&MilestoneReports::matchesPlayedEvent, AnalyticsData::totalMatches, Xp);
    GameStartedEventGeneric(vsMode, type, totalCoins, Xp, isOnline, diffyCulty);
}

void CustomAnalytics::GameStartedEventWithBot(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline,
                                              int /*diffyCulty*/) {
    dictionaryToSend =
        matchData(vsMode, type, totalCoins, Xp, isOnline).set("TotalMatches", getTotalMatchesPlayed(isOnline));
    // Only the label is removed; `isOnline` has already chosen which total was set above.
    dictionaryToSend.erase("Connectivity");
}

void CustomAnalytics::GameStartedEventGeneric(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline,
                                              int diffyCulty) {
    dictionaryToSend = matchData(vsMode, type, totalCoins, Xp, isOnline);
    // Online matches have no "Difficulty" member at all, so `diffyCulty` is ignored for them.
    if (!isOnline)
        dictionaryToSend.set("Difficulty", getDificultyString(diffyCulty));
    dictionaryToSend.set("TotalMatches", getTotalMatchesPlayed(isOnline));
}

void CustomAnalytics::GameOverEvent(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty,
                                    bool isWon) {
    // Picks the one-argument overload, which reports the milestones and leaves the pending data
    // alone; the generic method then fills that data.
    GameOverEvent(Xp);
    GameOverEventGeneric(vsMode, type, totalCoins, Xp, isOnline, diffyCulty, isWon);
}

void CustomAnalytics::GameOverEventGeneric(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline,
                                           int diffyCulty, bool isWon) {
    dictionaryToSend = matchData(vsMode, type, totalCoins, Xp, isOnline).set("Result", isWon ? "Won" : "Lost");
    if (!isOnline)
        dictionaryToSend.set("Difficulty", getDificultyString(diffyCulty));
    // These totals should already contain the finished match: call
    // `AnalyticsData::IncrementResultValues` first, or a first victory is sent as 0 victories.
    dictionaryToSend.set("Victories", getTotalVictories(isOnline))
        .set("Losses", getTotalLosses(isOnline))
        .set("TotalMatches", getTotalMatchesPlayed(isOnline));
}

void CustomAnalytics::GameOverEvent(int Xp) {
    // Both reports get the same total and XP, the repeated one first. The total counts started
    // matches, as `IncrementMatchesPlayed` is what raises it.
    reportMilestone(&MilestoneReports::matchesCompeletedRepetedEvent, AnalyticsData::totalMatches, Xp);
    reportMilestone(&MilestoneReports::matchesCompletedEvent, AnalyticsData::totalMatches, Xp);
}

void CustomAnalytics::ChallengeStarted(int levelNumber, int xp, Amount coins, Amount gems) {
    // The milestone needs the level alone; experience, coins and gems go only into the pending
    // data.
    reportMilestone(&MilestoneReports::ChallengeStarted, levelNumber);
    dictionaryToSend = challengeData(levelNumber, xp, coins, gems);
}

void CustomAnalytics::ChallengeCompleted(int levelNumber, int xp, Amount coins, Amount gems, bool isWon) {
    reportMilestone(&MilestoneReports::ChallengeCompleted, levelNumber, isWon);
    // A boolean here, unlike the "Won" or "Lost" of a match; `asTextParameters` turns it into
    // "True" or "False".
    dictionaryToSend = challengeData(levelNumber, xp, coins, gems).set("Result", isWon);
}

void CustomAnalytics::ChallengeWin(int levelNumber, int xp, Amount coins, Amount gems) {
    reportMilestone(&MilestoneReports::ChallengeWin, levelNumber);
    dictionaryToSend = challengeData(levelNumber, xp, coins, gems);
}

void CustomAnalytics::ChallengeLose(int levelNumber, int xp, Amount coins, Amount gems) {
    reportMilestone(&MilestoneReports::ChallengeLost, levelNumber);
    dictionaryToSend = challengeData(levelNumber, xp, coins, gems);
}

void CustomAnalytics::ChallengeRetry(int levelNumber, int xp, Amount coins, Amount gems) {
    reportMilestone(&MilestoneReports::ChallengeRetry, levelNumber);
    dictionaryToSend = challengeData(levelNumber, xp, coins, gems);
}

void CustomAnalytics::PuckUnlocked(int xp, std::string_view name, int index, std::string_view purchaseType,
                                   std::string_view purchasevalue) {
    // Pucks, strikers and boards produce data of the same shape, so only the title given to
    // `logEngineEvent` tells them apart.
    dictionaryToSend = withItem(Json::object({{"Xp", xp}}), name, index, purchaseType, purchasevalue);
}

void CustomAnalytics::StrikerUnlocked(int xp, std::string_view name, int index, std::string_view purchaseType,
                                      std::string_view purchasevalue) {
    dictionaryToSend = withItem(Json::object({{"Xp", xp}}), name, index, purchaseType, purchasevalue);
}

void CustomAnalytics::BoardUnlocked(int xp, std::string_view name, int index, std::string_view purchaseType,
                                    std::string_view purchasevalue) {
    dictionaryToSend = withItem(Json::object({{"Xp", xp}}), name, index, purchaseType, purchasevalue);
}

void CustomAnalytics::StrikerUpgraded(int xp, int upgradeIndex, std::string_view name, int index,
                                      std::string_view purchaseType, std::string_view purchasevalue) {
    dictionaryToSend =
        withItem(Json::object({{"Xp", xp}, {"UpgradeIndex", upgradeIndex}}), name, index, purchaseType, purchasevalue);
}

void CustomAnalytics::XpLevelUp(int xp, Amount coins, Amount gems) {
    // The same members as in `GameShared`; the title makes the difference.
    dictionaryToSend = standingData(xp, coins, gems);
}

void CustomAnalytics::GameShared(int xp, Amount coins, Amount gems) {
    dictionaryToSend = standingData(xp, coins, gems);
}

void CustomAnalytics::GameLaunched() {
    dictionaryToSend = Json::object({{"Launched", "Launched"}});
}

void CustomAnalytics::AppInvite() {
    dictionaryToSend = Json::object({{"userId", SaveLoad::savedGames.user_Id}});
}

void CustomAnalytics::AppJoined(std::int64_t userId) {
    dictionaryToSend = Json::object({{"InvitedFrom", userId}});
}

void CustomAnalytics::MatchMakingEvent(int number) {
    dictionaryToSend = Json::object({{"MatchMakingNumber", number}, {"userId", SaveLoad::savedGames.user_Id}});
}

void CustomAnalytics::FPS_Data(float min, float max) {
    // "avg" is the midpoint of the two extremes, not a mean over frames: 20 and 60 give 40.
    dictionaryToSend = Json::object({{"min", min}, {"max", max}, {"avg", (min + max) / 2}});
}

void CustomAnalytics::WantToShowAd() {
    dictionaryToSend = Json::object({{"wanttoshow", true}});
}

void CustomAnalytics::NoAdsAvailable(std::string_view type) {
    dictionaryToSend = Json::object({{"AdType", type}});
}

void CustomAnalytics::WatchVideoEvent(std::string_view location) {
    dictionaryToSend = Json::object({{"Location", location}});
}

void CustomAnalytics::AppFlyerEvent(const Json& conversionDataDictionary) {
    // Copies the members unchanged, so the names of these parameters are decided by whoever
    // supplies the data.
    dictionaryToSend = conversionDataDictionary;
}

void CustomAnalytics::logEngineEvent(std::string_view title) {
    // Every value becomes text here, so numbers reach the service as strings. The pending data is
    // not cleared: a second call without new data sends the same parameters again under the new
    // title, and a call before any event was built has none to send.
    platform::analytics().logEvent(std::string(title), asTextParameters(dictionaryToSend));
}

} // namespace game
