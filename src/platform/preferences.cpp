/*
 * Keeps typed values in a map and stores them as one JSON file. The constructor loads the file
 * through decode(); setters change only memory and mark the store as changed; flushIfChanged()
 * writes the whole map through encode() if anything changed. A float or a text that is not UTF-8
 * is wrapped under a name that tells decode() its type.
 */
#include "platform/preferences.h"

#include "platform/base64.h"
#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/text.h"

#include <charconv>
#include <fmt/format.h>

namespace platform {

namespace {

// The file is one JSON object. Integers and texts stand as they are; what JSON could not give back exactly is
// wrapped: {"float": "0.5"}, {"bytes": "<Base64>"}.

Json encode(int value) {
    return value;
}

Json encode(float value) {
    // Without a precision, fmt writes the shortest text that reads back as the same float: 0.1f
    // becomes "0.1". Infinities and NaN, which JSON numbers lack, pass as text too.
    return Json::object({{"float", fmt::format("{}", value)}});
}

Json encode(const std::string& value) {
    return isValidUtf8(value) ? Json(value) : Json::object({{"bytes", base64Encode(value)}});
}

std::optional<std::variant<int, float, std::string>> decode(const Json& stored) {
    if (stored.isString())
        return stored.asString();
    if (stored.isInteger())
        return stored.toInt();
    if (stored.has("bytes"))
        return base64Decode(stored["bytes"].asString());
    const std::string text = stored["float"].asString();
    float value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace

Preferences::Preferences(DataFolder& folder) : folder_(&folder) {
    // A missing file is a normal first start and logs nothing. A file that cannot be read counts
    // as empty text, which is no JSON object, and so is set aside like a damaged one.
    if (!folder.exists(fileName) || load(readFile(folder.path(fileName)).value_or("")))
        return;
    values_.clear();
    const std::string aside = folder.setAside(fileName);
    log(LogLevel::Error, fmt::format("the saved game is unreadable; it is kept as {}", folder.path(aside).string()));
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

const Preferences::Value* Preferences::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Preferences::set(std::string_view key, Value value) {
    // Setting an equal value again causes no write. The type counts as well: an int 1 over a float
    // 1 is a change.
    if (const auto found = values_.find(key); found != values_.end() && found->second == value)
        return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

bool Preferences::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::deleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::deleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

bool Preferences::flushIfRequested() {
    return !saveRequested_ || flushIfChanged();
}

bool Preferences::flushIfChanged() {
    // Cleared even if the write then fails, so a full disk is not tried again every frame.
    // changed_ stays set in that case, and the next save() or direct flush tries again.
    saveRequested_ = false;
    // True here means that nothing failed, not that anything was written: a store in memory only
    // and a frozen one end here too.
    if (!changed_ || !folder_ || frozen_)
        return true;
    try {
        folder_->write(fileName, serialise());
    } catch (const StorageError& error) {
        log(LogLevel::Error, fmt::format("the game was not saved: {}", error.what()));
        return false;
    }
    changed_ = false;
    return true;
}

bool Preferences::flushAndFreeze() {
    if (!flushIfChanged())
        return false;
    frozen_ = true;
    return true;
}

bool Preferences::load(std::string_view text) {
    const Json document = Json::parse(text);
    if (!document.isObject())
        return false;
    for (const auto& [key, stored] : document.members()) {
        // Loading leaves changed_ alone, so values set aside here reach the disk only with the
        // next real change.
        if (std::optional<Value> value = decode(stored))
            values_.insert_or_assign(key, std::move(*value));
        else
            setAside(key, stored);
    }
    return true;
}

void Preferences::setAside(const std::string& key, const Json& stored) {
    const std::string aside = key + ".unreadable";
    // Kept as JSON text in a string value, so the next load reads it as an ordinary string and
    // does not set it aside again.
    values_.insert_or_assign(aside, stored.dump());
    log(LogLevel::Error,
        fmt::format("the saved value of \"{}\" is unreadable; it is left out, and kept as \"{}\"", key, aside));
}

std::string Preferences::serialise() const {
    Json document = Json::object();
    for (const auto& [key, value] : values_)
        document.set(key, std::visit([](const auto& held) { return encode(held); }, value));
    return document.dump(1);
}

} // namespace platform
