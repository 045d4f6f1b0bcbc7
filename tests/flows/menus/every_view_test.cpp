#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "engine/scene/binding_census.h"
#include "engine/ui/label.h"
#include "flows/menus/screen_shapes.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"
#include "host/headless/headless_host.h"
#include "platform/text_shaper.h"
#include "support/game_test.h"

#include <fmt/format.h>

namespace game {
namespace {

/// Notices drop in over whatever screen is open, and take the taps where they lie while they show.
bool isNotice(std::string_view view) {
    return view.starts_with("Push") || view == "AchievementUnlocked" || view == "QuestProgress";
}

/// A spinner turns for as long as what it waits for, which these views hold for ever: in jumps, eight a second.
int picturesASecondAtRest(std::string_view view) {
    constexpr int countdown = 2, spinner = 8;
    return view == "SocialLoading" ? spinner : countdown;
}

class EveryView : public support::GameTest, public testing::WithParamInterface<std::tuple<LanguageInfo, Shape>> {};

TEST_P(EveryView, FitsTheScreen) {
    const auto& [language, shape] = GetParam();
    launch({.size = shape.size, .offline = true});
    const std::vector<std::string> views = app::menuViews(*this);
    Localise::selectLanguage(language.name);

    ASSERT_THAT(views, testing::IsSupersetOf({"Home", "QuitPopup", "Lobby"}));
    for (const std::string& view : views) {
        app::openMenuView(*this, view);
        EXPECT_THAT(engine::layoutFaults(), testing::IsEmpty()) << view;
        if (!isNotice(view))
            EXPECT_THAT(engine::overlappingControls(), testing::IsEmpty()) << view;
    }
}

using EveryViewsTexts = support::GameTest;

// The tour's player has no id, and each view shows what one with an id sees, or what one without sees: never -1.
TEST_F(EveryViewsTexts, ShowNoIdOfMinusOne) {
    launch({.offline = true});
    for (const std::string& view : app::menuViews(*this)) {
        app::openMenuView(*this, view);
        wait(0.5);
        EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::HasSubstr("-1")))) << view;
    }
}

// Without an id the profile says beside "User ID" that the player is not on the server yet: whole, on its one line, and
// about as large as the label's own size, in every language. Shrunk by a tenth it still looks like the caption beside
// it; by a quarter it looks like small print.
TEST_F(EveryViewsTexts, SayOnOneLineOfTheProfileThatThePlayerIsNotOnTheServerYet) {
    constexpr float leastShare = 0.85f;
    launch({.offline = true});
    for (const LanguageInfo& language : allLanguages()) {
        Localise::selectLanguage(language.name);
        app::openMenuView(*this, "Profile");
        Label& id = *findNode("Menu/Popups/Profile/UserId")->get<Label>();
        ASSERT_EQ(id.text(), StringConstants::text("User_Id_None")) << language.name;
        const auto unshrunk = platform::textShaper().shape(
            {.text = id.plainText(), .font = id.font(), .size = id.fontSize(), .bold = id.isBold()});
        ASSERT_EQ(id.shaped().lines, 1) << language.name;
        EXPECT_GE(id.shaped().size.y, leastShare * unshrunk->size.y) << language.name << " is shrunk too far";
    }
}

using EveryScene = support::GameTest;

/// An optional reference that no scene binds leaves the code that uses it doing nothing.
TEST_F(EveryScene, BindsSomewhereEachReferenceThatItLeavesOptional) {
    launch({.offline = true});
    for (const std::string& view : app::menuViews(*this))
        app::openMenuView(*this, view);
    app::startMatch(*this, MatchMode::TWO_PLAYER_WITH_AI, PlayType::CARROM_TYPE, Difficulty::EAZY_DIFFICULTY_MODE);
    for (const std::string& reference : engine::optionalReferencesBoundNowhere())
        ADD_FAILURE() << reference << " is bound by no scene";
}

using EveryViewAtRest = support::GameTest;

// A frame with nothing marked draws nothing, so a change that marks nothing would not show.
TEST_F(EveryViewAtRest, MarksEachChangeOfItsPicture) {
    launch({.offline = true});
    const std::vector<std::string> views = app::menuViews(*this);
    checkMarks();
    for (const std::string& view : views) {
        app::openMenuView(*this, view);
        wait(1);
    }
    // The whole of the home screen's decoration, which begins a few seconds after it opens.
    app::openMenuView(*this, "Home");
    wait(25);
}

constexpr float settling = 30; // the longest decoration, the home screen's, plays for some 25 seconds
constexpr float watched = 5;

// Once its opening decoration has played, a view keeps still: it builds no more pictures than a countdown that
// moves once a second would, or a spinner that turns in jumps. A gleam or glow that loops for ever draws every frame.
TEST_F(EveryViewAtRest, KeepsStillOnceItsDecorationHasPlayed) {
    launch({.offline = true});
    for (const std::string& view : app::menuViews(*this)) {
        app::openMenuView(*this, view);
        wait(settling);
        // The first picture is what changed while it settled.
        const std::int64_t settled = drawMarkedFrames() + 1;
        wait(watched);
        EXPECT_LE(drawMarkedFrames(false) - settled, picturesASecondAtRest(view) * watched) << view;
    }
}

// A spinner that turns costs what its own small area does: each of its pictures is painted and copied into the window
// only where it changed. Where the processor draws, copying the whole view into the window eight times a second took
// 4 % of a core, most of what the loading view cost at rest.
TEST_F(EveryViewAtRest, TurnsItsSpinnerOverItsOwnSmallArea) {
    constexpr double mostViewsASecond = 0.25;
    launch({.offline = true});
    app::openMenuView(*this, "SocialLoading");
    wait(settling);
    paintMarkedFrames();
    wait(2); // its first pictures, and the still back under the spinner, are painted whole
    const host::DrawingWork before = paintMarkedFrames();
    wait(watched);
    const host::DrawingWork work = paintMarkedFrames(false) - before;

    const double view = double(host().viewSize().x) * host().viewSize().y;
    EXPECT_GT(work.shown, 0) << "the spinner has stopped";
    EXPECT_LE(double(work.painted) / view / watched, mostViewsASecond);
    EXPECT_LE(double(work.shown) / view / watched, mostViewsASecond);
}

INSTANTIATE_TEST_SUITE_P(Menu, EveryView,
                         testing::Combine(testing::ValuesIn(allLanguages()), testing::ValuesIn(screenShapes)),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<0>(test.param).name, std::get<1>(test.param).name);
                         });

} // namespace
} // namespace game
