/*
 * Keeps one process-wide table of optional references, which scene loads add to and from which
 * those never bound are listed.
 */
#include "engine/scene/binding_census.h"

#include <map>

namespace engine {

namespace {

/// By "Component.field": whether some placed component has had it bound.
std::map<std::string, bool, std::less<>>& census() {
    static std::map<std::string, bool, std::less<>> boundSomewhere;
    return boundSomewhere;
}

} // namespace

void noteOptionalReference(std::string_view component, std::string_view field, bool bound) {
    std::string key;
    key.append(component).append(".").append(field);
    // A new key starts as false, and once true it stays so: noting false, true, false leaves true.
    census()[key] |= bound;
}

std::vector<std::string> optionalReferencesBoundNowhere() {
    std::vector<std::string> unbound;
    for (const auto& [reference, bound] : census())
        if (!bound)
            unbound.push_back(reference);
    return unbound;
}

} // namespace engine
