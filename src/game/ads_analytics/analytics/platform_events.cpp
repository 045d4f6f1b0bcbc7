/*
 * Turns JSON objects into the text-valued parameters that platform events take, and reports
 * whether the platform's service can be used yet.
 */
#include "game/ads_analytics/analytics/platform_events.h"

#include "game/ads_analytics/milestone_reports.h"
#include "platform/json.h"

namespace game {
namespace {

std::string textOf(const platform::Json& value) {
    if (value.isBool())
        return value.asBool() ? "True" : "False";
    // Strings go out raw, because `dump` would wrap them in JSON quotes; a number such as 12
    // becomes "12".
    return value.isString() ? value.asString() : value.dump();
}

} // namespace

bool isPlatformAnalyticsReady() {
    // The receiver is tested first, since it can only be called once something has been set in it.
    return milestoneReports && milestoneReports().hasStarted();
}

std::vector<platform::AnalyticsParameter> asTextParameters(const platform::Json& parameters) {
    std::vector<platform::AnalyticsParameter> texts;
    for (const auto& [key, value] : parameters.members())
        texts.push_back({key, textOf(value)});
    return texts;
}

} // namespace game
