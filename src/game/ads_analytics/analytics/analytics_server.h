// The in-house analytics server, as its two clients address it.
#pragma once

#include <string>

namespace game {

enum class ANALYTICS_STATE {
    CREATE_ANALYTICS_PROFILE,
    UPDATE_OR_GET_ANALYTICS_PROFILE,
    CLOSE_SESSION,
    UPDATE_GENERAL_PARAMETERS,
    FIRE_EVENT,
    GET_SESSION_EVENT,
    CLOSE_SESSION_MIDDLE,
};

std::string analyticsUrlOf(ANALYTICS_STATE operation);

/// The screen's size in pixels, such as "540x960".
std::string screenResolutionText();

} // namespace game
