#pragma once

#include <cstdint>

namespace host {

/// What a window's drawing has done, in pixels: painted into the picture that it keeps, and copied from that into the
/// window. A frame that paints the whole view costs as much as painting and showing a few hundred small changes do.
struct DrawingWork {
    std::int64_t painted = 0;
    std::int64_t shown = 0;

    DrawingWork operator-(const DrawingWork& earlier) const {
        return {painted - earlier.painted, shown - earlier.shown};
    }
};

} // namespace host
