#pragma once

#include "host/common/bitmap.h"

#include <algorithm>

namespace host {

/// The part of a window that the game fills: its middle, no wider than 3:4 and no narrower than 9:21.
struct Letterbox {
    PixelSize corner{0};
    PixelSize size{1};

    static Letterbox within(PixelSize window) {
        const PixelSize fitting(std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 21 / 9));
        return {(window - fitting) / 2, {std::max(fitting.x, 1), std::max(fitting.y, 1)}};
    }

    bool operator==(const Letterbox&) const = default;
};

} // namespace host
