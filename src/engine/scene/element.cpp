/*
 * Turns positions in scene files into readable places, and collects fault lines, each kept once,
 * until `raise` throws or logs them together.
 */
#include "engine/scene/element.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/scene_file.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

namespace engine {

std::string Source::text() const {
    if (!file)
        return "scenes";
    const auto end = file->text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(file->text));
    return fmt::format("{}:{}", file->path, 1 + std::count(file->text.begin(), end, '\n'));
}

void SceneFaults::add(const Source& source, std::string_view what) {
    std::string line = fmt::format("{}: {}", source.text(), what);
    if (std::find(lines_.begin(), lines_.end(), line) == lines_.end())
        lines_.push_back(std::move(line));
}

void SceneFaults::take(SceneFaults& other) {
    for (std::string& line : std::exchange(other.lines_, {}))
        if (std::find(lines_.begin(), lines_.end(), line) == lines_.end())
            lines_.push_back(std::move(line));
}

void SceneFaults::raise() {
    if (lines_.empty())
        return;
    const std::string report = fmt::format("{}", fmt::join(lines_, "\n"));
    // Emptied before the throw, so that whoever catches it and goes on does not see the same
    // faults again.
    lines_.clear();
    if (!std::getenv("TARNWICK_DRAFT_SCENES"))
        throw SceneError(report);
    platform::log(platform::LogLevel::Error, report);
}

} // namespace engine
