#pragma once

#include "platform/json.h"

#include <string_view>

namespace game {

/// Reads assets/data/<name>.json. These files ship with the game, so a missing or broken one throws.
platform::Json loadDataTable(std::string_view name);

/// One record for each row of an array.
template <typename ReadRow>
auto readRows(const platform::Json& rows, ReadRow readRow) {
    std::vector<decltype(readRow(rows))> records;
    for (const platform::Json& row : rows.items())
        records.push_back(readRow(row));
    return records;
}

} // namespace game
