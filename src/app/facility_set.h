#pragma once

#include "platform/facility.h"
#include "platform/polled.h"

#include <concepts>
#include <memory>
#include <vector>

namespace app {

/// Owns the objects behind the platform's facilities. They go in the reverse order of their making, so each may
/// hold references to earlier ones.
class FacilitySet {
public:
    FacilitySet() = default;
    FacilitySet(const FacilitySet&) = delete;
    FacilitySet& operator=(const FacilitySet&) = delete;
    ~FacilitySet() {
        while (!owned_.empty())
            owned_.pop_back();
    }

    /// Makes a T and keeps it. One that is `platform::Polled` is polled every frame.
    template <class T, class... Args>
    T& own(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        owned_.push_back(object);
        if constexpr (std::derived_from<T, platform::Polled>)
            polled_.push_back(object.get());
        return *object;
    }

    /// The same, and the T becomes the process's `Interface`.
    template <class Interface, class T = Interface, class... Args>
    T& provide(Args&&... args) {
        T& object = own<T>(std::forward<Args>(args)...);
        own<platform::Provide<Interface>>(object);
        return object;
    }

    const std::vector<platform::Polled*>& polled() const { return polled_; }

private:
    std::vector<std::shared_ptr<void>> owned_;
    std::vector<platform::Polled*> polled_;
};

} // namespace app
