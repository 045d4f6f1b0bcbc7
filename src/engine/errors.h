#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Logs an error and keeps it for tests and the driver.
void recordError(std::string_view where, std::string_view what);
const std::vector<std::string>& recordedErrors();
void clearRecordedErrors();

/// The error boundary: an exception ends `action` alone, and is recorded. Returns whether it ran to its end.
template <class Action>
bool guarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        recordError(where, error.what());
        return false;
    }
}

} // namespace engine
