// carrom-drive: the game with no window, played by commands on standard input. See docs/testing.md.

#include "app/command_line.h"
#include "app/driver/commands.h"
#include "app/driver/driver.h"
#include "platform/temporary_folder.h"
#include "platform/text.h"

#include <iostream>

namespace {

int drive(app::LaunchOptions options) {
    // Never the player's own folder, unless it is asked for by name.
    std::optional<platform::TemporaryFolder> scratch;
    if (options.dataFolder.empty())
        options.dataFolder = scratch.emplace().path();

    options.ads = options.ads.value_or(true);

    app::Driver driver;
    driver.launch(options);
    for (std::string line; std::getline(std::cin, line);) {
        const std::string command = platform::trim(line);
        if (!command.empty() && !command.starts_with('#'))
            std::cout << app::runCommand(driver, command).dump() << std::endl;
    }
    return driver.close() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    return app::runProgram(app::Program::Driver, argc, argv, drive);
}
