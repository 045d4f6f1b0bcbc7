/*
 * Copies rectangles of an SDL target texture into the window with OpenGL calls made beside SDL's
 * own renderer. The constructor looks up the entry points, and a null gl_ from then on means that
 * the blit is unavailable. Each copy flushes SDL, learns the texture's OpenGL name, attaches it to
 * a framebuffer kept for reading, and blits to framebuffer 0. The state that SDL relies on, the
 * scissor test and the bound framebuffer, is put back before returning. A failed copy discards
 * gl_, so later calls return false at once and the caller can draw another way.
 */
#include "host/common/window_copy.h"

#include <SDL_opengl.h>

namespace host {

struct WindowCopy::Functions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;
    PFNGLBLITFRAMEBUFFERPROC blitFramebuffer;
    decltype(&glGetIntegerv) getIntegerv;
    decltype(&glIsEnabled) isEnabled;
    decltype(&glEnable) enable;
    decltype(&glDisable) disable;
    decltype(&glGetError) getError;

    // One missing entry point rules out the whole path, so copy() can call them all without
    // testing each.
    bool complete() const {
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
               checkFramebufferStatus && blitFramebuffer && getIntegerv && isEnabled && enable && disable && getError;
    }
};

namespace {

template <typename Function>
Function load(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Under another SDL driver there is no OpenGL context of the renderer's to work in, so the name is
// compared before anything is loaded.
bool drawsThroughOpenGl(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

} // namespace

WindowCopy::WindowCopy(SDL_Renderer& renderer) : renderer_(renderer) {
    if (!drawsThroughOpenGl(renderer))
        return;
    gl_ = std::make_unique<Functions>(Functions{
        .genFramebuffers = load<PFNGLGENFRAMEBUFFERSPROC>("glGenFramebuffers"),
        .deleteFramebuffers = load<PFNGLDELETEFRAMEBUFFERSPROC>("glDeleteFramebuffers"),
        .bindFramebuffer = load<PFNGLBINDFRAMEBUFFERPROC>("glBindFramebuffer"),
        .framebufferTexture2D = load<PFNGLFRAMEBUFFERTEXTURE2DPROC>("glFramebufferTexture2D"),
        .checkFramebufferStatus = load<PFNGLCHECKFRAMEBUFFERSTATUSPROC>("glCheckFramebufferStatus"),
        .blitFramebuffer = load<PFNGLBLITFRAMEBUFFERPROC>("glBlitFramebuffer"),
        .getIntegerv = load<decltype(&glGetIntegerv)>("glGetIntegerv"),
        .isEnabled = load<decltype(&glIsEnabled)>("glIsEnabled"),
        .enable = load<decltype(&glEnable)>("glEnable"),
        .disable = load<decltype(&glDisable)>("glDisable"),
        .getError = load<decltype(&glGetError)>("glGetError"),
    });
    if (!gl_->complete())
        gl_.reset();
}

WindowCopy::~WindowCopy() {
    // Deleting needs a current context. If SDL has already taken it down, the call is left out.
    if (gl_ && framebuffer_ != 0 && SDL_GL_GetCurrentContext())
        gl_->deleteFramebuffers(1, &framebuffer_);
}

bool WindowCopy::copy(SDL_Texture& texture, std::span<const SDL_Rect> areas, const SDL_Rect& view, PixelSize output) {
    if (!gl_)
        return false;
    // What SDL has queued must reach OpenGL first; binding the texture makes the renderer's context current.
    SDL_RenderFlush(&renderer_);
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return false;
    GLint texture2d = 0;
    // SDL does not hand out the texture's OpenGL name, so the texture is bound just long enough to
    // read the name back from the binding. It stays 0 if SDL bound it to a target other than
    // GL_TEXTURE_2D.
    gl_->getIntegerv(GL_TEXTURE_BINDING_2D, &texture2d);
    SDL_GL_UnbindTexture(&texture);
    // Errors left by earlier calls are drained here, or the check at the end would blame this copy
    // for them.
    while (gl_->getError() != GL_NO_ERROR) {
    }

    // The framebuffer is made on the first copy, when the renderer's context is known to be
    // current, and kept for the next ones.
    if (framebuffer_ == 0)
        gl_->genFramebuffers(1, &framebuffer_);
    gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    if (attached_ != GLuint(texture2d)) {
        gl_->framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GLuint(texture2d), 0);
        attached_ = GLuint(texture2d);
    }
    const bool ready = texture2d != 0 && gl_->checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (ready) {
        gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // SDL keeps its own record of the scissor, so it is left as SDL set it.
        const bool scissored = gl_->isEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        // The scissor test also clips blits, so a clip rectangle left by SDL would cut the copied
        // areas short.
        gl_->disable(GL_SCISSOR_TEST);
        // SDL counts rows from the top and OpenGL from the bottom. In a window 800 high, a view at
        // y 100 and 600 high has its bottom at 800 - 100 - 600 = 100. An area at y 50 and 20 high
        // then starts at row 600 - 50 - 20 = 530 of the texture and at row 630 of the window.
        const int bottom = output.y - view.y - view.h;
        for (const SDL_Rect& area : areas) {
            const int x = area.x, y = view.h - area.y - area.h;
            // Source and destination have the same size, so GL_NEAREST copies pixels without
            // scaling.
            gl_->blitFramebuffer(x, y, x + area.w, y + area.h, view.x + x, bottom + y, view.x + x + area.w,
                                 bottom + y + area.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        if (scissored)
            gl_->enable(GL_SCISSOR_TEST);
    }
    // SDL's window is framebuffer 0, and it is the target now.
    gl_->bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ready || gl_->getError() != GL_NO_ERROR) {
        gl_.reset();
        return false;
    }
    return true;
}

} // namespace host
