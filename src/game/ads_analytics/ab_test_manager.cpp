/*
 * Fills the test group from a data table when created, then lays the player's stored results over
 * it.
 */
#include "game/ads_analytics/ab_test_manager.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/data_table.h"

namespace game {

SCENE_COMPONENT(ABTestManager);

void ABTestManager::describe(Fields& fields) {
    SCENE_FIELDS(analytics);
}

void ABTestManager::onCreate() {
    manager = this;
    node().keepAcrossScenes();
    aBTestGroup.allAbTest = readRows(loadDataTable("ab_tests")["tests"], [](const platform::Json& row) {
        return ABTest{.name = row["name"].asString(), .defaultOption = row["option"].asString()};
    });
    // This has to follow the table, whose rows supply the names and the number of tests to
    // restore.
    aBTestGroup.readAll();
}

} // namespace game
