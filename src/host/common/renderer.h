#pragma once

#include "host/common/drawing_work.h"
#include "host/common/sdl.h"
#include "host/common/sub_buffer_present.h"
#include "host/common/texture_cache.h"
#include "host/common/window_copy.h"
#include "host/common/window_copying.h"
#include "platform/draw_list.h"

#include <optional>
#include <span>
#include <vector>

namespace host {

/// Paints draw lists into a window, on or off the screen, through OpenGL.
class Renderer {
public:
    /// `window` must outlive it.
    Renderer(SDL_Window& window, PictureLibrary& pictures, WindowCopying copying = WindowCopying::blit);

    PixelSize outputSize() const;

    /// Paints `list` into `view`, in pixels of the window, and darkens the rest. A copy of what it painted is kept:
    /// the next list is painted only where it differs, over that copy, and only that is copied into the window while
    /// the window keeps what it was given last.
    void draw(const platform::DrawList& list, const SDL_Rect& view);
    /// As draw(), but straight into the window, keeping nothing, so that the next draw() paints the whole view. For the
    /// first frame: copying the kept picture into the window needs a shader of its own, and where the processor draws,
    /// building it delayed the first frame by 40 ms. An edge that falls on a pixel centre may cover other pixels here
    /// than in the kept picture.
    void drawStraight(const platform::DrawList& list, const SDL_Rect& view);
    /// The list that draw() painted last, if any.
    const platform::DrawList* painted() const { return painted_ ? &*painted_ : nullptr; }
    /// Makes the next draw() paint the whole view.
    void forget();
    /// The window has lost what it showed: the next draw() copies the whole view into it.
    void invalidateWindow() { windowHolds_ = false; }
    /// Whether the window shows what draw() painted last as it would keep it. Not after a swap in a window that shows
    /// parts of itself, whose next draw() copies the whole view, to keep it from then on; nor after the first swap at
    /// a new size.
    bool showsLastDraw() const { return !drawAgain_ && (!subBuffer_ || windowHolds_); }
    /// Whether present() shows only what changed, without a swap (SubBufferPresent).
    bool showsParts() const { return subBuffer_ != nullptr; }
    /// What draw() has done so far.
    const DrawingWork& work() const { return work_; }
    /// Whether some picture has changed since the last draw(), so that even an equal list would look different.
    bool hasStalePictures() const { return picturesRevision_ != pictures_.revision(); }

    /// What draw() painted. Call it before present().
    Bitmap readPixels();
    /// Shows what draw() copied into the window. A swap leaves the window's pixels undefined, so the next draw() copies
    /// the whole view, unless the window shows parts of itself without one (SubBufferPresent).
    void present();

private:
    /// Off-screen targets as large as the view, of which only `bounds` is cleared and read.
    struct Layer {
        TexturePtr content;
        TexturePtr mask;
        SDL_Rect bounds{};
        SDL_Texture* below = nullptr; ///< The target that it is laid down on; null is the window.
    };

    /// Makes the targets as large as `view`. False if they were already.
    bool resize(const SDL_Rect& view);
    /// Finds what each command of `list` can touch.
    void measure(const platform::DrawList& list);
    /// Paints into `target`, one of the textures that hold a picture of the view.
    void beginTarget(SDL_Texture& target);
    /// `rect` of the view, where the current target holds it.
    SDL_Rect asPainted(const SDL_Rect& rect) const;
    /// Makes the window the target, and darkens what the view leaves of it if the `whole` window is painted.
    void beginWindow(bool whole);
    /// Copies `areas` of the kept picture, in pixels of the view, to where they lie in `view` in the window; the whole
    /// of it, and darkens the rest of the window, if the window does not hold what it was given last.
    void show(const SDL_Rect& view, std::span<const SDL_Rect> areas);
    /// Paints the commands of `list` from `from` until `until` only within `area`, in pixels of the view, over the
    /// kept back if `from` is past the first.
    void paint(const platform::DrawList& list, const SDL_Rect& area, std::size_t from, std::size_t until);
    /// How many commands at the back of `list` the kept back holds; it may keep a new one first.
    std::size_t stillBack(const platform::DrawList& list);
    void drawTriangles(const platform::DrawList& list, const platform::DrawCommand& command);
    void beginLayer(const SDL_Rect& bounds);
    /// Paints into a layer's `target`, of which only `bounds` is cleared.
    void beginLayerTarget(SDL_Texture& target, const SDL_Rect& bounds);
    /// `maskFactor` is what the layer is multiplied by, in terms of the mask.
    void endLayer(SDL_BlendFactor maskFactor);
    TexturePtr makeTarget();
    /// A target that holds a picture of the view, copied pixel for pixel.
    TexturePtr makeKeptTarget();

    RendererPtr renderer_;
    WindowCopying copying_;
    WindowCopy windowCopy_;
    std::unique_ptr<SubBufferPresent> subBuffer_;
    PictureLibrary& pictures_;
    int picturesRevision_;
    TextureCache textures_;

    PixelSize viewSize_{0};
    /// What was painted last, as large as the view. Every list is painted here, only where it changed, and copied to
    /// the window: what changed, while the window holds what it was given last, and else the whole. It holds the view
    /// upside down, as the window does, so that an edge that falls on a pixel centre covers the same pixels as it
    /// would in the window.
    TexturePtr kept_;
    /// The first `backCount_` commands of `backList_` alone, as large as the view: the board or the screen behind
    /// what moves, painted once and copied while it keeps still.
    TexturePtr back_;
    std::optional<platform::DrawList> backList_;
    std::size_t backCount_ = 0;
    std::size_t lastUnchanged_ = 0;
    int drawsSinceBack_ = 0;
    /// Fewer would not pay for painting the whole view once, and a new back is kept at most so often.
    static constexpr std::size_t fewestBackCommands = 8;
    static constexpr int drawsBetweenBacks = 8;
    std::optional<platform::DrawList> painted_;
    /// Whether the window still holds what show() copied into it last, in a view and a window of these sizes.
    bool windowHolds_ = false;
    SDL_Rect shownView_{};
    PixelSize shownOutput_{0};
    PixelSize swappedOutput_{0};  ///< The window's size at the last swap; none before the first.
    bool drawAgain_ = false;      ///< The last swap came at a new size, and showed the back buffer of the old one.
    std::vector<SDL_Rect> shown_; ///< What show() changed in the window since it was last shown, in its pixels.
    DrawingWork work_;
    SDL_Rect area_{};               ///< What paint() may change.
    std::vector<SDL_Rect> covered_; ///< What each command of the list being painted can touch.
    std::vector<Layer> layers_;     ///< By depth, and kept from frame to frame.
    std::size_t openLayers_ = 0;
    /// Whether the current target is `kept_` or `back_`, painted upside down, rather than a layer.
    bool upsideDown_ = false;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace host
