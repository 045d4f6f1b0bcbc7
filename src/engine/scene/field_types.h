/*
 * Maps each member type to a constant table of functions that take a `void*`, so that code holding
 * only a `Field` can parse, copy, point, grow or describe a member without knowing its C++ type.
 * `FieldTypeOf` picks the table at compile time: a plain value unless a specialisation for
 * references, signals, lists, arrays or records fits. A list's table refers to that of its
 * elements, so lists and records nest. The pointer must be to exactly the type the table was made
 * for, since the functions cast it straight back.
 */
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/media.h"
#include "engine/node.h"
#include "engine/scene/scene_enum.h"
#include "engine/signal.h"

// How each kind of member is filled from a scene file and copied with its node.
namespace engine {

// Only declared, because fields.h includes this header; references to it are enough here.
class Fields;

/// One member of one component or record.
struct Field {
    std::string_view name;
    // Points into a living object, so the field is good only while that object stays where it is.
    void* member = nullptr;
    const struct FieldType* type = nullptr;
    bool required = false;
    /// An optional reference that a scene may leave out of every use of its component.
    bool mayStayUnbound = false;
    // Stays empty unless the field was added through `Fields::choice`.
    std::string_view choices;
};

/// The operations of one member type. Those that do not apply are null.
struct FieldType {
    enum class Kind { Value, Reference, Event, List, Record };

    Kind kind = Kind::Value;

    // Value. `parse` throws std::invalid_argument.
    void (*parse)(void* member, std::string_view text) = nullptr;
    void (*assign)(void* member, const void* from) = nullptr;

    // Reference. `point` answers whether the object is of the right type.
    bool (*point)(void* member, Object* target) = nullptr;
    Object* (*target)(const void* member) = nullptr;

    // Event
    SignalBase& (*signal)(void* member) = nullptr;

    // List. `element` lets a vector grow, and is null past the end of an array. A list with `indexNames` is indexed by
    // that enumeration's names.
    const FieldType* elementType = nullptr;
    SceneEnum indexNames;
    std::size_t (*size)(const void* member) = nullptr;
    void* (*element)(void* member, std::size_t index) = nullptr;
    void (*clear)(void* member) = nullptr;

    // Record
    void (*describe)(void* member, Fields& fields) = nullptr;
};

// These stand before the templates that call them: for built-in types and std::string, lookup by
// argument does not reach this namespace, so a later declaration would not be found.
void parseValue(std::string_view text, bool& value);
void parseValue(std::string_view text, std::int64_t& value);
void parseValue(std::string_view text, float& value);
void parseValue(std::string_view text, double& value);
void parseValue(std::string_view text, std::string& value);
void parseValue(std::string_view text, Vec2& value);
void parseValue(std::string_view text, Vec3& value);
void parseValue(std::string_view text, Insets& value);
void parseValue(std::string_view text, Color& value);
void parseValue(std::string_view text, Gradient& value);
void parseValue(std::string_view text, Picture& value);
void parseValue(std::string_view text, Sound& value);

// The plain overloads for bool and std::int64_t are preferred to this template, so the inner call
// with `number` goes to the latter and does not come back here.
template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>)
void parseValue(std::string_view text, T& value) {
    std::int64_t number = 0;
    if constexpr (NamedInScenes<T>)
        number = sceneEnum(T{}).valueOf(text);
    else
        parseValue(text, number);
    value = static_cast<T>(number);
}

// For callers that have no member to fill, such as a handler's arguments. `T` must be default
// constructible.
template <class T>
T parseArgument(std::string_view text) {
    T value{};
    parseValue(text, value);
    return value;
}

// Any type without a specialisation below counts as a plain value. It needs a `parseValue` and
// copy assignment, or it does not compile.
template <class T>
struct FieldTypeOf {
    static constexpr FieldType type{
        .parse = [](void* member, std::string_view text) { parseValue(text, *static_cast<T*>(member)); },
        .assign = [](void* member, const void* from) { *static_cast<T*>(member) = *static_cast<const T*>(from); },
    };
};

template <class T>
struct FieldTypeOf<Ref<T>> {
    // A target of the wrong type casts to null, and that null is assigned as well: a failed
    // `point` overwrites the old reference.
    static constexpr FieldType type{
        .kind = FieldType::Kind::Reference,
        .point = [](void* member,
                    Object* target) { return bool(*static_cast<Ref<T>*>(member) = dynamic_cast<T*>(target)); },
        .target = [](const void* member) { return static_cast<const Ref<T>*>(member)->object(); },
    };
};

template <class... Args>
struct FieldTypeOf<Signal<Args...>> {
    static constexpr FieldType type{
        .kind = FieldType::Kind::Event,
        .signal = [](void* member) -> SignalBase& { return *static_cast<Signal<Args...>*>(member); },
    };
};

template <class T>
std::vector<T>& itemsOf(std::vector<T>& list) {
    return list;
}
template <class Key, class T>
std::vector<T>& itemsOf(EnumList<Key, T>& list) {
    return list.items;
}

/// A vector, or a list that holds one.
template <class List, class T>
struct GrowingList {
    // `size` casts const away to share this function, but only reads through it.
    static std::vector<T>& items(void* member) { return itemsOf(*static_cast<List*>(member)); }

    static constexpr FieldType type(SceneEnum indexNames) {
        return {
            .kind = FieldType::Kind::List,
            .elementType = &FieldTypeOf<T>::type,
            .indexNames = indexNames,
            .size = [](const void* member) { return items(const_cast<void*>(member)).size(); },
            .element = [](void* member, std::size_t index) -> void* {
                // Asking for index 4 of a list of 2 makes it 5 long, with default items in the
                // gap. Growing may move the items, so pointers from earlier calls must not be
                // kept.
                if (index >= items(member).size())
                    items(member).resize(index + 1);
                return &items(member)[index];
            },
            .clear = [](void* member) { items(member).clear(); },
        };
    }
};

// A vector of bool does not fit: it packs its bits, so there is no element whose address could be
// returned.
template <class T>
struct FieldTypeOf<std::vector<T>> {
    static constexpr FieldType type = GrowingList<std::vector<T>, T>::type({});
};

template <class Key, class T>
struct FieldTypeOf<EnumList<Key, T>> {
    static constexpr FieldType type = GrowingList<EnumList<Key, T>, T>::type(sceneEnum(Key{}));
};

template <class T, std::size_t N>
struct FieldTypeOf<std::array<T, N>> {
    // The size is N from the start and `clear` does nothing, so elements that are not written keep
    // the values they had.
    static constexpr FieldType type{
        .kind = FieldType::Kind::List,
        .elementType = &FieldTypeOf<T>::type,
        .size = [](const void*) { return N; },
        .element = [](void* member, std::size_t index) -> void* {
            return index < N ? &(*static_cast<std::array<T, N>*>(member))[index] : nullptr;
        },
        .clear = [](void*) {},
    };
};

// A type with a `describe` is a record. The constraint makes this specialisation win over the
// plain one, so such a type needs no `parseValue`.
template <class T>
    requires requires(T& record, Fields& fields) { record.describe(fields); }
struct FieldTypeOf<T> {
    static constexpr FieldType type{
        .kind = FieldType::Kind::Record,
        .describe = [](void* member, Fields& fields) { static_cast<T*>(member)->describe(fields); },
    };
};

} // namespace engine
