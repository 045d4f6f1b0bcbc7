/*
 * Builds the error for a facility that was requested without being provided, naming its type
 * readably.
 */
#include "platform/facility.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform::detail {

void throwMissingFacility(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw std::logic_error(std::string("no ") + (name ? name.get() : type.name()) + " has been provided");
}

} // namespace platform::detail
