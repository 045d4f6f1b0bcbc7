#pragma once

#include <string>
#include <string_view>

namespace services {

/// Replaces each letter of an abusive word by "*". Only whole words count, and only a short list in Latin letters.
std::string maskAbusiveWords(std::string_view text);

} // namespace services
