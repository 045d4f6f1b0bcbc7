/*
 * Writes messages to standard error as single lines prefixed with their level, dropping those
 * below Error while the shared verbose flag is off. The flag is atomic, so one thread may switch
 * it while others log.
 */
#include "platform/log.h"

#include <atomic>
#include <cstdio>
#include <fmt/format.h>

namespace platform {

namespace {

std::atomic<bool> verboseLogging = false;

std::string_view nameOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: break;
    }
    return "error";
}

} // namespace

void log(LogLevel level, std::string_view text) {
    if (level != LogLevel::Error && !verboseLogging)
        return;
    // One call, so that lines from several threads do not mix.
    const std::string line = fmt::format("{}: {}\n", nameOf(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void setVerbose(bool verbose) {
    verboseLogging = verbose;
}

bool isVerbose() {
    return verboseLogging;
}

} // namespace platform
