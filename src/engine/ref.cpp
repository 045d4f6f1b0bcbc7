#include "engine/ref.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

Object::Object() : alive_(std::make_shared<bool>(true)) {}

Object::~Object() {
    markDestroyed();
}

WeakRef::WeakRef(const Object* object)
    : object_(const_cast<Object*>(object)), alive_(object ? object->alive_ : nullptr) {}

void WeakRef::throwEmpty() {
    // To find the culprit: run with this set under a debugger or the sanitizers.
    if (std::getenv("TARNWICK_ABORT_ON_EMPTY_REF"))
        std::abort();
    throw std::logic_error("used a reference that is empty or whose object is destroyed");
}

} // namespace engine
