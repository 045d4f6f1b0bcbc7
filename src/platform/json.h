#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value that keeps its keys in order and its 64-bit integers exact.
///
/// Reading never fails and never changes anything: `reply["Data"]["rows"][3].asInt()` is 0 if any link is missing.
/// Writing goes through set() and push():
///
///     Json body = Json::object({{"appId", 18}, {"keys", Json::array({"a", "b"})}});
///     body.set("userId", id);
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    /// Deeper documents are refused.
    static constexpr int maxDepth = 64;

    /// Null, which is also what a missing key reads as.
    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(std::int64_t value);
    /// Written with the fewest digits that read back as the same float: 0.1, not 0.100000001.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    /// Stops other pointers from turning into flags.
    Json(const void*) = delete;

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json object();
    static Json object(std::initializer_list<Member> members);
    static Json array();
    static Json array(std::initializer_list<Json> items);
    template <class Range>
    static Json arrayOf(const Range& values) {
        Json result = array();
        for (const auto& value : values)
            result.push(value);
        return result;
    }

    /// Null if the text is not JSON.
    static Json parse(std::string_view text);
    /// Nothing if the text is not JSON; `error` then says where and why.
    static std::optional<Json> tryParse(std::string_view text, std::string* error = nullptr);
    /// Compact, unless `indent` is positive. Bytes that are not UTF-8 are replaced.
    std::string dump(int indent = 0) const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;
    /// Neither missing nor null.
    bool exists() const { return !isNull(); }

    const Json& operator[](std::string_view key) const;
    template <std::integral T>
    const Json& operator[](T index) const {
        return itemAt(static_cast<std::size_t>(index));
    }
    /// Whether the key holds something other than null.
    bool has(std::string_view key) const { return (*this)[key].exists(); }
    /// Of an array or object; 0 for anything else.
    std::size_t size() const;
    /// Empty unless this is an array.
    const Array& items() const;
    /// Empty unless this is an object.
    const Object& members() const;

    // Checked reading, by value: 12 and "12" are both twelve, true and "True" both true. Nothing if the value is
    // missing, of another kind, out of range or (for integers) fractional.
    std::optional<int> toInt() const;
    std::optional<std::int64_t> toLong() const;
    std::optional<float> toFloat() const;
    std::optional<double> toDouble() const;
    std::optional<bool> toBool() const;

    // Lenient reading: the same, with a fallback. Fractions are cut off; a number is true unless it is 0.
    int asInt(int fallback = 0) const;
    std::int64_t asLong(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    /// The plain text of a string, number or flag.
    std::string asString(std::string_view fallback = {}) const;
    /// asInt() of each item.
    std::vector<int> asInts() const;

    /// Replaces the key's value in place, or appends it. Anything but an object becomes an empty one first.
    Json& set(std::string_view key, Json value);
    /// The key's value, to change it; added as null if missing. Valid until this object next changes.
    Json& edit(std::string_view key);
    void erase(std::string_view key);
    /// Anything but an array becomes an empty one first.
    Json& push(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;

    const Json& itemAt(std::size_t index) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

} // namespace platform
