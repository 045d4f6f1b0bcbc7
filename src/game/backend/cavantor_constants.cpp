/*
 * Stores the version that the backend announces and compares it with the app's, letting it block
 * online play only once a configuration has arrived in this run.
 */
#include "game/backend/cavantor_constants.h"

#include "game/backend/http_request_handler.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <fmt/format.h>

namespace game {

namespace {
constexpr std::string_view versionKey = "VersionOnServer";
}

bool CavantorConstants::canPlayOnline() {
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::GET_CONFIG);

    const std::string appVersion = platform::device().appVersion();
    const std::string announced = platform::preferences().getString(versionKey, appVersion);
    VersionOnServer = platform::parseDouble(announced).value_or(VersionOnServer);
    // An app version that is not a number takes the announced value and passes; app 2.1 against an
    // announced 2.2 fails.
    return !CONFIG_RECIEVED || VersionOnServer <= platform::parseDouble(appVersion).value_or(VersionOnServer);
}

void CavantorConstants::setVersionOnServer(const platform::Json& config) {
    if (!config.has(versionKey))
        return;
    VersionOnServer = config[versionKey].asDouble();
    platform::preferences().setString(versionKey, fmt::format("{}", VersionOnServer));
    platform::preferences().save();
    CONFIG_RECIEVED = true;
}

} // namespace game
