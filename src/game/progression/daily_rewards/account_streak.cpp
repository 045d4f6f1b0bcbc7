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

/// The claim that the device has made and not heard the end of, kept across a kill: {"key", "time", "amount",
/// "coins"}. Written before it goes, so that the day is paid once its answer comes, in whichever launch.
constexpr const char* pendingClaimKey = "dailyRewardClaimOwed";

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

/// A claim of a day that the device no longer shows claims nothing.
std::optional<Json> claimOfToday() {
    std::optional<Json> claim = pendingClaim();
    const std::optional<std::int64_t> checked = storedLong(RewardEngine::ENTRY_FOR_STORING_SERVER_TIME);
    if (claim && (!checked || calendarDay((*claim)["time"].asLong()) != calendarDay(*checked))) {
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

void onAnswered(const Json& reply) {
    const Json& streak = reply["Data"];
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
