// The process has one of each outside facility. A program or a test chooses which, with Provide.
#pragma once

#include <typeinfo>
#include <utility>

namespace platform {

namespace detail {
template <class T>
inline T* providedFacility = nullptr;

[[noreturn]] void throwMissingFacility(const std::type_info& type);
} // namespace detail

template <class T>
T* facilityIfAny() {
    return detail::providedFacility<T>;
}

/// Throws std::logic_error if none is provided.
template <class T>
T& facility() {
    if (!detail::providedFacility<T>)
        detail::throwMissingFacility(typeid(T));
    return *detail::providedFacility<T>;
}

/// Makes an object, which it does not own, the process's T until the end of its scope. Scopes may nest.
/// Name the interface: `Provide<Clock> provided{simulatedClock};`
template <class T>
class Provide {
public:
    explicit Provide(std::type_identity_t<T>& object)
        : previous_(std::exchange(detail::providedFacility<T>, &object)) {}
    ~Provide() { detail::providedFacility<T> = previous_; }

    Provide(const Provide&) = delete;
    Provide& operator=(const Provide&) = delete;

private:
    T* previous_;
};

} // namespace platform
