#pragma once

#include <string_view>
#include <vector>

// Taking attribute values apart. The results point into the argument.
namespace engine {

std::string_view trimmed(std::string_view text);
/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> words(std::string_view text, char separator = ' ');
/// Numbers with blanks between. Throws std::invalid_argument.
std::vector<float> numbers(std::string_view text);

} // namespace engine
