/*
 * Reads single values out of a reply and throws UnreadableReply, naming the key, when one is
 * missing or of the wrong kind. Every reader goes through required, which makes both checks.
 */
#include "game/backend/replies/reading.h"

#include <fmt/format.h>

namespace game {

using platform::Json;

namespace {

template <class T>
T required(std::optional<T> value, std::string_view key, bool ofRightKind = true) {
    if (!value || !ofRightKind)
        throw UnreadableReply(key);
    return *value;
}

} // namespace

UnreadableReply::UnreadableReply(std::string_view key)
    : std::runtime_error(fmt::format("the backend's \"{}\" is missing or unreadable", key)) {}

int readInt(const Json& object, std::string_view key) {
    return required(object[key].toInt(), key);
}

std::int64_t readLong(const Json& object, std::string_view key) {
    return required(object[key].toLong(), key);
}

bool readFlag(const Json& object, std::string_view key) {
    return required(object[key].toBool(), key);
}

std::string readText(const Json& object, std::string_view key) {
    // The text is wrapped in an optional that is never empty, so the presence of the key has to be
    // checked separately.
    return required(std::optional(object[key].asString()), key, object.has(key));
}

int readStrictInt(const Json& object, std::string_view key) {
    // The conversion alone would also accept "12", so the kind of the value is tested as well.
    return required(object[key].toInt(), key, object[key].isNumber());
}

std::int64_t readStrictLong(const Json& object, std::string_view key) {
    return required(object[key].toLong(), key, object[key].isNumber());
}

bool readStrictFlag(const Json& object, std::string_view key) {
    return required(object[key].toBool(), key, object[key].isBool());
}

} // namespace game
