// The previous league's result on the new-position popup: which ranks wear the gold.
#include "app/driver/menu_tour.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "game/core/menu_facets/season_panels.h"
#include "support/game_test.h"

#include <set>

namespace game {
namespace {

using LeagueMedals = support::GameTest;

TEST_F(LeagueMedals, OnlyRanksOneToThreeWearTheGoldBannerTheCrownAndTheirMedal) {
    launch({.offline = true});
    app::enterMenu(*this);
    // The popup's own, since the leaderboard and the match have nodes of these names too.
    const auto inPopup = [](std::string_view name) { return engine::findNode(fmt::format("NewPosition/{}", name)); };
    // A node that is missing counts as hidden, so the expectations for ranks 4 and 20 would hold
    // without the node, while those for the gold ranks need it both present and visible.
    const auto shown = [&](std::string_view name) {
        const engine::Node* node = inPopup(name);
        return node && node->isShown();
    };
    const auto pictureOf = [&](std::string_view name) { return inPopup(name)->get<engine::Image>()->picture; };
    const struct {
        int rank;
        bool gold;
    } cases[] = {{1, true}, {2, true}, {3, true}, {4, false}, {20, false}};
    std::optional<engine::Picture> goldBanner;
    std::set<std::string> medals;
    for (const auto& [rank, gold] : cases) {
        SCOPED_TRACE(rank);
        app::joinLeague(false, rank);
        MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(true);
        wait(1);
        ASSERT_TRUE(shown("Previous"));
        EXPECT_EQ(shown("Crown"), gold);
        EXPECT_EQ(shown("Medal"), gold);
        EXPECT_EQ(shown("Note"), !gold) << "the others read that the league is over";
        // The first case sets the reference banner, so a gold rank has to stay at the head of the
        // list. Rank 1 is then compared with itself, ranks 2 and 3 must show an equal picture, and
        // ranks 4 and 20 a different one.
        if (!goldBanner)
            goldBanner = pictureOf("Ribbon");
        EXPECT_EQ(pictureOf("Ribbon") == *goldBanner, gold);
        // The set drops equal names, so three entries at the end mean three different medals.
        if (gold)
            medals.insert(pictureOf("Medal").name);
        // Closed before the next rank joins, so that each pass opens the popup anew with its own
        // rank.
        MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(false);
        wait(0.5f);
    }
    EXPECT_EQ(medals.size(), 3u) << "each of the three has its own medal";
}

} // namespace
} // namespace game
