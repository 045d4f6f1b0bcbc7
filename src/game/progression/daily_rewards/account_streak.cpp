#include "game/progression/daily_rewards/account_streak.h"

#include "game/backend/http_request_handler.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/welcome.h"
#include "game/backend/requests/bodies.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/progression/daily_rewards/reward_screen.h"
#include "game/progression/reward_engine.h"
#include "game/progression/reward_manager.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game::account_streak {

using platform::Json;
using platform::preferences;

namespace {

// The streak's fields in the account's profile, which older copies of the game and the services leave alone.
constexpr const char* dayField = "dailyRewardDay";
constexpr const char* timeField = "dailyRewardTime";
constexpr const char* collectedField = "dailyRewardCollected";
constexpr const char* claimField = "dailyRewardClaim";
constexpr const char* claimTimeField = "dailyRewardClaimTime";
constexpr const char* claimedField = "dailyRewardClaimed";
constexpr const char* earlierClaimsField = "dailyRewardEarlierClaims";
constexpr const char* earlierClaimedField = "dailyRewardEarlierClaimed";

/// The claim that the device has made and not heard the end of, kept across a kill: {"key", "time", "amount",
/// "coins"}. Written before it goes, so that the day is paid once its answer comes, in whichever launch.
constexpr const char* pendingClaimKey = "dailyRewardClaimOwed";

/// Claims of days that are over whose answers never came, each as the claim was kept: the services may have paid one
/// its day, and say so when it goes again. The services remember a day's claim for `keptDays` after it, and as many
/// claims as they settle at once are sent with each report.
constexpr const char* earlierClaimsKey = "dailyRewardEarlierClaimsOwed";
constexpr std::int64_t keptDays = 30;
constexpr std::size_t mostEarlierClaimsSent = 32;

bool claimInFlight = false;

std::optional<std::int64_t> storedLong(const char* key) {
    if (!preferences().hasKey(key))
        return std::nullopt;
    return platform::parseLong(preferences().getString(key));
}

std::int64_t calendarDay(std::int64_t rewardTime) {
    return platform::dayNumber(EpochBase + rewardTime);
}

std::optional<Json> pendingClaim() {
    if (!preferences().hasKey(pendingClaimKey))
        return std::nullopt;
    std::optional<Json> claim = Json::tryParse(preferences().getString(pendingClaimKey));
    if (!claim || !claim->isObject() || (*claim)["key"].asString().empty())
        return std::nullopt;
    return claim;
}

void forgetClaim() {
    if (preferences().hasKey(pendingClaimKey))
        preferences().deleteKey(pendingClaimKey);
    preferences().save();
}

/// The earlier claims still owed, less those that the services no longer remember.
Json earlierClaims() {
    Json owed = Json::array();
    const Json stored = Json::tryParse(preferences().getString(earlierClaimsKey)).value_or(Json::array());
    const std::optional<std::int64_t> checked = storedLong(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME);
    for (const Json& claim : stored.items())
        if (!claim["key"].asString().empty() &&
            (!checked || calendarDay(claim["time"].asLong()) > calendarDay(*checked) - keptDays))
            owed.push(claim);
    return owed;
}

/// Stored with the next save.
void keepEarlierClaims(const Json& claims) {
    if (claims.size() > 0)
        preferences().setString(earlierClaimsKey, claims.dump());
    else if (preferences().hasKey(earlierClaimsKey))
        preferences().deleteKey(earlierClaimsKey);
}

/// A claim of a day that the device no longer shows claims nothing now; it waits among the earlier claims for the
/// services to say whether it was paid its day.
std::optional<Json> claimOfToday() {
    std::optional<Json> claim = pendingClaim();
    const std::optional<std::int64_t> checked = storedLong(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME);
    if (claim && (!checked || calendarDay((*claim)["time"].asLong()) != calendarDay(*checked))) {
        Json earlier = earlierClaims();
        keepEarlierClaims(earlier.push(*claim));
        forgetClaim();
        return std::nullopt;
    }
    return claim;
}

Json streakBody() {
    Json body = Json::object(
        {{dayField, std::max<std::int64_t>(storedLong(RewardEngine::ENTRY_FOR_STORING_DAY_COUNTER).value_or(1), 1)},
         {timeField, storedLong(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME).value_or(0)},
         {collectedField, preferences().getString(RewardEngine::IS_REWARD_COLLECT) == "True"}});
    if (const std::optional<Json> claim = claimOfToday())
        body.set(claimField, (*claim)["key"]).set(claimTimeField, (*claim)["time"]);
    Json earlier = Json::array();
    const Json owed = earlierClaims();
    for (const Json& claim : owed.items())
        if (earlier.size() < mostEarlierClaimsSent)
            earlier.push(Json::object({{"key", claim["key"]}, {"time", claim["time"]}}));
    if (earlier.size() > 0)
        body.set(earlierClaimsField, std::move(earlier));
    return body;
}

void showStreak() {
    if (const Ref<RewardScreen>& screen = RewardScreen::shown) {
        RewardManager::presentDay = std::min(RewardManager::rewardDay, RewardManager::lastRewardDay);
        screen->SetCurrentDay();
    }
    if (MenuRewardPanels::instance)
        MenuRewardPanels::instance->CheckExclimationMarkOnButton();
}

/// The account's streak becomes the device's, unless the device has counted a later day, which its own report, on
/// its way, tells the account.
void takeIn(const Json& streak) {
    const std::optional<std::int64_t> time = streak[timeField].toLong();
    if (!time)
        return;
    if (const std::optional<std::int64_t> own = storedLong(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME);
        own && calendarDay(*own) > calendarDay(*time))
        return;
    const int day = std::max(streak[dayField].asInt(1), 1);
    const bool collected = streak[collectedField].asBool();
    preferences().setString(RewardEngine::ENTRY_FOR_STORING_DAY_COUNTER, std::to_string(day));
    preferences().setString(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME, std::to_string(*time));
    preferences().setString(RewardEngine::ENTRY_FOR_STORING_DAY_SERVER, std::to_string(RewardEngine::getDay(*time)));
    preferences().setString(RewardEngine::IS_REWARD_COLLECT, collected ? "True" : "False");
    preferences().save();
    RewardManager::isRewardCollect = collected;
    RewardManager::rewardDay = day;
    RewardManager::rewardEngine.daysCounter = day;
}

void pay(const Json& claim) {
    RewardManager::Instance()->payDay(int(claim["amount"].asLong()), claim["coins"].asBool());
}

/// Settles the earlier claims that `paid` names, each by whether it was paid its day, or all of them; those that it
/// does not name stay owed. Forgotten before they are paid, so that none is paid twice.
void settleEarlier(const Json* paid) {
    Json owed = Json::array();
    Json due = Json::array();
    const Json earlier = earlierClaims();
    for (const Json& claim : earlier.items()) {
        const Json& answer = paid ? (*paid)[claim["key"].asString()] : Json(true);
        if (!answer.exists())
            owed.push(claim);
        else if (answer.asBool())
            due.push(claim);
    }
    keepEarlierClaims(owed);
    preferences().save();
    for (const Json& claim : due.items())
        RewardManager::Instance()->payDayOver(int(claim["amount"].asLong()), claim["coins"].asBool());
}

void onAnswered(const Json& reply) {
    const Json& streak = reply["Data"];
    if (streak[earlierClaimedField].isObject())
        settleEarlier(&streak[earlierClaimedField]);
    // Paid once: the claim is forgotten as it is paid. A report that carried no claim says nothing of one.
    if (streak.has(claimedField)) {
        claimInFlight = false;
        if (const std::optional<Json> claim = pendingClaim()) {
            forgetClaim();
            if (streak[claimedField].asBool())
                pay(*claim);
        }
    }
    takeIn(streak);
    showStreak();
}

/// The services may have taken the claim: it waits, with its key, for the next report, and the day can be collected
/// again meanwhile.
void onUnreachable() {
    if (std::exchange(claimInFlight, false) && RewardScreen::shown && MenuNavigation::instance)
        MenuNavigation::instance->openNetworkError();
    showStreak();
}

/// Services that cannot keep the account's streak (older ones, which know no such request, or a profile that they
/// cannot read) stored nothing of it: the day is paid on the device, as it is for a player without an account.
void onRefused() {
    claimInFlight = false;
    settleEarlier(nullptr);
    if (const std::optional<Json> claim = pendingClaim()) {
        forgetClaim();
        pay(*claim);
    }
    showStreak();
}

[[maybe_unused]] const bool settlesWithTheAccount = [] {
    writeBody(HTTP_STATE::UPDATE_DAILY_REWARD, &streakBody);
    receiveReplies(HTTP_STATE::UPDATE_DAILY_REWARD,
                   {.answered = &onAnswered, .refused = &onRefused, .unreachable = &onUnreachable});
    // A welcome, of the device's own profile or of one that it adopts, brings the account's streak; the check that
    // the welcome's time sets going counts the device's own login into it.
    readWelcome([](const Json& data) {
        if (!travels())
            return;
        takeIn(data["Profile"]["Data"]);
        showStreak();
    });
    return true;
}();

} // namespace

bool travels() {
    return !platform::buildSettings().backendUrl.empty() && PlayerProfileManager::instance &&
           PlayerProfileManager::instance->isUserPresent() && HttpRequestHandler::Instance();
}

void report() {
    if (travels() && preferences().hasKey(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME))
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_DAILY_REWARD);
}

void claim(int amount, bool isCoin) {
    if (claimInFlight)
        return;
    if (!claimOfToday()) {
        const Json claim = Json::object({{"key", platform::device().freshKey()},
                                         {"time", storedLong(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME).value_or(0)},
                                         {"amount", amount},
                                         {"coins", isCoin}});
        preferences().setString(pendingClaimKey, claim.dump());
        preferences().save();
    }
    claimInFlight = true;
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_DAILY_REWARD);
}

bool isClaimInFlight() {
    return claimInFlight;
}

} // namespace game::account_streak
