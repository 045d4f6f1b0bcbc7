/*
 * Reads JSON tables from the assets and throws with the file's path if one cannot be parsed.
 * `checkDataTables` parses every JSON file under `data`, then looks more closely at the
 * catalogues.
 */
#include "game/core/data_table.h"

#include "platform/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

/// The catalogues, each a list of records under the key of the same name. No match can be played without them.
constexpr std::string_view catalogues[] = {"strikers", "pucks", "boards"};

platform::Json parseTable(const std::string& path) {
    std::string error;
    auto table = platform::Json::tryParse(platform::assets().read(path), &error);
    if (!table)
        throw std::runtime_error(fmt::format("{}: {}", path, error));
    return std::move(*table);
}

} // namespace

platform::Json loadDataTable(std::string_view name) {
    return parseTable(fmt::format("data/{}.json", name));
}

void checkDataTables() {
    for (const std::string& path : platform::assets().list("data")) {
        // Parsing throws by itself on broken text; this condition catches text that is valid JSON
        // but has, say, an array at the top.
        if (path.ends_with(".json") && !parseTable(path).isObject())
            throw std::runtime_error(fmt::format("{}: the table is not a JSON object", path));
    }
    for (const std::string_view name : catalogues) {
        const platform::Json rows = loadDataTable(name)[name];
        // Emptiness needs its own test, because `all_of` is true for an empty list.
        if (!rows.isArray() || rows.items().empty() || !std::ranges::all_of(rows.items(), &platform::Json::isObject))
            throw std::runtime_error(fmt::format("data/{}.json: \"{}\" is not a list of records", name, name));
    }
}

} // namespace game
