// Where the parts of a view lie beside each other, at every shape of the screen: what the overlap checks cannot see,
// since none of it is a control.
#include "app/driver/menu_tour.h"
#include "engine/ui/screen_map.h"
#include "flows/menus/screen_shapes.h"
#include "support/game_test.h"

namespace game {
namespace {

class Arrangement : public support::GameTest, public testing::WithParamInterface<Shape> {
protected:
    void open(const std::string& view) {
        launch({.size = GetParam().size, .offline = true});
        app::openMenuView(*this, view);
    }

    /// Pixels to a design unit: the screen is at least 720 by 1280 units.
    float scale() const { return std::min(float(GetParam().size.x) / 720, float(GetParam().size.y) / 1280); }

    /// In pixels from the top left; empty if the node is not shown.
    static engine::Rect boundsOf(std::string_view path) {
        const Node* node = findNode(path);
        const engine::ScreenMap screen;
        for (const engine::ScreenMap::Entry& entry : screen.entries())
            if (entry.node == node)
                return entry.bounds;
        ADD_FAILURE() << path << " is not shown";
        return {};
    }
};

TEST_P(Arrangement, TheTicketOfferLiesBelowTheEventCards) {
    open("EventsMenuTicketOffer");
    const engine::Rect cards = boundsOf("EventsMenu/List/Cards");
    const engine::Rect offer = boundsOf("EventsMenu/List/TicketOffer");
    EXPECT_GE(offer.min.y, cards.max.y) << "the offer reaches " << cards.max.y - offer.min.y << " px up the last card";
}

TEST_P(Arrangement, TheQuestSheetIsAsTallAsTodaysTasksOnBothTabs) {
    open("Quests");
    const engine::Rect sheet = boundsOf("Quests/Sheet");
    // The last of the page, under the tasks and their gift.
    const engine::Rect timer = boundsOf("Quests/DailyTasks/Timer");
    constexpr float sheetsPadding = 20, pagesGap = 12;
    EXPECT_LE(sheet.max.y - timer.max.y, (sheetsPadding + pagesGap) * scale()) << "empty below the tasks";

    tap("AchievementTab");
    const engine::Rect withAchievements = boundsOf("Quests/Sheet");
    EXPECT_NEAR(withAchievements.min.y, sheet.min.y, 1);
    EXPECT_NEAR(withAchievements.max.y, sheet.max.y, 1);
}

INSTANTIATE_TEST_SUITE_P(Menu, Arrangement, testing::ValuesIn(screenShapes),
                         [](const auto& shape) { return std::string(shape.param.name); });

} // namespace
} // namespace game
