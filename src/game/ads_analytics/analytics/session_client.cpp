// The session client of `CustomAnalytics`: what it knows of the device, and its pool of requests.

#include "game/ads_analytics/custom_analytics.h"

#include "game/ads_analytics/analytics/analytics_request.h"
#include "game/core/save_load.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
namespace {

// Preference that keeps the server's user id between runs; -1 is read back when none was stored.
constexpr const char* userIdKey = "zeriRudezUserID";
constexpr std::size_t pooledRequests = 50;

} // namespace

// Collects the device facts once the player has a user id, and sends nothing itself.
// `IsAnalyticsEnabeled` is set before the early return, so that switching analytics off takes
// effect even when the facts are not collected.
void CustomAnalytics::InitZyndarAnalytics(bool _IsAnalyticsEnabeled) {
    IsAnalyticsEnabeled = _IsAnalyticsEnabeled;
    if (!_IsAnalyticsEnabeled || session.IsAnalyticsStarted || SaveLoad::savedGames.user_Id == -1)
        return;
    const platform::Device& device = platform::device();
    // Assigning the whole struct resets the members not named here: `IsAnalyticsStarted` is false
    // again until `onProfileCreated`, and `advertisingId` is "None" unless the device gives one.
    session = {.zeriRudezUserID = platform::preferences().getInt(userIdKey, -1),
               .Model = device.model(),
               .deviceUniqueIdentifier = device.uniqueIdentifier(),
               .appVersion = device.appVersion(),
               .resolution = screenResolutionText(),
               .gotRequiredInfo = true};
    if (std::string id = device.advertisingIdentifier(); !id.empty())
        session.advertisingId = std::move(id);
}

void CustomAnalytics::onProfileCreated(std::optional<int> userId) {
    session.IsAnalyticsStarted = userId.has_value();
    if (!userId)
        return;
    session.zeriRudezUserID = *userId;
    platform::preferences().setInt(userIdKey, *userId);
    // An update needs the device facts, so it is requested only after `InitZyndarAnalytics` has
    // gathered them.
    if (session.gotRequiredInfo)
        addHttpRequest(ANALYTICS_STATE::UPDATE_OR_GET_ANALYTICS_PROFILE);
}

void CustomAnalytics::CloseSession() {
    if (IsAnalyticsEnabeled)
        addHttpRequest(ANALYTICS_STATE::CLOSE_SESSION);
}

void CustomAnalytics::CloseSessionMiddle() {
    if (IsAnalyticsEnabeled)
        addHttpRequest(ANALYTICS_STATE::CLOSE_SESSION_MIDDLE);
}

// Counts the requests already waiting, so calling it again only tops the pool up: with 48 waiting
// it makes 2.
void CustomAnalytics::fillPool() {
    while (requestList.size() < pooledRequests)
        addHttpRequestbackToPool(newRequest());
}

// Clones the node of the `httpreQuest` template under this component's node, so the template must
// be set before `onStart` fills the pool.
AnalyticsRequest& CustomAnalytics::newRequest() {
    return *httpreQuest->node().instantiate(&node()).get<AnalyticsRequest>();
}

// The request leaves the list while it is in use; hand it back with `addHttpRequestbackToPool` to
// have it reused. An empty pool grows by a new request instead of failing.
AnalyticsRequest& CustomAnalytics::getHttpReuestFromPool() {
    if (requestList.empty())
        return newRequest();
    AnalyticsRequest& first = *requestList.front();
    requestList.pop_front();
    return first;
}

void CustomAnalytics::addHttpRequestbackToPool(AnalyticsRequest& request) {
    requestList.emplace_back(&request);
}

} // namespace game
