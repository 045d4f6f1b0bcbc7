// A program's manual page, written from its own flags so that the two cannot drift apart.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace app {

/// What a manual page says beyond the flags.
struct ManualText {
    struct Entry {
        std::string_view name, meaning;
    };

    /// Paragraphs.
    std::vector<std::string_view> description;
    std::vector<Entry> environment;
    std::vector<Entry> files;
    std::vector<std::string_view> seeAlso;
};

/// The page in section 6, in the man macros: the name, the synopsis and the options come from `flags`.
std::string manualPage(const CLI::App& flags, const ManualText& text, std::string_view version);

/// Adds `--manual-page`, which writes the page to standard output and ends the program. Its own group is empty, so
/// --help and the page leave it out: the build is its only user.
void addManualFlag(CLI::App& flags, ManualText text, std::string version);

} // namespace app
