#pragma once

#include "host/common/sdl.h"
#include "host/common/texture_cache.h"
#include "platform/draw_list.h"

#include <span>
#include <vector>

namespace host {

/// Paints draw lists into a window, on or off the screen, through OpenGL.
class Renderer {
public:
    /// `window` must outlive it.
    Renderer(SDL_Window& window, PictureLibrary& pictures);

    PixelSize outputSize() const;

    /// Paints `list` into `view`, in pixels of the window, and darkens the rest.
    void draw(const platform::DrawList& list, const SDL_Rect& view);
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

    void clear(platform::Color background, const SDL_Rect& view);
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
    std::vector<Layer> layers_; ///< By depth, and kept from frame to frame.
    std::size_t openLayers_ = 0;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace host
