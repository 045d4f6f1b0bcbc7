#pragma once

namespace host {

/// How a picture that the renderer keeps reaches the window.
enum class WindowCopying {
    blit,    ///< through OpenGL's framebuffer blit where it has one, and else drawn as a texture
    texture, ///< drawn as a texture, as an OpenGL without the blit has it, so that it can be seen on one with it
};

} // namespace host
