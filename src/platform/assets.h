#pragma once

#include "platform/facility.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The read-only files shipped with the game.
class Assets {
public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    /// share/tarnwick next to the program's bin folder, in the build tree as when installed.
    static Assets besideProgram();

    /// Throws std::runtime_error, naming the file, if it cannot be read.
    std::string read(std::string_view relativePath) const;
    bool exists(std::string_view relativePath) const;
    /// Every file below a folder, sorted, as paths that read() takes ("scenes/menu/home.xml").
    std::vector<std::string> list(std::string_view folder) const;
    std::filesystem::path path(std::string_view relativePath) const { return root_ / relativePath; }

private:
    std::filesystem::path root_;
};

inline Assets& assets() {
    return facility<Assets>();
}

} // namespace platform
