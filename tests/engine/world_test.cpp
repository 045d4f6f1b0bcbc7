/*
 * Loads small scenes from text and checks the engine's geometry against values worked out by hand:
 * casts and overlaps on colliders, the camera's way from world to screen and back, and world
 * transforms under a parent.
 */
#include "engine/engine_test.h"
#include "engine/world/queries.h"

namespace engine {
namespace {

using World = EngineTest;

TEST_F(World, QueriesMeetTheNearestColliderThatTheyDoNotStartIn) {
    load(R"(<node name="Start"><SphereCollider radius="0.5"/></node>
            <node name="Hidden" active="false" position="1 0 0"><SphereCollider/></node>
            <node name="Ball" layer="3" position="3 0 0" scale="2"><SphereCollider radius="0.25"/></node>
            <node name="Wall" position="6 0 0"><BoxCollider size="2"/></node>)");
    const Ray right{{0, 0, 0}, {5, 0, 0}};
    EXPECT_EQ(raycast(right, 10)->node->name, "Ball");
    // The ball's world radius is 0.25 × 2 = 0.5, so the 0.1 sphere touches it with its centre 0.6
    // away, at 3 - 0.6 = 2.4. The direction's length of 5 does not scale the distance.
    EXPECT_FLOAT_EQ(sphereCast(right, 0.1f, 10)->distance, 2.4f);
    EXPECT_FLOAT_EQ(sphereCast(right, 0.1f, 10, layerBit(0))->point.x, 5);
    EXPECT_FALSE(raycast(right, 2));
    EXPECT_FALSE(raycast({{0, 0, 0}, {0, 0, 0}}, 10));
    EXPECT_FALSE(raycast({{0, 0, 0}, {NAN, 0, 0}}, 10));

    // The path runs 0.6 outside the box's side at z = 1, so the unit sphere meets the edge sqrt(1
    // - 0.36) = 0.8 before x = 5.
    EXPECT_NEAR(sphereCast({{0, 0, 1.6f}, {1, 0, 0}}, 1, 10)->distance, 4.2, 1e-3) << "on the box's edge";
    // Being 0.8 off on two axes puts the path 1.13 from the corner, more than the radius of 1.
    EXPECT_FALSE(sphereCast({{0, 1.8f, 1.8f}, {1, 0, 0}}, 1, 10)) << "past its corner";

    named("Ball").setPosition({0, 0, 9});
    EXPECT_EQ(raycast(right, 10)->node->name, "Wall");
    EXPECT_THAT(overlapSphere({0, 0, 8}, 0.6f), ElementsAre(Ref<Node>(named("Ball"))));
}

TEST_F(World, ARayThroughAPointsPixelMeetsItAndALowCameraIsClipped) {
    load(R"(<camera position="0 4 0" rotation="90 0 0"/> <sprite size="4" rotation="90 0 0"/>
            <node name="Disc" position="0.5 0 1"><SphereCollider radius="0.01"/></node>)");
    const Ref<Camera> camera = Camera::main();
    const Vec3 pixel = camera->worldToScreen(named("Disc").position());
    EXPECT_TRUE(pixel.x > 360 && pixel.y > 640) << "seen from above, x runs right and z up";
    EXPECT_TRUE(raycast(camera->screenPointToRay(pixel), 10));

    camera->node().setPosition({0, 0.2f, 0});
    camera->node().setEuler({0, 30, 0});
    ASSERT_FALSE(engine.draw().vertices.empty());
    // In the drawn vertices y grows downwards, while in worldToScreen() a larger y is further up.
    for (const platform::DrawVertex& vertex : engine.draw().vertices)
        EXPECT_GT(vertex.y, 640) << "the floor lies below the horizon, even where it passes behind the camera";
}

TEST_F(World, ReparentingKeepsThePlaceAndEulerAnglesReadBack) {
    load(
        R"(<node name="Parent" position="1 2 3" rotation="20 250 40" scale="2"/> <node name="Child" position="4 5 6"/>)");
    named("Child").setParent(&named("Parent"));
    EXPECT_LT(glm::distance(named("Child").position(), Vec3(4, 5, 6)), 1e-4);
    EXPECT_EQ(named("Child").worldScale(), Vec3(1));
    EXPECT_LT(glm::distance(named("Parent").euler(), Vec3(20, 250, 40)), 1e-2);
    // At a pitch of 90, yaw and roll turn about the same axis, so the reading has to settle on a
    // roll of 0.
    EXPECT_LT(glm::distance(toEuler(fromEuler({90, 30, 0})), Vec3(90, 30, 0)), 1e-2);
}

} // namespace
} // namespace engine
