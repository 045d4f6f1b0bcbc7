/*
 * Holds a JSON value as a variant and reads or edits it according to its kind. Lookups that find
 * nothing return the shared null of absent(), so they can be chained without checks. The to...
 * readers return nothing on a mismatch, and the as... readers build on them with a fallback.
 * edit() and push() turn a value of another kind into an empty container before adding to it.
 */
#include "platform/json.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace platform {

namespace {

// One null for the whole process, so that lookups can return a reference that stays valid when
// there is no value to refer to.
const Json& absent() {
    static const Json null;
    return null;
}

/// From the back, so that the last of a parsed document's duplicate keys wins.
template <class Members>
auto* findMember(Members& members, std::string_view key) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [&](auto& member) { return member.first == key; });
    return found == members.rend() ? nullptr : &found->second;
}

std::optional<std::int64_t> truncated(double value) {
    // Casting a double outside the 64-bit range is undefined, so it is ruled out first. The upper
    // bound is exclusive because 2^63 itself does not fit, and NaN fails both comparisons.
    if (!(value >= -0x1p63 && value < 0x1p63))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
// Goes through the shortest decimal text: 0.1f is stored as the double 0.1, where plain widening
// would give 0.10000000149.
Json::Json(float value) : value_(parseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The parameter is a separate value before value_ is replaced, so assigning a part of a value to
// the whole, as in `j = j["x"]`, works.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

// The kinds must match as well: integer 1 differs from double 1.0. Objects with the same members
// in another order are unequal.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

Json Json::object() {
    return object({});
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    result.value_ = Object(members);
    return result;
}

Json Json::array() {
    return array({});
}

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result.value_ = Array(items);
    return result;
}

bool Json::isNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::isNumber() const {
    return isInteger() || std::holds_alternative<double>(value_);
}

bool Json::isInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(value_);
}

const Json& Json::operator[](std::string_view key) const {
    const Json* value = findMember(members(), key);
    return value ? *value : absent();
}

const Json& Json::itemAt(std::size_t index) const {
    // A negative index arrives here converted to a huge unsigned one, and so reads as absent.
    return index < items().size() ? items()[index] : absent();
}

std::size_t Json::size() const {
    // At least one of the two is empty, so the sum is the size of whichever container this is.
    return items().size() + members().size();
}

const Json::Array& Json::items() const {
    static const Array none;
    return isArray() ? std::get<Array>(value_) : none;
}

const Json::Object& Json::members() const {
    static const Object none;
    return isObject() ? std::get<Object>(value_) : none;
}

std::optional<int> Json::toInt() const {
    const std::optional<std::int64_t> value = toLong();
    // Refuses rather than wraps: 3000000000 gives nothing where int has 32 bits.
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> Json::toLong() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_))
        return *integer;
    // Accepts whole doubles only: 12.0 gives 12, 12.5 gives nothing. Infinity equals its own
    // truncation, but truncated() then rejects it.
    if (const auto* real = std::get_if<double>(&value_); real && std::trunc(*real) == *real)
        return truncated(*real);
    if (const auto* text = std::get_if<std::string>(&value_))
        return parseLong(*text);
    return std::nullopt;
}

std::optional<float> Json::toFloat() const {
    const std::optional<double> value = toDouble();
    // A finite double can be too large for a float: 1e39 becomes infinite and is refused.
    if (!value || !std::isfinite(static_cast<float>(*value)))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> Json::toDouble() const {
    // Integers beyond 2^53 may be rounded here; toLong() keeps them exact.
    if (const auto* integer = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value_))
        return *real;
    if (const auto* text = std::get_if<std::string>(&value_))
        return parseDouble(*text);
    return std::nullopt;
}

std::optional<bool> Json::toBool() const {
    if (const auto* flag = std::get_if<bool>(&value_))
        return *flag;
    const std::string word = toLower(trim(asString()));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

int Json::asInt(int fallback) const {
    // Goes through asLong() rather than toInt() so that fractions are cut off: 7.9 gives 7. A
    // result too large for int gives the fallback.
    const std::int64_t value = asLong(fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::asLong(std::int64_t fallback) const {
    // The exact reading comes first, because a detour through double would round large integers.
    if (const std::optional<std::int64_t> exact = toLong())
        return *exact;
    const std::optional<double> real = toDouble();
    return real ? truncated(*real).value_or(fallback) : fallback;
}

float Json::asFloat(float fallback) const {
    return toFloat().value_or(fallback);
}

double Json::asDouble(double fallback) const {
    return toDouble().value_or(fallback);
}

bool Json::asBool(bool fallback) const {
    if (const std::optional<double> number = toDouble())
        return *number != 0;
    return toBool().value_or(fallback);
}

std::string Json::asString(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&value_))
        return *text;
    // Null, arrays and objects have no plain text and give the fallback.
    return isNumber() || isBool() ? dump() : std::string(fallback);
}

std::vector<int> Json::asInts() const {
    std::vector<int> numbers;
    for (const Json& item : items())
        numbers.push_back(item.asInt());
    return numbers;
}

Json& Json::set(std::string_view key, Json value) {
    // `value` is the function's own copy, so it may come from a part of this object that edit()
    // discards or moves.
    edit(key) = std::move(value);
    return *this;
}

Json& Json::edit(std::string_view key) {
    // emplace() destroys the old value: editing "a" on the number 5 leaves an object holding only
    // "a".
    Object& object = isObject() ? std::get<Object>(value_) : value_.emplace<Object>();
    Json* value = findMember(object, key);
    // Appending may reallocate the members, which invalidates references handed out earlier.
    return value ? *value : object.emplace_back(key, Json()).second;
}

void Json::erase(std::string_view key) {
    // Removes every duplicate of the key; otherwise an earlier one would show up in lookups once
    // the last was gone.
    if (auto* object = std::get_if<Object>(&value_))
        std::erase_if(*object, [&](const Member& member) { return member.first == key; });
}

Json& Json::push(Json item) {
    Array& array = isArray() ? std::get<Array>(value_) : value_.emplace<Array>();
    array.push_back(std::move(item));
    return *this;
}

} // namespace platform
