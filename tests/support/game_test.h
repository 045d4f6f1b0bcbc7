#pragma once

#include "app/driver/driver.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace support {

/// The real game in this process, on a data folder of its own, with all of the driver's calls at hand:
///
///     TEST_F(Settings, SoundStaysOff) {
///         launch({.offline = true, .prepare = [] { platform::preferences().setInt("soundOn", 0); }});
///         waitForControl("Settings");
///         tap("Settings");
///         EXPECT_TRUE(shows("Sound"));
///     }
///
/// Any error that the engine's boundary records fails the test, unless expectError() has claimed it.
class GameTest : public testing::Test, public app::Driver {
protected:
    /// Once per test; `options.dataFolder` defaults to dataFolder().
    void launch(app::LaunchOptions options = {});
    /// The engine and all facilities, with an empty scene and none of the game's managers.
    void launchEmpty(app::LaunchOptions options = {.offline = true});

    /// A whole launch in a process of its own: launches, runs `play`, closes. Successive calls, and a last plain
    /// launch(), meet what the earlier ones left in the data folder. Variables that `play` changes stay unchanged.
    void inLaunch(app::LaunchOptions options, const std::function<void()>& play);

    /// The same, but the process is killed when `play` returns, as a player's device may be at any moment.
    void killedLaunch(app::LaunchOptions options, const std::function<void()>& play);

    /// Some recorded error must contain `text`. All that do are forgiven.
    void expectError(std::string_view text);

    const std::filesystem::path& dataFolder() const { return folder_.path(); }

    void TearDown() override;

private:
    void closeAndCheck();
    void checkErrors();

    TemporaryFolder folder_;
    std::set<std::size_t> forgivenErrors_;
};

} // namespace support
