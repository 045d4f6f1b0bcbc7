/*
 * Turns an analytics operation into its full address and the screen's size into text.
 */
#include "game/ads_analytics/analytics/analytics_server.h"

#include "engine/input.h"
#include "platform/build_settings.h"

#include <fmt/core.h>

#include <map>

namespace game {
namespace {

using enum ANALYTICS_STATE;

// Both closing operations share a script. An operation without an entry makes at() throw, so a new
// enumerator needs one here.
const std::map<ANALYTICS_STATE, const char*> SERVICE_MAP{
    {CREATE_ANALYTICS_PROFILE, "CreateProfileAnalytics.php"},
    {UPDATE_OR_GET_ANALYTICS_PROFILE, "UpdateOrGetAnalytics.php"},
    {CLOSE_SESSION, "CloseSession.php"},
    {UPDATE_GENERAL_PARAMETERS, "UpdateGeneralParamaters.php"},
    {FIRE_EVENT, "FireEvent.php"},
    {GET_SESSION_EVENT, "ReadSession.php"},
    {CLOSE_SESSION_MIDDLE, "CloseSession.php"},
};

} // namespace

std::string analyticsUrlOf(ANALYTICS_STATE operation) {
    // The configured address must end in a slash, as none is added.
    return platform::buildSettings().analyticsUrl + "com/zyndar/analyticsnew/client/profile/" +
           SERVICE_MAP.at(operation);
}

std::string screenResolutionText() {
    return fmt::format("{}x{}", int(engine::screenSize().x), int(engine::screenSize().y));
}

} // namespace game
