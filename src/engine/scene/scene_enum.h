#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration that scene files write by its names, in handler arguments, fields and list indices
/// (`allPanel[SettingPanel]`). A value may be given as `None = -1`; the others count on from the one before.
#define SCENE_ENUM(Name, Base, ...)                                                                                    \
    enum Name : Base { __VA_ARGS__ };                                                                                  \
    constexpr ::engine::SceneEnum sceneEnum(Name) {                                                                    \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }
#define SCENE_ENUM_CLASS(Name, Base, ...)                                                                              \
    enum class Name : Base { __VA_ARGS__ };                                                                            \
    constexpr ::engine::SceneEnum sceneEnum(Name) {                                                                    \
        return {#Name, #__VA_ARGS__};                                                                                  \
    }

namespace engine {

/// An enumeration's name and its declaration, as written.
struct SceneEnum {
    std::string_view name;
    std::string_view declaration;

    /// The value of one of its names, or of a number that is one of its values. Throws std::invalid_argument.
    std::int64_t valueOf(std::string_view text) const;
    /// The name of `value`, or the number if it has none.
    std::string nameOf(std::int64_t value) const;
};

template <class Enum>
concept NamedInScenes = requires(Enum value) {
    { sceneEnum(value) } -> std::same_as<SceneEnum>;
};

/// A list whose places are the values of a named enumeration, from 0 up. It grows as the scene fills it, and a place
/// that nothing filled reads as an empty value.
template <class Key, class T>
    requires NamedInScenes<Key>
class EnumList {
public:
    const T& at(Key key) const {
        static const T none{};
        const auto index = std::size_t(key);
        return index < items.size() ? items[index] : none;
    }
    T& operator[](Key key) {
        const auto index = std::size_t(key);
        if (index >= items.size())
            items.resize(index + 1);
        return items[index];
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    std::size_t size() const { return items.size(); }

    std::vector<T> items;
};

} // namespace engine
