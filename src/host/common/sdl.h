// Ownership and errors for SDL's C interface.
#pragma once

#include "host/common/released_by.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

using WindowPtr = std::unique_ptr<SDL_Window, ReleasedBy<SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, ReleasedBy<SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, ReleasedBy<SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, ReleasedBy<SDL_FreeSurface>>;

[[noreturn]] inline void throwSdlError(std::string_view attempt) {
    throw std::runtime_error("Cannot " + std::string(attempt) + ": " + SDL_GetError());
}

/// `object`, unless SDL failed to make it.
template <class T>
T* checked(T* object, std::string_view attempt) {
    if (!object)
        throwSdlError(attempt);
    return object;
}

/// Keeps one of SDL's subsystems running, if it starts at all.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag_(flag), up_(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (up_)
            SDL_QuitSubSystem(flag_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool isUp() const { return up_; }

private:
    Uint32 flag_;
    bool up_;
};

} // namespace host
