/*
 * Plays the game without a screen on a simulated clock, and checks what the driver's launches,
 * commands, pauses and taps do to it. A launch that follows inLaunch goes on from the data and the
 * time that the earlier one left, which the first two tests rely on.
 */
#include "app/driver/commands.h"
#include "engine/frame_time.h"
#include "host/headless/headless_host.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace {

using Driving = support::GameTest;

// The empty start leaves the game's own screens out of tests that need only the platform.
const app::LaunchOptions bare{.offline = true, .start = [] {}};

TEST_F(Driving, ALaterLaunchKeepsTheSaveTheIdentityAndTheDate) {
    inLaunch(bare, [&] {
        EXPECT_NEAR(platform::clock().utcMilliseconds(), platform::SimulatedClock::defaultStart, 20);
        // Saved so that the second launch can compare it with its own identifier; they match only
        // if both the save and the identity lasted.
        platform::preferences().setString("identity", platform::device().uniqueIdentifier());
        wait(60);
    });
    launch(bare);
    EXPECT_EQ(platform::preferences().getString("identity"), platform::device().uniqueIdentifier());
    EXPECT_NEAR(platform::clock().utcMilliseconds(), platform::SimulatedClock::defaultStart + 60'000, 40);
}

TEST_F(Driving, AdvanceSkipsHoursWithoutAFrameAndALaterLaunchGoesOnFromThere) {
    // 90,000,000 ms, enough to change both the date and the hour.
    constexpr std::int64_t dayAndHour = 25 * 3'600'000;
    inLaunch(bare, [&] {
        wait(1);
        const std::int64_t before = platform::clock().utcMilliseconds();
        const double frameBefore = engine::frameTime().now;
        const platform::Json answer = app::runCommand(*this, "advance 25");
        ASSERT_TRUE(answer["ok"].asBool());
        // Exact, where the checks across launches allow some milliseconds for frames.
        EXPECT_EQ(platform::clock().utcMilliseconds(), before + dayAndHour);
        EXPECT_EQ(answer["utc"].asLong(), before + dayAndHour) << "the answer gives the time it now shows";
        EXPECT_EQ(engine::frameTime().now, frameBefore) << "no frame ran";
        // Zero, negative, not a number, too large and missing. The check after the loop shows that
        // none of them moved the clock.
        for (const char* refused : {"advance 0", "advance -2", "advance soon", "advance 9000", "advance"})
            EXPECT_FALSE(app::runCommand(*this, refused)["ok"].asBool()) << refused;
        EXPECT_EQ(platform::clock().utcMilliseconds(), before + dayAndHour);
    });
    launch(bare);
    // The extra 1'000 ms are the wait(1) of the first launch.
    EXPECT_NEAR(platform::clock().utcMilliseconds(), platform::SimulatedClock::defaultStart + 1'000 + dayAndHour, 40);
}

TEST_F(Driving, PausingSavesAndStopsTheGameButNotTheClock) {
    launch(bare);
    platform::preferences().setInt("coins", 7);
    pause();
    // A second Preferences object reads the folder afresh, so the value must have been written
    // out, not just kept in memory.
    EXPECT_EQ(platform::Preferences(platform::dataFolder()).getInt("coins"), 7);

    wait(5);
    EXPECT_THROW(back(), app::DriverError);
    resume();
    wait(1);
    // Only the second after resuming counts as game time, while the clock below has run for 5 + 1
    // = 6.
    EXPECT_NEAR(engine::frameTime().now, 1, 0.05);
    EXPECT_NEAR(platform::clock().monotonicSeconds(), 6, 0.05);
}

TEST_F(Driving, TheCableCanBePulled) {
    launchEmpty({});
    EXPECT_TRUE(platform::device().isNetworkReachable());
    setNetwork(false);
    EXPECT_FALSE(platform::device().isNetworkReachable());
}

TEST_F(Driving, OnlyWebAddressesReachTheBrowser) {
    launch(bare);
    // A local file, a text that reads like a command-line option, and a web address; just the last
    // may be opened.
    for (const char* url : {"file:///usr/bin/xterm", "--help", "https://example.org/terms"})
        platform::device().openUrl(url);
    EXPECT_THAT(host().openedUrls(), testing::ElementsAre("https://example.org/terms"));
}

TEST_F(Driving, TapsReachRealControlsAtAnySize) {
    launch({.size = host::PixelSize(768, 1024), .offline = true});
    waitForControl("Tamil");
    wait(1);
    const host::Bitmap before = picture();
    EXPECT_EQ(before.size, host::PixelSize(768, 1024));

    tap("Tamil");
    wait(1);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole pictures.
    EXPECT_TRUE(picture().pixels != before.pixels);
    tap("Use");
    EXPECT_TRUE(waitUntil([&] { return !canTap("Tamil"); }, 2));
}

} // namespace
