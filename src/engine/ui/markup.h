#pragma once

#include <string_view>

#include "platform/text_shaper.h"

namespace engine {

/// Fills a request's text and spans from text with <color=#rrggbb>, <size=30>, <b> and <i>. Sizes are multiplied by
/// `sizeScale`. Anything else in angle brackets is text like any other.
void parseMarkup(std::string_view marked, float sizeScale, platform::TextRequest& request);

} // namespace engine
