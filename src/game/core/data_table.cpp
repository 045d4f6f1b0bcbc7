#include "game/core/data_table.h"

#include "platform/assets.h"

#include <fmt/core.h>

#include <stdexcept>

namespace game {

platform::Json loadDataTable(std::string_view name) {
    const std::string path = fmt::format("data/{}.json", name);
    std::string error;
    auto table = platform::Json::tryParse(platform::assets().read(path), &error);
    if (!table)
        throw std::runtime_error(fmt::format("{}: {}", path, error));
    return std::move(*table);
}

} // namespace game
