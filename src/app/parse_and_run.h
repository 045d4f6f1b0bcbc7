#pragma once

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

/// Reads the flags, answers --help, and calls `run` for the exit status. Bad flags and exceptions become one line on
/// standard error and a status other than 0.
inline int parseAndRun(CLI::App& flags, int argc, char** argv, const std::function<int()>& run) {
    constexpr int usageStatus = 2;
    try {
        flags.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", flags.get_name(), error.what());
        return usageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", flags.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace app
