/*
 * Drops messages before formatting them: all while the log is off, and all but errors unless the
 * platform is verbose.
 */
#include "game/core/debug.h"

#include <atomic>

namespace game {
namespace {

std::atomic<bool> logEnabled = true;

} // namespace

void Debug::setEnabled(bool enabled) {
    logEnabled = enabled;
}

void Debug::write(Level level, fmt::string_view format, fmt::format_args args) {
    if (!logEnabled || (level != Level::Error && !platform::isVerbose()))
        return;
    platform::log(level, fmt::vformat(format, args));
}

} // namespace game
