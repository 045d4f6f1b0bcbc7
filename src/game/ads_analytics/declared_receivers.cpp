// What analytics declares for the subsystems above it to set.
#include "game/ads_analytics/milestone_reports.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/registration_points.h"

namespace game {
namespace {

TARNWICK_REGISTRATION_POINTS analyticsPoints{
    TARNWICK_RECEIVER(milestoneReports),
    TARNWICK_RECEIVER(ZyndarAnalytics::queueRequest),
    TARNWICK_RECEIVER(ZyndarAnalytics::eventChallengeLevel),
};

} // namespace
} // namespace game
