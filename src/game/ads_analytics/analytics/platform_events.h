// The way to the platform's analytics service, which starts with the push service.
#pragma once

#include "platform/analytics.h"

namespace platform {
class Json;
}

namespace game {

/// Until then, the events that wait for it are dropped.
bool isPlatformAnalyticsReady();

/// An object's members in their order, each value as text.
std::vector<platform::AnalyticsParameter> asTextParameters(const platform::Json& parameters);

} // namespace game
