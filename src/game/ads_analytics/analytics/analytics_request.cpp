/*
 * Runs one HTTP exchange as a task and passes the outcome to CustomAnalytics according to the
 * operation. request() stores that operation in a member, so an object can carry just one exchange
 * at a time.
 */
#include "game/ads_analytics/analytics/analytics_request.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/util.h"
#include "platform/http.h"

namespace game {

using platform::Json;

namespace {

constexpr int timeoutSeconds = 15;

platform::WebRequest webRequestOf(std::string url, std::string body) {
    if (body.empty())
        return {.url = std::move(url), .timeoutSeconds = timeoutSeconds};
    return {.method = platform::HttpMethod::Post,
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body),
            .timeoutSeconds = timeoutSeconds};
}

} // namespace

SCENE_COMPONENT(AnalyticsRequest);

void AnalyticsRequest::request(std::string url, ANALYTICS_STATE _state, const Json& jc) {
    state = _state;
    startTask(apiRequest(std::move(url), jc.exists() ? jc.dump() : ""));
}

Task AnalyticsRequest::apiRequest(std::string url, std::string body) {
    const platform::WebCall call = platform::http().start(webRequestOf(std::move(url), std::move(body)));
    while (!call.done())
        co_await nextFrame();

    const platform::WebResponse& response = call.response();
    // A cookie is taken only while none is held, so later replies do not change the session until
    // one of the closing operations clears it.
    if (const auto cookie = response.headers.find("phpsessid"); !sessionID && cookie != response.headers.end())
        sessionID = cookie->second;
    // A failed call becomes a null reply, which does not count as OK. The reply is handled before
    // the return to the pool, since a reused object would carry another `state`.
    responce(response.ok() ? Json::parse(response.body) : Json());
    CustomAnalytics::Instance()->addHttpRequestbackToPool(*this);
}

void AnalyticsRequest::responce(const Json& reply) const {
    using enum ANALYTICS_STATE;
    CustomAnalytics& client = *CustomAnalytics::Instance();
    const bool isOk = reply["Result"].asString() == "OK";
    switch (state) {
    case CREATE_ANALYTICS_PROFILE: client.onProfileCreated(isOk ? reply["userId"].toInt() : std::nullopt); break;
    case UPDATE_OR_GET_ANALYTICS_PROFILE: client.session.IsAnalyticsStarted |= isOk; break;
    case CLOSE_SESSION_MIDDLE: sessionID.reset(); break;
    case CLOSE_SESSION:
        sessionID.reset();
        // Quits whatever the reply was, so that a failed call does not keep the game open.
        Util::Quit();
        break;
    default: break;
    }
}

} // namespace game
