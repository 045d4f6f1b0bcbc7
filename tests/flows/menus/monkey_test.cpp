// Seeded random input. scripts/soak-menu runs many more steps.

#include "engine/ui/text_input.h"
#include "flows/menus/menu_test.h"
#include "game/core/scene_names.h"
#include "platform/random.h"
#include "platform/text.h"

#include <fmt/ranges.h>

namespace game {
namespace {

constexpr int shortRun = 600;
/// After so many steps the monkey must find its way home.
constexpr int stepsInARound = 60;

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? platform::parseInt(text).value_or(fallback) : fallback;
}

class Monkey : public MenuTest {
protected:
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
        else if (kind < 97)
            typeIfAsked();
        else
            wait(dice.range(0.0f, 2.0f));
    }

    /// As a player would: the back key, and the way out that a dialog offers.
    bool findWayHome() {
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (scene() == scenes::mainMenu && canTap("PlayOnline"))
                return true;
            const auto exit = std::find_if(exits.begin(), exits.end(), [this](auto name) { return canTap(name); });
            if (exit != exits.end())
                tap(*exit);
            else
                back();
            wait(0.7f);
        }
        return false;
    }

    const int seed = fromEnvironment("TARNWICK_MONKEY_SEED", 1);

private:
    Vec2 anyPoint() {
        const float x = dice.range(0.0f, float(defaultSize.x));
        return {x, dice.range(0.0f, float(defaultSize.y))};
    }

    void dragAnywhere() {
        const Vec2 from = anyPoint();
        drag(from, anyPoint(), 0.1f);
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

    static constexpr std::array<std::string_view, 5> exits{"Leave", "Home", "Retry", "Spotlit", "Continue"};
    platform::Random dice{std::uint64_t(seed)};
};

TEST_F(Monkey, BreaksNothingAndIsNeverTrapped) {
    launchAtHome({.seed = seed, .ads = true});
    const int steps = fromEnvironment("TARNWICK_MONKEY_STEPS", shortRun);
    for (int done = 1; done <= steps; ++done) {
        step();
        ASSERT_THAT(recordedErrors(), testing::IsEmpty()) << "at step " << done;
        ASSERT_GE(economy().masterCoins(), 0);
        ASSERT_GE(economy().masterDiamonds(), 0);
        if (done % stepsInARound == 0)
            ASSERT_TRUE(findWayHome()) << fmt::format("trapped at step {} by: {}", done, fmt::join(texts(), " | "));
    }
}

} // namespace
} // namespace game
