/*
 * Turns comma-separated text into one map from key to text for each language. `add` first hides
 * the commas and line feeds inside quotes behind markers, so that plain splits yield the rows and
 * cells, and `cellsOf` then puts them back. Several files can add to the same columns.
 */
#include "game/localisation/localization_sheet.h"

#include "platform/text.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace game {
namespace {

using platform::replaceAll;

constexpr std::string_view commaMarker = "[comma]";
constexpr std::string_view lineFeedMarker = "[newline]";
/// Unlike `lineFeedMarker`, it ends the row unless it is quoted.
constexpr std::string_view rowEndMarker = "[Newline]";

std::string ReplaceMarkers(std::string_view file) {
    return replaceAll(file, rowEndMarker, "\n");
}

std::string withMarkers(std::string_view quoted) {
    return replaceAll(replaceAll(replaceAll(quoted, "\"", ""), ",", commaMarker), "\n", lineFeedMarker);
}

/// Turns the separators inside quoted spans into markers, so that every one left separates.
/// A span holds at least one character, even if that is a quote.
std::string unquoted(std::string_view text) {
    // For example, a,"b,c",d has its quotes at 2 and 6 and becomes a,b[comma]c,d. The loop goes on
    // with what follows the closing quote.
    std::string result;
    while (true) {
        const auto open = text.find('"');
        const auto close = open == text.npos ? text.npos : text.find('"', open + 2);
        if (close == text.npos)
            return result.append(text);
        result.append(text.substr(0, open)).append(withMarkers(text.substr(open, close - open)));
        text.remove_prefix(close + 1);
    }
}

std::vector<std::string> cellsOf(std::string_view row) {
    auto cells = platform::split(row, ',');
    // Trims before the markers are undone, so a quoted line feed at a cell's edge survives.
    for (auto& cell : cells)
        cell = replaceAll(replaceAll(platform::trim(cell), commaMarker, ","), lineFeedMarker, "\n");
    return cells;
}

} // namespace

void LocalizationSheet::add(std::string_view file) {
    // Row-end markers are replaced first, so that one inside quotes counts as a quoted line feed
    // and stays in its cell.
    auto rows = platform::split(unquoted(ReplaceMarkers(file)), '\n');
    std::erase(rows, "");
    if (rows.empty())
        return;

    const auto header = cellsOf(rows.front());
    // Cell 0 stands above the keys and names no language. A column that an earlier file began is
    // kept.
    for (std::size_t index = 1; index < header.size(); ++index)
        columns_.try_emplace(header[index]);

    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const auto cells = cellsOf(*row);
        const std::string& key = cells.front();
        // Cells beyond the header's width are ignored.
        if (cells.size() < header.size())
            throw std::runtime_error(fmt::format("The localisation row \"{}\" has too few cells", key));
        for (std::size_t index = 1; index < header.size(); ++index) {
            // Also refuses a key that an earlier file gave for the same language.
            if (!columns_[header[index]].try_emplace(key, cells[index]).second)
                throw std::runtime_error(fmt::format("The {} texts hold the key \"{}\" twice", header[index], key));
        }
    }
}

const LocalizationSheet::Column* LocalizationSheet::column(std::string_view language) const {
    const auto found = columns_.find(language);
    return found != columns_.end() ? &found->second : nullptr;
}

const std::string* LocalizationSheet::find(std::string_view language, std::string_view key) const {
    const Column* texts = column(language);
    if (!texts)
        return nullptr;
    const auto found = texts->find(key);
    return found != texts->end() ? &found->second : nullptr;
}

} // namespace game
