/*
 * Runs launches of the game in the test's own process or in a forked one, and checks the engine's
 * recorded errors at the end. expectError() stores indices into that list, and checkErrors() fails
 * for each index not stored.
 */
#include "support/game_test.h"

#include "engine/errors.h"
#include "support/child_process.h"

namespace support {

void GameTest::launch(app::LaunchOptions options) {
    if (options.dataFolder.empty())
        options.dataFolder = dataFolder();
    Driver::launch(std::move(options));
}

void GameTest::launchEmpty(app::LaunchOptions options) {
    options.start = [] {};
    launch(std::move(options));
}

void GameTest::inLaunch(app::LaunchOptions options, const std::function<void()>& play) {
    inOwnProcess([&] {
        launch(options);
        play();
        closeAndCheck();
    });
}

void GameTest::killedLaunch(app::LaunchOptions options, const std::function<void()>& play) {
    killedInOwnProcess([&] {
        launch(options);
        play();
        // Checked inside the child, because its recorded errors die with it. close() is not
        // called, so the game gets no orderly end.
        checkErrors();
    });
}

void GameTest::expectError(std::string_view text) {
    const std::vector<std::string>& errors = engine::recordedErrors();
    bool found = false;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        if (errors[i].find(text) != std::string::npos) {
            // An index forgives one entry, so the same error recorded again later still fails the
            // test.
            forgivenErrors_.insert(i);
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no recorded error contains \"" << text << '"';
}

void GameTest::TearDown() {
    closeAndCheck();
}

void GameTest::closeAndCheck() {
    // Closing comes first, so that errors recorded during it are checked too.
    if (isRunning())
        EXPECT_TRUE(close()) << "the preferences were not saved";
    checkErrors();
}

void GameTest::checkErrors() {
    const std::vector<std::string>& errors = engine::recordedErrors();
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_TRUE(forgivenErrors_.contains(i)) << "unexpected error: " << errors[i];
}

} // namespace support
