#pragma once

#include "host/common/bitmap.h"

namespace game {

/// A window shape that the menu is checked at, by the name that a test's case takes.
struct Shape {
    const char* name;
    host::PixelSize size;
};

/// The narrowest, the one it is designed at and the tallest.
inline constexpr Shape screenShapes[] = {{"3by4", {720, 960}}, {"9by16", {540, 960}}, {"9by21", {540, 1260}}};

} // namespace game
