/*
 * Paints draw lists through the same Renderer as the desktop window, but into an SDL window of the
 * offscreen driver. Each call goes through Parts, which owns the video subsystem, the window and
 * the renderer, and keeps SDL and the renderer out of the header.
 */
#include "host/headless/offscreen_window.h"

#include "host/common/renderer.h"

namespace host {
namespace {

SdlSubsystem startOffscreenVideo() {
    // Override priority beats a driver named in the environment. The hint must be set before the
    // video subsystem starts, because that is when SDL picks the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody here reads SDL's events, so a signal turned into one would be ignored.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

SDL_Window* makeWindow(const SdlSubsystem& video, PixelSize size) {
    return checked(video.isUp() ? SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL) : nullptr,
                   "draw off the screen");
}

} // namespace

struct OffscreenWindow::Parts {
    Parts(PixelSize size, PictureLibrary& pictures, WindowCopying copying)
        : window(makeWindow(video, size)), renderer(*window, pictures, copying) {}

    // The order of these members matters: the window needs video running, and the renderer needs
    // the window. Destruction runs the other way, so video stops last.
    SdlSubsystem video = startOffscreenVideo();
    WindowPtr window;
    Renderer renderer;
};

OffscreenWindow::OffscreenWindow(PixelSize size, PictureLibrary& pictures, WindowCopying copying)
    : parts_(std::make_unique<Parts>(size, pictures, copying)) {}

// Defined here because unique_ptr can delete Parts only where the type is complete.
OffscreenWindow::~OffscreenWindow() = default;

Bitmap OffscreenWindow::draw(const platform::DrawList& list) {
    paint(list);
    return parts_->renderer.readPixels();
}

void OffscreenWindow::paint(const platform::DrawList& list) {
    const PixelSize size = parts_->renderer.outputSize();
    parts_->renderer.draw(list, {0, 0, size.x, size.y});
}

DrawingWork OffscreenWindow::work() const {
    return parts_->renderer.work();
}

} // namespace host
