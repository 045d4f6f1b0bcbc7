#include "game/ads_analytics/ab_test_manager.h"

#include "engine/scene/fields.h"
#include "game/core/data_table.h"

namespace game {

SCENE_COMPONENT(ABTestManager);

void ABTestManager::onCreate() {
    manager = this;
    node().keepAcrossScenes();
    aBTestGroup.allAbTest = readRows(loadDataTable("ab_tests")["tests"], [](const platform::Json& row) {
        return ABTest{.name = row["name"].asString(), .defaultOption = row["option"].asString()};
    });
    aBTestGroup.readAll();
}

} // namespace game
