// The values that devices send each other through the room service.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

class RoomValue;
using RoomValues = std::vector<RoomValue>;
using RoomProperties = std::map<std::string, RoomValue, std::less<>>;

/// A value that arrives with the very type it was sent with: a byte, a 32-bit and a 64-bit integer are three things.
class RoomValue {
public:
    using Variant = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, std::int64_t, float, double,
                                 std::string, std::vector<std::uint8_t>, glm::vec3, RoomValues>;

    RoomValue() = default;
    RoomValue(bool value) : value_(value) {}
    RoomValue(std::uint8_t value) : value_(value) {}
    RoomValue(std::int32_t value) : value_(value) {}
    RoomValue(std::int64_t value) : value_(value) {}
    RoomValue(float value) : value_(value) {}
    RoomValue(double value) : value_(value) {}
    RoomValue(const char* text) : value_(std::string(text)) {}
    RoomValue(std::string text) : value_(std::move(text)) {}
    RoomValue(std::vector<std::uint8_t> bytes) : value_(std::move(bytes)) {}
    RoomValue(glm::vec3 vector) : value_(vector) {}
    /// Explicit, so that `RoomValues{other}` copies and never nests.
    explicit RoomValue(RoomValues array) : value_(std::move(array)) {}

    /// Null unless the value is exactly a `T`.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    bool isNone() const { return value_.index() == 0; }
    const Variant& variant() const { return value_; }

    bool operator==(const RoomValue&) const = default;

private:
    Variant value_;
};

/// The element at `index`; null when it is missing or no `T`.
template <class T>
const T* valueAt(const RoomValues& values, std::size_t index) {
    return index < values.size() ? values[index].as<T>() : nullptr;
}

/// The property `key`; null when it is missing or no `T`.
template <class T>
const T* propertyOf(const RoomProperties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : found->second.template as<T>();
}

/// The leading elements of a peer's message, or nothing when one is missing or of another type:
///
///     if (auto fields = unpack<Bytes, std::int64_t>(event.content)) { auto& [record, checksum] = *fields; ... }
template <class... Types>
std::optional<std::tuple<Types...>> unpack(const RoomValues& values) {
    return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> std::optional<std::tuple<Types...>> {
        if (!(valueAt<Types>(values, Index) && ...))
            return std::nullopt;
        return std::tuple<Types...>{*valueAt<Types>(values, Index)...};
    }(std::index_sequence_for<Types...>{});
}

} // namespace platform
