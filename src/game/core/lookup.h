#pragma once

#include <cstdint>
#include <iterator>

// Look-ups by an index that was stored or received, and so may be anything. The lists are never empty.

namespace game {

template <typename List>
constexpr bool hasIndex(const List& list, std::int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

template <typename List>
constexpr auto& entryOrFirst(List& list, std::int64_t index) {
    return list.at(hasIndex(list, index) ? index : 0);
}

template <typename List>
constexpr auto& entryOrLast(List& list, std::int64_t index) {
    return list.at(hasIndex(list, index) ? index : std::ssize(list) - 1);
}

} // namespace game
