/*
 * Asks the backend for the time and country and passes the answer on. GetServerTime creates a node
 * that carries one request; a usable reply updates the clock difference and the country code, may
 * refresh the player's flag, and is reported to the receiver. Pausing the app withdraws the time,
 * and coming back asks again.
 */
#include "game/core/http_time_request_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "game/core/debug.h"
#include "game/core/player_profile_manager.h"
#include "game/core/preference_keys.h"
#include "game/core/server_clock.h"
#include "game/core/timer_helper.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr int timeoutSeconds = 30;

struct ServerTimeReply {
    std::int64_t time = 0; // Unix milliseconds
    std::string countryCode;
};

std::optional<ServerTimeReply> parseReply(std::string_view text) {
    const auto reply = platform::Json::parse(text);
    const auto time = reply["Time"].toLong();
    // A missing or implausible time rejects the whole reply, so its country is dropped too and the
    // receiver hears nothing.
    if (!time || !TimerHelper::isPlausible(*time))
        return std::nullopt;
    return ServerTimeReply{*time, reply["Code"].asString()};
}

} // namespace

void HttpTimeRequest::request(std::string url) {
    const auto onResponse = [this](const platform::WebResponse& response) {
        // Placed before the check so that the node goes after a failure as well as a success.
        node().destroy();
        if (response.ok())
            zyndarApiResponce(response.body);
        else
            Debug::Log("Intenet error  :  {}", response.error);
    };
    // The callback uses this, hence whileAlive: a reply may arrive after the component is gone.
    platform::http().send(
        {.method = platform::HttpMethod::Post, .url = std::move(url), .timeoutSeconds = timeoutSeconds},
        whileAlive(onResponse));
}

void HttpTimeRequest::zyndarApiResponce(std::string_view text) {
    const std::optional<ServerTimeReply> reply = parseReply(text);
    if (!reply)
        return;
    const std::int64_t serverSeconds = reply->time / platform::millisecondsPerSecond;
    ServerClock::DifferenceTime = static_cast<double>(ServerClock::differenceSeconds(serverSeconds));
    const auto* receiver = HttpTimeRequestHandler::receiver;
    if (receiver)
        receiver->timeKnown(ServerClock::differenceMilliseconds(serverSeconds));
    HttpTimeRequestHandler::CountryCode = reply->countryCode;

    auto& player = PlayerProfileManager::instance;
    // A country that the player chose is not replaced because of the server's answer.
    if (player && platform::preferences().getInt(preference_keys::countryChosen) == 0)
        player->setPlayerFlagValue(player->getFlagId());
    // Comes last, so the receiver finds the country code and flag step done, whereas timeKnown is
    // called before both.
    if (receiver)
        receiver->answered();
}

SCENE_COMPONENT(HttpTimeRequestHandler);

void HttpTimeRequestHandler::GetServerTime() {
    // A build without a backend sends no request, and the receiver is told nothing.
    if (platform::buildSettings().backendUrl.empty())
        return;
    const std::string path = HttpRequestHandler::getUrl(HTTP_STATE::GET_TIME_COUNTRY);
    Node::create("HttpTimeRequest", &node()).add<HttpTimeRequest>().request(HttpRequestHandler::getAbsoluteUrl(path));
}

// The device's clock may be changed while the game is away.
void HttpTimeRequestHandler::onPause(bool paused) {
    if (!paused)
        GetServerTime();
    else if (receiver)
        receiver->timeUnknown();
}

} // namespace game
