// Every receiver that a subsystem declares for a higher one is set once the game has started, so that a registration
// that was dropped fails here by name rather than as a quiet no-op.
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "game/core/registration_points.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using registration_points::SetBy;

/// The names of the points of those kinds that nobody set.
std::vector<std::string_view> unset(std::initializer_list<SetBy> kinds) {
    std::vector<std::string_view> names;
    for (const registration_points::Point& point : registration_points::declared())
        if (std::ranges::find(kinds, point.setBy) != kinds.end() && !point.isSet())
            names.push_back(point.name);
    return names;
}

using Registrations = support::GameTest;

TEST_F(Registrations, AreAllSetInTheMenuAndInAMatch) {
    ASSERT_GT(registration_points::declared().size(), 100u);
    EXPECT_THAT(unset({SetBy::start}), testing::IsEmpty()) << "before the first scene loads";
    launch({.offline = true});
    app::enterMenu(*this);
    EXPECT_THAT(unset({SetBy::start, SetBy::menu}), testing::IsEmpty());

    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    ASSERT_TRUE(waitUntil(app::canShoot));
    EXPECT_THAT(unset({SetBy::start, SetBy::match}), testing::IsEmpty());
}

} // namespace
} // namespace game
