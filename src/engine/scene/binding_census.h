#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Notes, for the optional references of the components that scene loads place, whether the scene bound them.
void noteOptionalReference(std::string_view component, std::string_view field, bool bound);

/// "Component.field" for each optional reference that no component of that kind, in every scene loaded so far in
/// this process, has had bound. The code that uses one does nothing: it must be bound, or not declared at all.
std::vector<std::string> optionalReferencesBoundNowhere();

} // namespace engine
