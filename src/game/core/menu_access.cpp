/*
 * Writes number preferences through to the store at once, and reads back times that are kept as
 * decimal text.
 */
#include "game/core/menu_access.h"

#include "platform/text.h"

namespace game::menu_access {

void storeNumber(std::string_view key, int value) {
    preferences().setInt(key, value);
    preferences().save();
}

std::int64_t storedTime(std::string_view key) {
    return platform::parseLong(preferences().getString(key)).value_or(0);
}

} // namespace game::menu_access
