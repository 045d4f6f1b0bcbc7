#pragma once

namespace game {

/// Takes the place of a static instance while its feature is switched off. It is always safe to call through, and
/// tests as `present`: false for a screen that never opens, true for a manager that merely has nothing to do.
template <typename T, bool present = true>
class StandIn {
public:
    T& operator*() const {
        static T object;
        return object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return present; }
};

template <typename T>
using AbsentStandIn = StandIn<T, false>;

} // namespace game
