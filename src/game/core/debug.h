/*
 * Checks each format string against its arguments at compile time, then hands both to the single
 * non-template `write`.
 */
#pragma once

#include "platform/log.h"

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace game {

/// The game's diagnostics. While the log is switched off nothing is even formatted.
class Debug {
public:
    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        // `make_format_args` only refers to the arguments, which is enough because `write`
        // finishes with them before this call returns.
        write(Level::Info, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <typename... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

    // The text goes in as an argument, so braces in it are not read as placeholders.
    static void LogException(const std::exception& error) { LogError("{}", error.what()); }

    static void setEnabled(bool enabled);

private:
    using Level = platform::LogLevel;

    static void write(Level level, fmt::string_view format, fmt::format_args args);
};

} // namespace game
