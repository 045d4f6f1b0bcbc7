#include "game/backend/http_request_handler.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/operations.h"
#include "game/backend/requests/bodies.h"
#include "game/backend/server_copy.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/player_profile_manager.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"

#include <map>

namespace game {

using platform::Json;

namespace {

/// How often uploads that found no services are tried again, if nothing else has reached them meanwhile.
constexpr float uploadRetrySeconds = 30;

/// Analytics goes out through the queue as well.
[[maybe_unused]] const bool carriesAnalytics = [] {
    ZyndarAnalytics::queueRequest = [](std::string url, const Json& body, ZyndarAnalytics::ReplyHandler success) {
        const HttpRequestHandler* client = HttpRequestHandler::Instance();
        if (!client || !client->requestList)
            return;
        client->requestList->request({.jsonString = body.dump(),
                                      .url = std::move(url),
                                      ._state = HTTP_STATE::ZYNDAR_ANALYTICS,
                                      .success = std::move(success)});
    };
    return true;
}();

std::map<HTTP_STATE, void (*)()>& preparers() {
    static std::map<HTTP_STATE, void (*)()> registered;
    return registered;
}

} // namespace

SCENE_COMPONENT(HttpRequestHandler);

void HttpRequestHandler::beforeQueuing(HTTP_STATE state, void (*prepare)()) {
    preparers().insert_or_assign(state, prepare);
}

void HttpRequestHandler::onCreate() {
    DontDestroyOnLoadManager::DontDestroyOnLoad(node());
    PendingScores::load();
    requestList = Node::create("HttpRequest", &node()).add<HttpRequest>();
    callEvery(uploadRetrySeconds, uploadRetrySeconds, [] { ServerCopy::tryAgain(); });
}

void HttpRequestHandler::addHttpRequest(HTTP_STATE state, Json objectToAdd) {
    if (isDroppedWhileUnregistered(state) && !PlayerProfileManager::instance->isUserPresent())
        return;
    // An upload that must wait is owed, and built once it goes.
    if (!ServerCopy::mayQueue(state))
        return;
    if (const auto prepare = preparers().find(state); prepare != preparers().end())
        prepare->second();
    AddHttpRequestRoutine(state, std::move(objectToAdd));
}

void HttpRequestHandler::AddHttpRequestRoutine(HTTP_STATE state, Json objectToAdd) {
    const std::string path = getUrl(state);
    if (path.empty()) {
        Debug::LogWarning("Backend operation {} has no script", static_cast<int>(state));
        return;
    }
    const Json body = requestBody(state, objectToAdd, requestList->pendingScores);
    std::string text = body.exists() ? body.dump() : "";
    // An upload carries all of its documents or its part of the profile as they stand, so one that has not left yet
    // is sent no more: the newer one goes in its place, at the back, after any upload of the same documents asked
    // meanwhile, which is older.
    if (ServerCopy::isUpload(state))
        requestList->withdrawWaiting(state);
    requestList->request({.jsonString = std::move(text),
                          .url = getAbsoluteUrl(path),
                          ._state = state,
                          ._objectToAdd = std::move(objectToAdd)});
}

Task HttpRequestHandler::addHttpRequestForWait(HTTP_STATE state, std::shared_ptr<WebRequestCorrResult> corrResult,
                                               Json body, std::function<void(const Json&)> success) {
    return requestList->socialrequest({.jsonString = body.exists() ? body.dump() : "",
                                       .url = getAbsoluteUrl(getUrl(state)),
                                       ._state = state,
                                       .corrResult = std::move(corrResult),
                                       .success = std::move(success)});
}

Json HttpRequestHandler::newRequestBody() {
    return Json::object({{CavantorConstants::ATTRIBUTE_APP_ID, CavantorConstants::AppId_ZyndarService},
                         {CavantorConstants::ATTRIBUTE_SECRET_KEY, platform::buildSettings().backendSecretKey}});
}

std::string HttpRequestHandler::getBaseURL() {
    return platform::buildSettings().backendUrl;
}

std::string HttpRequestHandler::getAbsoluteUrl(std::string_view relativeUrl) {
    return getBaseURL().append(relativeUrl);
}

std::string HttpRequestHandler::getUrl(HTTP_STATE state) {
    return scriptPathOf(state);
}

std::string HttpRequestHandler::android_notificaion_id() {
    return platform::preferences().getString(CavantorConstants::ATTRIBUTE_Android_Notification_Id, noPushToken);
}

std::string HttpRequestHandler::Ios_notificaion_id() {
    return platform::preferences().getString(CavantorConstants::ATTRIBUTE_Ios_Notification_Id, noPushToken);
}

} // namespace game
