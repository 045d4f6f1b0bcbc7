/*
 * Finds, reads and lists the game's files below one root folder. Reading and testing first put the
 * relative path through staysInside(), and a path it rejects counts as a missing file.
 */
#include "platform/assets.h"

#include "platform/data_folder.h"

#include <algorithm>

namespace platform {

namespace fs = std::filesystem;

Assets Assets::besideProgram() {
    // The link names the running program: /opt/game/bin/app loses its name, then bin, and leads to
    // /opt/game/share/tarnwick.
    return Assets(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tarnwick");
}

std::string Assets::read(std::string_view relativePath) const {
    std::optional<std::string> bytes = staysInside(relativePath) ? readFile(path(relativePath)) : std::nullopt;
    if (!bytes)
        throw std::runtime_error("missing asset: " + path(relativePath).string());
    return std::move(*bytes);
}

bool Assets::exists(std::string_view relativePath) const {
    std::error_code ignored;
    return staysInside(relativePath) && fs::exists(path(relativePath), ignored);
}

std::vector<std::string> Assets::list(std::string_view folder) const {
    std::vector<std::string> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code noSuchFolder;
    const auto options = fs::directory_options::follow_directory_symlink;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path(folder), options, noSuchFolder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path().lexically_relative(root_).generic_string());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace platform
