#pragma once

#include "host/common/bitmap.h"
#include "host/common/sdl.h"

#include <span>

namespace host {

/// Copies a target texture into the window through OpenGL's framebuffer blit, which a driver that draws on the
/// processor does as a copy of memory. Drawing it as SDL does, a textured rectangle over the whole view, cost a
/// turning spinner three times what painting the spinner did.
class WindowCopy {
public:
    /// `renderer` draws through OpenGL, and must outlive it.
    explicit WindowCopy(SDL_Renderer& renderer);
    ~WindowCopy();
    WindowCopy(const WindowCopy&) = delete;
    WindowCopy& operator=(const WindowCopy&) = delete;

    /// Copies `areas` of `texture`, a picture of `view` whose rows lie bottom up as the window's do, to where they lie
    /// in `view`. `areas` are in pixels of the view, and `view` of a window of `output`. False if this OpenGL cannot,
    /// and then nothing is copied.
    bool copy(SDL_Texture& texture, std::span<const SDL_Rect> areas, const SDL_Rect& view, PixelSize output);

private:
    struct Functions;

    SDL_Renderer& renderer_;
    std::unique_ptr<Functions> gl_;
    unsigned framebuffer_ = 0;
    unsigned attached_ = 0; ///< The texture that `framebuffer_` reads.
};

} // namespace host
