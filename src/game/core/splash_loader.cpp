/*
 * Runs once as the splash scene starts: it loads the analytics values, reports the opening with
 * the profile's balances, shows the loading screen for `nextScene` and records the aspect ratio.
 * The profile is not loaded here, so `savedGames` is reported as it stands.
 */
#include "game/core/splash_loader.h"

#include "engine/input.h"
#include "engine/scene/fields.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/loading_manager.h"
#include "game/core/save_load.h"
#include "game/core/util.h"

namespace game {

SCENE_COMPONENT(SplashLoader);

void SplashLoader::describe(Fields& fields) {
    SCENE_FIELDS(nextScene);
}

void SplashLoader::onStart() {
    // Must come before `GameOpened`, which is passed the day and match count from `AnalyticsData`.
    AnalyticsData::loadEventValues();
    const Game& profile = SaveLoad::savedGames;
    ABTestManager::manager->analytics->GameOpened(AnalyticsData::PhysicalDay, AnalyticsData::totalMatches,
                                                  profile.diamonds, profile.coins, profile.xpsLevel);
    LoadingManager::instance->ActiveLoadingScreeen(true, nextScene, false, false);
    aspectRatio = Util::GetAspectRatio(screenSize().x, screenSize().y);
}

} // namespace game
