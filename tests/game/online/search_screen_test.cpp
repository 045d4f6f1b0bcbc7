// The search for an online match, as its screen shows the players found.
#include "app/driver/menu_tour.h"
#include "engine/ui/image.h"
#include "game/core/player_profile_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

using SearchScreen = support::GameTest;

TEST_F(SearchScreen, ShowsAPictureThatTheProfileDownloadedOnItsPlayersSeat) {
    launch({.offline = true});
    app::openMenuView(*this, "MatchMaking");
    const engine::Picture downloaded{"leagues/crown"};
    // On a seat of this screen, shown or not: a seat shows its picture once its player is found.
    const std::function<bool(const engine::Node&)> wears = [&](const engine::Node& node) {
        const auto image = node.get<engine::Image>();
        return (image && image->picture == downloaded) ||
               std::ranges::any_of(node.children(), [&](const engine::Node* child) { return wears(*child); });
    };
    const auto shown = [&] { return wears(*engine::findNode("MatchMaking")); };
    ASSERT_FALSE(shown());
    constexpr int opponentSlot = 1; // as the profile numbers the other players
    PlayerProfileManager::showOnMatchmaking(downloaded, opponentSlot);
    wait(0.1f);
    EXPECT_TRUE(shown());
}

} // namespace
} // namespace game
