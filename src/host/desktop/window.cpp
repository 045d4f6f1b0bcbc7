#include "host/desktop/window.h"

#include "platform/log.h"

#include <SDL_image.h>

namespace host {
namespace {

constexpr const char* title = "Tarnwick";
/// The desktop entry's id: the desktop shows the running game under the entry's icon when the class matches.
constexpr const char* windowClass = TARNWICK_APP_ID;
constexpr const char* iconFile = "art/app_icon.png";
constexpr PixelSize smallestSize(240, 320);
constexpr PixelSize fallbackSize(540, 960);
/// The rest of the display's height is left to the title bar and the desktop's panels.
constexpr float shareOfDisplay = 0.9f;

SdlSubsystem startVideo() {
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    // SDL reads these from the environment only, and they may be set to something else on purpose.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass, 0);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// With no display SDL falls back on drivers that show nothing, and the game would seem to hang.
bool hasDisplay(const SdlSubsystem& video) {
    if (!video.isUp())
        return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

PixelSize sizeForDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return fallbackSize;
    constexpr PixelSize shape(9, 16);
    return shape * std::min(usable.w / shape.x, int(float(usable.h) * shareOfDisplay) / shape.y);
}

SDL_Window* makeWindow(const SdlSubsystem& video, std::optional<PixelSize> wantedSize) {
    if (!hasDisplay(video))
        throw std::runtime_error("Cannot open a window: there is no display");
    const PixelSize size = wantedSize ? *wantedSize : sizeForDisplay();
    return checked(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        "open a window");
}

} // namespace

Window::Window(std::optional<PixelSize> size, PictureLibrary& pictures)
    : video_(startVideo()), window_(makeWindow(video_, size)), renderer_(*window_, pictures) {
    SDL_SetWindowMinimumSize(window_.get(), smallestSize.x, smallestSize.y);
    if (const SurfacePtr icon{IMG_Load(platform::assets().path(iconFile).c_str())})
        SDL_SetWindowIcon(window_.get(), icon.get());
    SDL_ShowWindow(window_.get());
    platform::log(platform::LogLevel::Info, renderer_.showsParts()
                                                ? "The window shows what changes through GLX_MESA_copy_sub_buffer"
                                                : "The window swaps to show each picture");
}

platform::Vec2 Window::toView(int x, int y) const {
    PixelSize size(1);
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    const platform::Vec2 pixelsPerPoint = platform::Vec2(renderer_.outputSize()) / platform::Vec2(size);
    return platform::Vec2(x, y) * pixelsPerPoint - platform::Vec2(view().corner);
}

void Window::show(const platform::DrawList& list) {
    const platform::DrawList* painted = renderer_.painted();
    if (isCurrent_ && !renderer_.hasStalePictures() && painted && list == *painted)
        return;
    const Letterbox box = view();
    const SDL_Rect area{box.corner.x, box.corner.y, box.size.x, box.size.y};
    // The first frame is painted again, as every other is, in the next.
    framesDrawn_ == 0 ? renderer_.drawStraight(list, area) : renderer_.draw(list, area);
    renderer_.present();
    isCurrent_ = framesDrawn_ > 0 && renderer_.showsLastDraw();
    if (++framesDrawn_ == 1)
        platform::log(platform::LogLevel::Info, "The first frame is on the screen");
}

} // namespace host
