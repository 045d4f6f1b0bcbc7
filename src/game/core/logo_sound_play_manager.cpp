/*
 * Does the start-up work while the logo is on screen. After a short pause one task begins to load
 * the splash scene, held inactive, and sends the configuration request, whose reply arrives in a
 * callback. Task and callback meet in two flags: isConfigReeived tells the loop that it may start
 * the ads, and callAd tells the callback that it is too late. The ads start once, at the latest
 * when the scene is allowed to appear.
 */
#include "game/core/logo_sound_play_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/sound_channel.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/core/debug.h"
#include "game/core/preference_keys.h"
#include "game/core/scene_names.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace game {
namespace {

using platform::Json;

constexpr HTTP_STATE configOperation = HTTP_STATE::GET_CONFIG;
/// Lets the logo's first frames through before any work starts.
constexpr float settleSeconds = 0.1f;

void addAdditionalData(Json& parent, const Json& additional) {
    for (const auto& [key, value] : additional.members())
        parent.set(key, value);
}

// Empty if encryptData() yields no request; requestConfig() then sends nothing, and the ads start
// from the stored configuration.
std::optional<platform::WebRequest> makeConfigRequest() {
    Json body = HttpRequestHandler::newRequestBody();
    addAdditionalData(body, ABTestManager::manager->aBTestGroup.serializeTestGroup());
    return HttpRequest::encryptData(HttpRequestHandler::getAbsoluteUrl(HttpRequestHandler::getUrl(configOperation)),
                                    configOperation, body.dump());
}

// Empty for a failed transfer, for a body that does not decompress and for a text that does not
// parse, so the caller has one failure to handle.
std::optional<Json> readConfigReply(const platform::WebResponse& response) {
    const auto text = response.ok() ? HttpRequest::DecompressByteArray(response.body, configOperation) : std::nullopt;
    return text ? Json::tryParse(*text) : std::nullopt;
}

void configReceivedFailed(std::string_view issue) {
    Debug::Log("Failed to load config : {}", issue);
}

} // namespace

SCENE_COMPONENT(LogoSoundPlayManager);

void LogoSoundPlayManager::describe(Fields& fields) {
    SCENE_FIELDS(logoSound, logoCompleteWaitTime);
    SCENE_HANDLER(PlaySound);
}

void LogoSoundPlayManager::onStart() {
    startTask(loadBehindLogo());
}

// At the very first start the preference does not exist yet, and the jingle plays.
void LogoSoundPlayManager::PlaySound() {
    if (platform::preferences().getInt(preference_keys::soundOn, 1) == 1)
        logoSound->play();
}

Task LogoSoundPlayManager::loadBehindLogo() {
    const float shownAt = frameTime().now;
    co_await seconds(settleSeconds);
    const auto load = loadSceneAsync(scenes::splash);
    load->allowActivation = false;
    ZyndarAds::Instance->init();
    requestConfig();

    while (!load->isDone) {
        // Both conditions must hold. At the default of 3.3 seconds, a load that is ready after 2
        // seconds waits 1.3 more, while one that is ready after 5 goes ahead at once. The time
        // counts from before the settling pause.
        load->allowActivation =
            load->progress >= scenes::readyProgress && frameTime().now - shownAt >= logoCompleteWaitTime;
        // The ads wait for a fresh configuration for as long as the logo shows, and then make do with the stored one.
        if (isConfigReeived || load->allowActivation)
            initAds();
        co_await nextFrame();
    }
}

void LogoSoundPlayManager::requestConfig() {
    auto request = makeConfigRequest();
    if (!request)
        return;
    const auto onResponse = [this](const platform::WebResponse& response) {
        if (const auto reply = readConfigReply(response))
            configReceived(*reply);
        else
            configReceivedFailed(response.ok() ? "the reply is garbled" : response.error);
    };
    // The callback captures this, and a reply may come after the logo's scene has gone;
    // whileAlive() ties it to the component's life.
    platform::http().send(std::move(*request), whileAlive(onResponse));
}

void LogoSoundPlayManager::configReceived(const Json& reply) {
    // A reply that comes after the ads have started is dropped whole and not even saved.
    if (callAd)
        return;
    ABTestManager::manager->aBTestGroup.parseConfig(reply);
    ZyndarAds::Instance->UpdateFromJson(reply);
    ZyndarAds::Instance->saveConfig(reply);
    ZyndarAds::Instance->disableFallBack();
    isConfigReeived = true;
}

void LogoSoundPlayManager::initAds() {
    // The loop may call this in many frames. The exchange sets the flag and returns its old value
    // in one step, so only the first call gets through.
    if (std::exchange(callAd, true))
        return;
    // Reads what configReceived() has just saved or, without a reply in time, what was stored
    // before.
    ZyndarAds::Instance->loadConfigFromPref();
    ZyndarAds::Instance->customStart();
}

} // namespace game
