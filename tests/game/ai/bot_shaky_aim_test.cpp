/*
 * Aims one bot again and again at a fixed shot until ten aims have wobbled, then checks that the
 * ten used ten different styles. The same aim object is initialised anew each time, so what it
 * remembers of used styles has to outlive Init.
 */
#include "game/ai/bot_shaky_aim.h"
#include "support/game_test.h"

#include <set>

namespace game {
namespace {

using BotWobble = support::GameTest;

TEST_F(BotWobble, UsesEveryStyleOnceACycleAndSettlesOnTheShot) {
    launchEmpty();
    Component& runner = Node::create("Runner").add<Component>();
    const Vec3 shot{0.6f, 0, 0.8f};
    BotShakyAim aim;
    std::set<AimingStrategy> styles;
    // An aim that got no style is checked too but not counted, so the loop can run more than ten
    // times.
    for (int wobbles = 0; wobbles < 10;) {
        float furthest = 0;
        aim.Init(runner, shot);
        aim.StartAiming([&](Vec3 direction) { furthest = std::max(furthest, glm::distance(direction, shot)); });
        EXPECT_FALSE(aim.IsStopped());
        ASSERT_TRUE(waitUntil([&] { return aim.IsStopped(); }, 7));
        wait(0.8f);

        EXPECT_EQ(aim.GetCurrentDirection(), shot);
        // The callback may leave the shot only when a style was picked; a plain aim must stay on
        // it throughout.
        EXPECT_EQ(furthest > 0, aim.style().has_value());
        if (aim.style() == AimingStrategy::WavyMovement)
            EXPECT_NEAR(aim.getShootAfterDelay(), 3.5f, 0.5f);
        if (aim.style()) {
            styles.insert(*aim.style());
            ++wobbles;
        }
    }
    EXPECT_EQ(styles.size(), 10u);
}

} // namespace
} // namespace game
