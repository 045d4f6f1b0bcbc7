#pragma once

namespace host {

/// A deleter for std::unique_ptr that calls a C library's own function.
template <auto release>
struct ReleasedBy {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

} // namespace host
