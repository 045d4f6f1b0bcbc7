#include "game/core/http_time_request_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "game/core/debug.h"
#include "game/core/player_profile_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/timer_helper.h"
#include "game/progression/reward_manager.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr int timeoutSeconds = 30;

} // namespace

SCENE_COMPONENT(HttpTimeRequestHandler);

void HttpTimeRequestHandler::GetServerTime() {
    if (platform::buildSettings().backendUrl.empty())
        return;
    const std::string url =
        HttpRequestHandler::getAbsoluteUrl(HttpRequestHandler::getUrl(HTTP_STATE::GET_TIME_COUNTRY));
    platform::http().send({.method = platform::HttpMethod::Post, .url = url, .timeoutSeconds = timeoutSeconds},
                          whileAlive([](const platform::WebResponse& response) {
                              if (response.ok())
                                  zyndarApiResponce(response.body);
                              else
                                  Debug::Log("The time request failed: {}", response.error);
                          }));
}

void HttpTimeRequestHandler::zyndarApiResponce(std::string_view text) {
    const auto reply = platform::Json::parse(text);
    const auto time = reply["Time"].toLong();
    if (!time || !TimerHelper::isPlausible(*time))
        return;
    const std::int64_t serverSeconds = *time / platform::millisecondsPerSecond;
    RewardManager::DifferenceTime = static_cast<double>(RewardEngine::getDiffernceFromServerTime(serverSeconds));
    RewardManager::DifferenceTimeMiliSeconds =
        static_cast<double>(RewardEngine::getDiffernceFromServerTimeINMiliseconds(serverSeconds));
    RewardManager::SERVER_TIME_READY = true;
    RewardManager::CountryCode = reply["Code"].asString();

    auto& player = PlayerProfileManager::instance;
    if (player && platform::preferences().getInt(preference_keys::countryChosen) == 0)
        player->setPlayerFlagValue(player->getFlagId());
    RewardManager::rewardEngine.checkReward(RewardManager::Instance(), true);
}

// The device's clock may be changed while the game is away.
void HttpTimeRequestHandler::onPause(bool paused) {
    if (paused)
        RewardManager::SERVER_TIME_READY = false;
    else
        GetServerTime();
}

} // namespace game
