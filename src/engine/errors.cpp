#include "engine/errors.h"

#include <fmt/format.h>

#include "platform/log.h"

namespace engine {
namespace {

// A hook that fails in every frame must not fill the memory or the log.
constexpr std::size_t mostErrorsKept = 200;

std::vector<std::string> errors;

} // namespace

void recordError(std::string_view where, std::string_view what) {
    std::string line = fmt::format("{}: {}", where, what);
    if (errors.size() >= mostErrorsKept || (!errors.empty() && errors.back() == line))
        return;
    platform::log(platform::LogLevel::Error, line);
    errors.push_back(std::move(line));
}

const std::vector<std::string>& recordedErrors() {
    return errors;
}

void clearRecordedErrors() {
    errors.clear();
}

} // namespace engine
