// Seeded random input. scripts/soak-menu runs many more steps.

#include "engine/ui/text_input.h"
#include "flows/menus/menu_test.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/scene_names.h"
#include "platform/random.h"
#include "platform/text.h"

#include <fmt/ranges.h>

#include <span>

namespace game {
namespace {

// Used unless the environment gives a number of steps; 360 steps make six rounds of 60.
constexpr int shortRun = 360;
/// After so many steps the monkey must find its way home.
constexpr int stepsInARound = 60;

// Falls back both when the variable is unset and when its text is not a number, so a mistyped
// value runs the default without a word.
int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? platform::parseInt(text).value_or(fallback) : fallback;
}

// The order matters: `playerNames` and the values given to the suite at the end follow it, and a
// test's name is looked up by its index. A new player goes at the same place in all three.
enum class Player { Newcomer, Beginner, Veteran };
constexpr std::array playerNames{"Newcomer", "Beginner", "Veteran"};

class Monkey : public MenuTest, public testing::WithParamInterface<Player> {
protected:
    // A newcomer is left where the main menu scene first loads, so the monkey itself has to get
    // through the first run. A veteran enters the menu a second time, after his level, coins,
    // diamonds and matches are set, so that it opens with them.
    void begin() {
        launch({.seed = seed, .ads = true});
        waitForScene(scenes::mainMenu);
        if (GetParam() == Player::Newcomer)
            return;
        app::enterMenu(*this);
        if (GetParam() == Player::Veteran) {
            economy().setMasterXpLevel(12);
            economy().setMasterCoins(60'000);
            economy().setMasterDiamonds(400);
            AnalyticsData::totalMatches = AnalyticsData::totalMatchesOnline = 30;
            app::enterMenu(*this);
        }
    }

    // One draw from 0 to 99 picks the action, so the gaps between the bounds are percentages: 62
    // tap a control, 12 tap a point, 12 drag, 8 go back, 2 type, 1 interrupts and 3 wait. A draw
    // of 95, for example, types.
    void step() {
        const int kind = dice.range(0, 100);
        if (kind < 62)
            tapAnyControl();
        else if (kind < 74)
            tap(anyPoint());
        else if (kind < 86)
            dragAnywhere();
        else if (kind < 94)
            back();
        else if (kind < 96)
            typeIfAsked();
        else if (kind < 97)
            interrupt();
        else
            wait(dice.range(0.0f, 2.0f));
    }

    /// As a player would: the back key, and the way out that a dialog offers.
    bool findWayHome() {
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (scene() == scenes::mainMenu && canTap("PlayOnline"))
                return true;
            // An exit is tried first, then a step of the first run if the introduction is not
            // over, and the back key only if neither was there to tap. Once it is over, names such
            // as `Buy` are no longer tapped on the way home.
            if (!tapFirstOf(exits) && (isIntroductionOver() || !tapFirstOf(firstRunSteps)))
                back();
            wait(0.7f);
        }
        return false;
    }

    const int seed = fromEnvironment("TARNWICK_MONKEY_SEED", 1);

private:
    /// By name only, as some of these are also words on other controls.
    bool tapFirstOf(std::span<const char* const> names) {
        // The order of the names decides, not the order of the controls: with both `Home` and
        // `Leave` in reach, `Leave` is tapped.
        const std::vector<ReachableControl> reachable = controls();
        for (const char* name : names) {
            const auto found = std::ranges::find(reachable, name, &ReachableControl::name);
            if (found != reachable.end()) {
                tap(found->position);
                return true;
            }
        }
        return false;
    }

    Vec2 anyPoint() {
        const float x = dice.range(0.0f, float(defaultSize.x));
        return {x, dice.range(0.0f, float(defaultSize.y))};
    }

    void dragAnywhere() {
        // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
        // open: two draws inside the call could swap the ends of the drag between compilers, and a
        // seed would no longer repeat its run.
        const Vec2 from = anyPoint();
        drag(from, anyPoint(), 0.1f);
    }

    void interrupt() {
        // Off for one draw in four. The network stays as set here until the next interruption, so
        // the way home may have to be found without it.
        setNetwork(dice.range(0, 4) != 0);
        pause();
        wait(dice.range(0.0f, 1.0f));
        resume();
    }

    void typeIfAsked() {
        const auto isFocused = [](Component& each) {
            const auto* input = dynamic_cast<TextInput*>(&each);
            return input && input->isFocused();
        };
        if (findComponent(isFocused))
            type(std::to_string(dice.range(0, 10'000'000)));
    }

    void tapAnyControl() {
        const std::vector<ReachableControl> reachable = controls();
        if (reachable.empty())
            wait(0.5f);
        else
            tap(reachable[dice.range(0, int(reachable.size()))].position);
    }

    static constexpr std::array exits{"Leave", "LeaveEvent", "Home", "Retry", "Spotlit", "Continue"};
    static constexpr std::array firstRunSteps{"Use",  "Guest",      "LetsGo", "BeginTutorial", "ConfirmSkip",
                                              "Skip", "FirstMatch", "Buy",    "Puck2"};
    // Has to stay below `seed`, as members are initialised in the order of their declaration and
    // this one reads it.
    platform::Random dice{std::uint64_t(seed)};
};

TEST_P(Monkey, BreaksNothingAndIsNeverTrapped) {
    begin();
    const int steps = fromEnvironment("TARNWICK_MONKEY_STEPS", shortRun);
    for (int done = 1; done <= steps; ++done) {
        step();
        ASSERT_THAT(recordedErrors(), testing::IsEmpty()) << "at step " << done;
        ASSERT_GE(economy().masterCoins(), 0);
        ASSERT_GE(economy().masterDiamonds(), 0);
        // Checked after whole rounds only: a run of 100 steps looks for the way home once, at step
        // 60.
        if (done % stepsInARound == 0)
            ASSERT_TRUE(findWayHome()) << fmt::format("trapped at step {} by: {}", done, fmt::join(texts(), " | "));
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, Monkey, testing::Values(Player::Newcomer, Player::Beginner, Player::Veteran),
                         [](const auto& test) { return playerNames[test.index]; });

} // namespace
} // namespace game
