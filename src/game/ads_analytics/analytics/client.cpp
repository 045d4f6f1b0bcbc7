// The installation's profile at the analytics server, and the way there for events.

#include "game/ads_analytics/zyndar_analytics.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics/platform_events.h"
#include "game/core/debug.h"
#include "game/core/save_load.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace game {

using platform::Json;
using platform::preferences;

namespace {

constexpr int APP_ID = 15;
// Marks that no profile has been created yet; init() chooses between creating and updating by it.
constexpr int noUser = -1;
// Names the id's field in requests and replies. The stored id lies under the next key instead.
constexpr const char* ZYNDAR_ANALYTICS_USER_ID_KEY = "userId";
/// The server's switch in the configuration, and also the preference that holds the user id.
constexpr const char* ZYNDAR_ANALYTICS_CONFIG_ON_KEY = "zyndarAnalyticsOn";
// Each token key is both a preference and a field of the profile, so a new spelling would lose the
// stored token and change what is sent.
constexpr const char* androidTokenKey = "android_notificaion_id";
constexpr const char* iosTokenKey = "ios_notificaion_id";

int getAnalyticsUserId() {
    return preferences().getInt(ZYNDAR_ANALYTICS_CONFIG_ON_KEY, noUser);
}

void setAnalyticsUserId(int userId) {
    preferences().setInt(ZYNDAR_ANALYTICS_CONFIG_ON_KEY, userId);
    preferences().save();
}

std::string readAndroidNotificationId() {
    return preferences().getString(androidTokenKey, "None");
}

std::string readIOSNotificationId() {
    return preferences().getString(iosTokenKey, "None");
}

void fillCompulsoryDetailsInit(Json& json) {
    json.set("appId", APP_ID)
        .set("secretKey", platform::buildSettings().analyticsSecretKey)
        .set("deviceId", platform::device().uniqueIdentifier())
        .set("ZeriRudezUserId", SaveLoad::savedGames.user_Id)
        .set("deviceModel", platform::device().model())
        .set("resolution", screenResolutionText())
        .set("referrer", "Organic")
        .set("appVersion", platform::device().appVersion())
        .set(androidTokenKey, readAndroidNotificationId())
        .set(iosTokenKey, readIOSNotificationId())
        .set("advtId", "none");
    // Each test becomes a field beside the fixed ones, so its name must differ from theirs.
    for (const ABTest& test : ABTestManager::manager->aBTestGroup.allAbTest)
        json.set(test.name, test.defaultOption);
}

void fillCompulsoryDetailsUpdate(Json& json) {
    json.set(ZYNDAR_ANALYTICS_USER_ID_KEY, getAnalyticsUserId());
    fillCompulsoryDetailsInit(json);
}

// The event's own parameters are set last and at the same level as the fixed fields, so a
// parameter should not be called "eventName" or "appId".
Json AnalyticsEventPayload(std::string_view name, const Json& parameters) {
    Json json = Json::object({{ZYNDAR_ANALYTICS_USER_ID_KEY, getAnalyticsUserId()},
                              {"appId", APP_ID},
                              {"secretKey", platform::buildSettings().analyticsSecretKey},
                              {"appVersion", platform::device().appVersion()},
                              {"eventName", name},
                              {"snapShotParams", true}});
    for (const auto& [key, value] : parameters.members())
        json.set(key, value);
    return json;
}

} // namespace

SCENE_COMPONENT(ZyndarAnalytics);

void ZyndarAnalytics::parseConfig(const Json& config) {
    isAnalyticsOn = config[ZYNDAR_ANALYTICS_CONFIG_ON_KEY].asBool(isAnalyticsOn);
}

bool ZyndarAnalytics::isAnalyticsOnAB() const {
    return isAnalyticsOn && ABTestManager::manager->aBTestGroup.isAnalyticsOn();
}

// The token is stored before init(), which reads it back from the preferences when it fills the
// profile.
void ZyndarAnalytics::updateAndroidNotificationId(std::string_view notificationId) {
    preferences().setString(androidTokenKey, notificationId);
    init();
}

void ZyndarAnalytics::updateIosotificationId(std::string_view notificationId) {
    preferences().setString(iosTokenKey, notificationId);
    init();
}

// `continuation` runs once the server has accepted the profile. With analytics off it is dropped
// and nothing is sent.
void ZyndarAnalytics::init(std::function<void()> continuation) {
    if (!isAnalyticsOnAB())
        return;
    Json profile = Json::object();
    if (getAnalyticsUserId() == noUser) {
        fillCompulsoryDetailsInit(profile);
        callWebService(ANALYTICS_STATE::CREATE_ANALYTICS_PROFILE, profile,
                       [this, continuation](const Json& reply) { initSuccess(reply, continuation); });
    } else {
        fillCompulsoryDetailsUpdate(profile);
        callWebService(ANALYTICS_STATE::UPDATE_OR_GET_ANALYTICS_PROFILE, profile,
                       [this, continuation](const Json&) { updateSuccess(continuation); });
    }
}

// An id is kept for good, so a doubtful reply stores none, and the next start asks again.
void ZyndarAnalytics::initSuccess(const Json& reply, const std::function<void()>& continuation) {
    const std::optional<int> userId = reply[ZYNDAR_ANALYTICS_USER_ID_KEY].toInt();
    // A reply without "Result" passes as OK, but one without an id does not: {"userId": 42} is
    // accepted, while the same id with "Result": "FAIL" is refused.
    if (!userId || reply["Result"].asString("OK") != "OK") {
        Debug::LogWarning("The analytics server did not create a profile");
        return;
    }
    setAnalyticsUserId(*userId);
    profileAccepted("GameOpenNativeInit", continuation);
}

// The content of an update's reply is not looked at, since the id is already stored.
void ZyndarAnalytics::updateSuccess(const std::function<void()>& continuation) {
    profileAccepted("GameOpenNativeUpdate", continuation);
}

void ZyndarAnalytics::profileAccepted(std::string_view firstEvent, const std::function<void()>& continuation) {
    // Must be set before the continuation and the events below, because fireEvent() would
    // otherwise start init() again from within its own success.
    initDone = true;
    // Runs first, so an event that was waiting for the profile is handed on ahead of the opening
    // events.
    if (continuation)
        continuation();
    fireEvent(std::string(firstEvent));
    fireEvent("GameOpenNative");
}

// Until the profile is accepted, the event travels inside init()'s continuation. It takes its name
// and data by value because they must live until the reply.
void ZyndarAnalytics::fireEvent(std::string key, Json data) {
    if (initDone)
        actualFireEvent(key, data);
    else
        init([this, key = std::move(key), data = std::move(data)] { actualFireEvent(key, data); });
}

// Does not wait for the profile as fireEvent() does; the payload takes whatever user id is stored
// at this moment.
void ZyndarAnalytics::actualFireEvent(std::string_view key, const Json& data) {
    if (isAnalyticsOnAB())
        callWebService(ANALYTICS_STATE::FIRE_EVENT, AnalyticsEventPayload(key, data));
}

// Reports to the in-house server and, when it is ready, to the platform's analytics too. Only the
// latter gets the name with underscores: "Game Over" would go there as "Game_Over".
void ZyndarAnalytics::newFireEvent(std::string_view key, const Json& data) {
    actualFireEvent(key, data);
    if (isAnalyticsOnAB() && isPlatformAnalyticsReady())
        platform::analytics().logEvent(platform::replaceAll(key, " ", "_"), asTextParameters(data));
}

// Without a `queueRequest` the call is dropped and `success` is not called.
void ZyndarAnalytics::callWebService(ANALYTICS_STATE operation, const Json& body, ReplyHandler success) {
    if (queueRequest)
        queueRequest(analyticsUrlOf(operation), body, std::move(success));
}

} // namespace game
