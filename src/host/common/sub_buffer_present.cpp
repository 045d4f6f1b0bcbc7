/*
 * Looks up GLX's functions at run time and uses them to copy rectangles from the back buffer to
 * the front. find() hands out an object only after the video driver, the functions, the current
 * context and the extension list of that context's screen have all passed, in that order, since
 * each step uses what the one before has established. show() asks for the display and drawable
 * anew each time, so it follows whatever is current then.
 */
#include "host/common/sub_buffer_present.h"

#include <string_view>

namespace host {

/// GLX's own types, as pointers and ids, so that its X11 headers stay out.
struct SubBufferPresent::Functions {
    using Display = void*;
    using Drawable = unsigned long;
    using Context = void*;

    Display (*getCurrentDisplay)();
    Drawable (*getCurrentDrawable)();
    Context (*getCurrentContext)();
    int (*queryContext)(Display, Context, int, int*);
    const char* (*queryExtensionsString)(Display, int);
    void (*copySubBuffer)(Display, Drawable, int, int, int, int);

    bool complete() const {
        return getCurrentDisplay && getCurrentDrawable && getCurrentContext && queryContext && queryExtensionsString &&
               copySubBuffer;
    }
};

namespace {

constexpr int glxScreen = 0x800C;
constexpr std::string_view extension = "GLX_MESA_copy_sub_buffer";

template <typename Function>
void load(Function& function, const char* name) {
    // Null if SDL does not find the name, which complete() checks for before anything is called.
    function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Matches whole names in a list separated by spaces. A plain search would also accept a longer
// name that merely contains this one; such a hit is passed over and the search goes on one
// character further.
bool lists(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos; at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

} // namespace

std::unique_ptr<SubBufferPresent> SubBufferPresent::find() {
    // SDL draws through EGL on other systems, and on X11 when told to.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" ||
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE))
        return nullptr;
    auto gl = std::make_unique<Functions>();
    load(gl->getCurrentDisplay, "glXGetCurrentDisplay");
    load(gl->getCurrentDrawable, "glXGetCurrentDrawable");
    load(gl->getCurrentContext, "glXGetCurrentContext");
    load(gl->queryContext, "glXQueryContext");
    load(gl->queryExtensionsString, "glXQueryExtensionsString");
    load(gl->copySubBuffer, "glXCopySubBufferMESA");
    if (!gl->complete())
        return nullptr;
    Functions::Display display = gl->getCurrentDisplay();
    Functions::Context context = gl->getCurrentContext();
    int screen = 0;
    // GLX returns 0 for success here, and only then is `screen` filled in for the query below.
    if (!display || !context || gl->getCurrentDrawable() == 0 ||
        gl->queryContext(display, context, glxScreen, &screen) != 0)
        return nullptr;
    // A function's address alone proves nothing, as GLX may return one for a name that it does not
    // support.
    const char* extensions = gl->queryExtensionsString(display, screen);
    if (!extensions || !lists(extensions, extension))
        return nullptr;
    return std::unique_ptr<SubBufferPresent>(new SubBufferPresent(std::move(gl)));
}

SubBufferPresent::SubBufferPresent(std::unique_ptr<Functions> gl) : gl_(std::move(gl)) {}

// Defined here, where Functions is complete, because unique_ptr needs that to delete it.
SubBufferPresent::~SubBufferPresent() = default;

// The lower edge of a rectangle becomes its origin: in a window 600 high, one at y 100 that is 50
// high is copied from row 450.
bool SubBufferPresent::show(std::span<const SDL_Rect> rects, int outputHeight) {
    Functions::Display display = gl_->getCurrentDisplay();
    const Functions::Drawable drawable = gl_->getCurrentDrawable();
    if (!display || drawable == 0)
        return false;
    // Each copy flushes what was drawn before it; GLX counts rows from the bottom.
    for (const SDL_Rect& rect : rects)
        gl_->copySubBuffer(display, drawable, rect.x, outputHeight - rect.y - rect.h, rect.w, rect.h);
    return true;
}

} // namespace host
