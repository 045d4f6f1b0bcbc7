#pragma once

#include "host/common/sdl.h"
#include "host/common/texture_cache.h"
#include "platform/draw_list.h"

#include <optional>
#include <span>
#include <vector>

namespace host {

/// Paints draw lists into a window, on or off the screen, through OpenGL.
class Renderer {
public:
    /// `window` must outlive it.
    Renderer(SDL_Window& window, PictureLibrary& pictures);

    PixelSize outputSize() const;

    /// Paints `list` into `view`, in pixels of the window, and darkens the rest. A copy of what it painted is kept:
    /// the next list is painted only where it differs, over that copy.
    void draw(const platform::DrawList& list, const SDL_Rect& view);
    /// The list that draw() painted last, if any.
    const platform::DrawList* painted() const { return painted_ ? &*painted_ : nullptr; }
    /// Makes the next draw() paint the whole view.
    void forget();
    /// Whether some picture has changed since the last draw(), so that even an equal list would look different.
    bool hasStalePictures() const { return picturesRevision_ != pictures_.revision(); }

    /// What draw() painted. Call it before present().
    Bitmap readPixels();
    void present();

private:
    /// Off-screen targets as large as the view, of which only `bounds` is cleared and read.
    struct Layer {
        TexturePtr content;
        TexturePtr mask;
        SDL_Rect bounds{};
        SDL_Texture* below = nullptr; ///< The target that it is laid down on; null is the window.
    };

    /// Aims at `view` in the window, and darkens the rest of it.
    void begin(const SDL_Rect& view);
    /// Paints `list` only within `area`, in pixels of the view.
    void paint(const platform::DrawList& list, const SDL_Rect& area);
    /// Copies `area` of the view into the kept picture.
    void keep(const SDL_Rect& area);
    void drawTriangles(const platform::DrawList& list, const platform::DrawCommand& command);
    void beginLayer(const SDL_Rect& bounds);
    void beginTarget(SDL_Texture& target, const SDL_Rect& bounds);
    /// `maskFactor` is what the layer is multiplied by, in terms of the mask.
    void endLayer(SDL_BlendFactor maskFactor);
    TexturePtr makeTarget();

    RendererPtr renderer_;
    PictureLibrary& pictures_;
    int picturesRevision_;
    TextureCache textures_;

    PixelSize viewSize_{0};
    /// What was painted last, as large as the view. It is read back from the window, rather than painted into a
    /// texture, since a texture is painted upside down, and edges that fall on pixel centres would shift.
    TexturePtr kept_;
    std::vector<std::uint32_t> keptPixels_;
    std::optional<platform::DrawList> painted_;
    SDL_Rect area_{};               ///< What paint() may change.
    std::vector<SDL_Rect> covered_; ///< What each command of the list being painted can touch.
    std::vector<Layer> layers_;     ///< By depth, and kept from frame to frame.
    std::size_t openLayers_ = 0;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace host
