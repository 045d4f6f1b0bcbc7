#pragma once

#include "host/common/renderer.h"
#include "host/desktop/letterbox.h"

namespace host {

/// The game's resizable portrait window.
class Window {
public:
    /// Without a size, it takes one that suits the display.
    Window(std::optional<PixelSize> size, PictureLibrary& pictures);

    Letterbox view() const { return Letterbox::within(renderer_.outputSize()); }
    /// From the window's coordinates, which on a high-DPI display are not pixels, to pixels of the view.
    platform::Vec2 toView(int x, int y) const;

    /// Draws and presents `list`, unless the window shows that already.
    void show(const platform::DrawList& list);
    int framesDrawn() const { return framesDrawn_; }
    /// The desktop has lost or stretched what was shown.
    void invalidate() {
        isCurrent_ = false;
        renderer_.invalidateWindow();
    }
    /// Whether even the picture that it shows now must be painted again.
    bool needsPainting() const { return !isCurrent_ || renderer_.hasStalePictures(); }

private:
    SdlSubsystem video_;
    WindowPtr window_;
    Renderer renderer_;
    bool isCurrent_ = false;
    int framesDrawn_ = 0;
};

} // namespace host
