#pragma once

#include "platform/json.h"

#include <string_view>

namespace game {

/// Reads assets/data/<name>.json. These files ship with the game, so a missing or broken one throws.
platform::Json loadDataTable(std::string_view name);
/// Throws, naming the file, if any table cannot be read or a catalogue holds no records. Before the first scene,
/// so that a damaged table stops the game as a damaged scene file does, rather than leave it unplayable.
void checkDataTables();

/// One record for each row of an array.
template <typename ReadRow>
auto readRows(const platform::Json& rows, ReadRow readRow) {
    std::vector<decltype(readRow(rows))> records;
    for (const platform::Json& row : rows.items())
        records.push_back(readRow(row));
    return records;
}

} // namespace game
