#include "game/ads_analytics/analytics/analytics_server.h"

#include "engine/input.h"
#include "platform/build_settings.h"

#include <fmt/core.h>

namespace game {
namespace {

const char* scriptOf(ANALYTICS_STATE operation) {
    using enum ANALYTICS_STATE;
    switch (operation) {
    case CREATE_ANALYTICS_PROFILE: return "CreateProfileAnalytics.php";
    case UPDATE_OR_GET_ANALYTICS_PROFILE: return "UpdateOrGetAnalytics.php";
    case CLOSE_SESSION:
    case CLOSE_SESSION_MIDDLE: return "CloseSession.php";
    case UPDATE_GENERAL_PARAMETERS: return "UpdateGeneralParamaters.php";
    case FIRE_EVENT: return "FireEvent.php";
    case GET_SESSION_EVENT: return "ReadSession.php";
    }
    return "";
}

} // namespace

std::string analyticsUrlOf(ANALYTICS_STATE operation) {
    return platform::buildSettings().analyticsUrl + "com/zyndar/analyticsnew/client/profile/" + scriptOf(operation);
}

std::string screenResolutionText() {
    return fmt::format("{}x{}", int(engine::screenSize().x), int(engine::screenSize().y));
}

} // namespace game
