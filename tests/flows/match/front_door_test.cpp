/*
 * Checks that the facets of a match are reached through static doors, and what a door gives
 * before, during and after a match. Each door's pointer is compared with the match cast to that
 * facet, because a base class may lie at an offset within the object.
 */
#include "flows/match/match_test.h"
#include "game/match/camera_movement.h"

namespace game {
namespace {

using FrontDoor = MatchTest;

/// Each facet's door opens on the match itself.
template <class... Facets>
void expectDoorsOn(GameManager& match) {
    ([&] { EXPECT_EQ(Facets::instance.get(), static_cast<Facets*>(&match)) << typeid(Facets).name(); }(), ...);
}

TEST_F(FrontDoor, EveryFacetOpensOnTheMatchAndKeepsItsFieldsOnceItIsGone) {
    start(MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE);
    expectDoorsOn<MatchStatus, ComputerSeat, StrikerTurn, ShotTally, BoardCopy, MatchResult, MatchQuitPopups,
                  MatchNotices, MatchRematch, MatchBoard, MatchChallenge, MatchOnlineTurns>(match());
    EXPECT_EQ(ShotCamera::instance.get(), static_cast<ShotCamera*>(CameraMovement::inst.get()));

    match().angleDifflectionForAI = 12.5f;
    back();
    tap("Leave");
    waitForScene("MainMenu");
    EXPECT_FALSE(ComputerSeat::instance || MatchStatus::instance || ShotCamera::instance);
    // After the match the door tests false and get gives null, yet dereferencing still reaches the
    // fields as they were left. wasSet tells this state from a door that never opened, which
    // throws.
    EXPECT_EQ(ComputerSeat::instance.get(), nullptr);
    ASSERT_TRUE(ComputerSeat::instance.wasSet());
    EXPECT_EQ(ComputerSeat::instance->angleDifflectionForAI, 12.5f);
}

TEST(MatchDoor, OneNeverOpenedTestsFalseAndThrows) {
    struct Unopened {};
    constexpr MatchDoor<Unopened> door;
    EXPECT_FALSE(door || door.wasSet());
    EXPECT_THROW(*door, std::logic_error);
}

} // namespace
} // namespace game
