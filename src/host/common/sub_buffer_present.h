#pragma once

#include "host/common/sdl.h"

#include <memory>
#include <span>

namespace host {

/// Shows rectangles of the window's back buffer through GLX_MESA_copy_sub_buffer, in place of a swap. Nothing swaps
/// the back buffer away then, so it keeps the whole picture from frame to frame, and only what changed need be copied
/// into it and shown. Where the processor draws, a swap shows the whole window: for a turning spinner, copying the
/// whole view into the window and showing it cost twice what building and painting its frame did.
/// Only until the window changes its size: from then on, where the processor draws, the back buffer keeps its old size
/// unless swapped, and showing a part beyond it ends the program.
class SubBufferPresent {
public:
    /// Null unless the renderer's context, which must be current, draws through GLX and its screen has the extension.
    static std::unique_ptr<SubBufferPresent> find();
    ~SubBufferPresent();
    SubBufferPresent(const SubBufferPresent&) = delete;
    SubBufferPresent& operator=(const SubBufferPresent&) = delete;

    /// `rects` are in pixels of a window `outputHeight` high, from its top left. False, and nothing shown, if the
    /// renderer's context is not current.
    bool show(std::span<const SDL_Rect> rects, int outputHeight);

private:
    struct Functions;

    explicit SubBufferPresent(std::unique_ptr<Functions> gl);

    std::unique_ptr<Functions> gl_;
};

} // namespace host
