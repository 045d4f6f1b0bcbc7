#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace game {

/// A list in insertion order whose storage never moves, so a loop may add to the list it walks and will visit the
/// new items too. It holds the bodies of one board, whose order is part of every shot's result.
template <class T>
class UnhackableList {
public:
    static constexpr int capacity = 199;

    /// Compares with the list's size at every step of a loop.
    struct End {
        const std::vector<T>* items;
        friend bool operator==(const T* position, End end) { return position >= end.items->data() + end.items->size(); }
    };

    UnhackableList() { items.reserve(capacity); }
    UnhackableList(const UnhackableList&) = delete;
    UnhackableList& operator=(const UnhackableList&) = delete;

    void Add(T item) {
        if (Count() == capacity)
            throw std::length_error("The board's list is full");
        items.push_back(std::move(item));
    }

    /// Removes the first equal item, if there is one.
    void Remove(const T& item) {
        if (const auto found = std::find(items.begin(), items.end(), item); found != items.end())
            items.erase(found);
    }

    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    void Clear() { items.clear(); }
    int Count() const { return static_cast<int>(items.size()); }
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index)); }

    const T* begin() const { return items.data(); }
    End end() const { return {&items}; }

private:
    std::vector<T> items;
};

} // namespace game
