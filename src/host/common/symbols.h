// Pictures that come from fonts: "icon:settings" and "emoji:🎉".
#pragma once

#include "host/common/bitmap.h"

#include <string_view>

namespace host {

bool isSymbolName(std::string_view name);
bool symbolExists(std::string_view name);
/// The symbol in the middle of a clear square. Icons are white.
Bitmap rasteriseSymbol(std::string_view name, int sidePixels);

} // namespace host
