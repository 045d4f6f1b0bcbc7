#pragma once

#include "host/common/bitmap.h"
#include "host/common/drawing_work.h"
#include "host/common/window_copying.h"
#include "platform/draw_list.h"

#include <memory>

namespace host {

class PictureLibrary;

/// Draws as the desktop window does, with no display. Starting one loads OpenGL, which is slow and large.
class OffscreenWindow {
public:
    OffscreenWindow(PixelSize size, PictureLibrary& pictures, WindowCopying copying = WindowCopying::blit);
    ~OffscreenWindow();

    Bitmap draw(const platform::DrawList& list);
    /// Paints `list` as the window does, without reading it back.
    void paint(const platform::DrawList& list);
    DrawingWork work() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace host
