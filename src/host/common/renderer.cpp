/*
 * Paints draw lists through SDL's OpenGL renderer and repaints as little as it can. draw() finds
 * the areas that differ from the last list, paints them into a kept texture and copies them to the
 * window, after which present() shows them. Commands at the back that keep still are painted once
 * into a second texture and copied from there. The methods lean on shared state: measure() must
 * have run for the same list before paint(), and the target and `upsideDown_` must change
 * together.
 */
#include "host/common/renderer.h"

#include "host/common/draw_areas.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

#include <dlfcn.h>
#include <link.h>

namespace host {
namespace {

using platform::DrawCommand;
using platform::DrawList;
using platform::Vec2;
using Kind = DrawCommand::Kind;

constexpr SDL_Color letterboxColor{5, 17, 22, 255};

/// SDL unloads the OpenGL driver with the last window. What the driver's static data points to would then look
/// leaked, and by a library that no longer has a name to suppress.
void keepLibrariesLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->push_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD loads nothing new but raises the count of a library already loaded. The handle
    // is dropped, so that count never falls back.
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

SDL_Renderer* makeRenderer(SDL_Window& window) {
    // SDL's software renderer leaves rotated art jagged and cannot mask.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    // SDL leaves batching off when a driver is named, as it is above, unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                   "draw through OpenGL");
}

Uint8 toByte(float channel) {
    return Uint8(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_Vertex toSdl(const platform::DrawVertex& vertex) {
    // Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255, which is
    // 100.
    const auto premultiplied = [&](Uint8 channel) { return Uint8((channel * vertex.a + 127) / 255); };
    // SDL drops the whole call for a texture coordinate that rounding has carried past the edge.
    return {{vertex.x, vertex.y},
            {premultiplied(vertex.r), premultiplied(vertex.g), premultiplied(vertex.b), vertex.a},
            {std::clamp(vertex.u, 0.f, 1.f), std::clamp(vertex.v, 0.f, 1.f)}};
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

std::int64_t pixelsIn(const SDL_Rect& rect) {
    return std::int64_t(rect.w) * rect.h;
}

} // namespace

Renderer::Renderer(SDL_Window& window, PictureLibrary& pictures, WindowCopying copying)
    : renderer_(makeRenderer(window)),
      copying_(copying),
      windowCopy_(*renderer_),
      subBuffer_(SubBufferPresent::find()),
      pictures_(pictures),
      picturesRevision_(pictures.revision()),
      textures_(*renderer_, pictures) {
    // Only now that the renderer exists is the OpenGL driver among the loaded libraries.
    keepLibrariesLoaded();
}

PixelSize Renderer::outputSize() const {
    PixelSize size(0);
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

// Paints the whole view when there is no earlier list to compare with, when a picture has changed
// its pixels or when the view has a new size. Otherwise only the changed areas are painted, and
// none for a list that looks alike.
void Renderer::draw(const DrawList& list, const SDL_Rect& view) {
    bool whole = !painted_;
    if (hasStalePictures()) {
        textures_.clear();
        picturesRevision_ = pictures_.revision();
        whole = true;
    }
    if (resize(view))
        whole = true;
    // The back may show old pictures or be a fresh texture, so its count is dropped and
    // stillBack() has to earn a new one.
    if (whole)
        backCount_ = lastUnchanged_ = 0;

    // Both stillBack() and the loop below call paint(), which looks up `covered_` by the index of
    // a command.
    measure(list);
    const SDL_Rect wholeView{0, 0, viewSize_.x, viewSize_.y};
    const std::vector<SDL_Rect> areas = whole ? std::vector{wholeView} : changedAreas(*painted_, list, viewSize_);

    // stillBack() reads `painted_`, which may be empty when the whole view is due. It can also
    // leave the back as the target, so beginTarget() has to come after it.
    const std::size_t from = whole ? 0 : stillBack(list);
    beginTarget(*kept_);
    for (const SDL_Rect& area : areas) {
        paint(list, area, from, list.commands.size());
        work_.painted += pixelsIn(area);
    }
    show(view, areas);
    textures_.trim();
    // Set last, because the comparisons above need the list of the draw before.
    painted_ = list;
}

// Returns how many commands paint() may skip by copying the back texture, or 0 for none. A back
// that still matches is used as it is, even if more commands have come to rest since.
std::size_t Renderer::stillBack(const DrawList& list) {
    const std::size_t unchanged = unchangedBack(*painted_, list);
    if (backCount_ > 0 && sameBack(*backList_, list, backCount_))
        return backCount_;
    // What kept still in this frame and the last is likely to keep still for a while.
    const std::size_t count = std::min(unchanged, std::exchange(lastUnchanged_, unchanged));
    // The counter rises only when enough commands kept still, since || skips it otherwise. It
    // therefore spaces out the full paintings that a new back costs.
    if (count < fewestBackCommands || ++drawsSinceBack_ < drawsBetweenBacks)
        return 0;
    beginTarget(*back_);
    const SDL_Rect wholeView{0, 0, viewSize_.x, viewSize_.y};
    paint(list, wholeView, 0, count);
    work_.painted += pixelsIn(wholeView);
    backList_ = list;
    backCount_ = count;
    drawsSinceBack_ = 0;
    return count;
}

// Returns whether the size changed; a view that only moved keeps its textures. Layers have the
// size of the view, so they go too, and beginLayer() makes them again on demand.
bool Renderer::resize(const SDL_Rect& view) {
    if (viewSize_ == PixelSize(view.w, view.h))
        return false;
    viewSize_ = {view.w, view.h};
    layers_.clear();
    kept_ = makeKeptTarget();
    back_ = makeKeptTarget();
    return true;
}

void Renderer::measure(const DrawList& list) {
    covered_.resize(list.commands.size());
    for (std::size_t i = 0; i < list.commands.size(); ++i)
        covered_[i] = coveredPixels(list, i);
}

// Paints the list right into the window, past the kept picture and the back.
void Renderer::drawStraight(const DrawList& list, const SDL_Rect& view) {
    resize(view);
    measure(list);
    beginWindow(true);
    const PixelSize output = outputSize();
    // Set after beginWindow(), which needs the full output to clear the bars around the view. From
    // here on, the list's coordinates start at the corner of the view.
    SDL_RenderSetViewport(renderer_.get(), &view);
    upsideDown_ = false;
    const SDL_Rect wholeView{0, 0, view.w, view.h};
    paint(list, wholeView, 0, list.commands.size());
    work_.painted += pixelsIn(wholeView);
    work_.shown += pixelsIn(wholeView);
    windowHolds_ = true;
    shownView_ = view;
    shownOutput_ = output;
    shown_ = {{0, 0, output.x, output.y}};
    // The kept picture holds nothing yet.
    painted_.reset();
}

void Renderer::forget() {
    // Without an earlier list the next draw() paints the whole view and drops the back as well.
    painted_.reset();
}

// The kept picture and the back are both painted upside down, and show() turns the picture upright
// on its way to the window.
void Renderer::beginTarget(SDL_Texture& target) {
    SDL_SetRenderTarget(renderer_.get(), &target);
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    upsideDown_ = true;
}

// In a view 600 high, a rectangle at y 50 and 100 high goes to y 450. Applied twice, it gives the
// first rectangle again.
SDL_Rect Renderer::asPainted(const SDL_Rect& rect) const {
    return upsideDown_ ? SDL_Rect{rect.x, viewSize_.y - rect.y - rect.h, rect.w, rect.h} : rect;
}

void Renderer::beginWindow(bool whole) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // When only parts are shown, the bars are still in the window from before.
    if (whole && viewSize_ != outputSize()) {
        SDL_SetRenderDrawColor(renderer, letterboxColor.r, letterboxColor.g, letterboxColor.b, letterboxColor.a);
        SDL_RenderClear(renderer);
    }
}

void Renderer::show(const SDL_Rect& view, std::span<const SDL_Rect> areas) {
    SDL_Renderer* renderer = renderer_.get();
    const PixelSize output = outputSize();
    const SDL_Rect wholeView{0, 0, view.w, view.h};
    // Copying parts is enough only while the window holds the last frame at the same size and
    // place. After a swap it does not, as present() records.
    const bool whole = !windowHolds_ || output != shownOutput_ || !SDL_RectEquals(&view, &shownView_);
    beginWindow(whole);
    if (whole) {
        areas = std::span(&wholeView, 1);
        shown_ = {{0, 0, output.x, output.y}};
    }
    // Where the direct copy is not chosen or reports failure, each area goes through SDL below.
    const bool copied = copying_ == WindowCopying::blit && windowCopy_.copy(*kept_, areas, view, output);
    for (const SDL_Rect& area : areas) {
        const SDL_Rect inWindow{view.x + area.x, view.y + area.y, area.w, area.h};
        if (!copied) {
            // The kept picture is upside down, so the area is counted from its bottom edge and
            // flipped.
            const SDL_Rect inKept{area.x, view.h - area.y - area.h, area.w, area.h};
            SDL_RenderCopyEx(renderer, kept_.get(), &inKept, &inWindow, 0, nullptr, SDL_FLIP_VERTICAL);
        }
        // Only a window that shows parts of itself needs to know which.
        if (subBuffer_ && !whole)
            shown_.push_back(inWindow);
        work_.shown += pixelsIn(area);
    }
    windowHolds_ = true;
    shownView_ = view;
    shownOutput_ = output;
}

// Paints the commands from `from` up to `until` into the current target, within `area`. The range
// must start outside any layer, because the end of a layer needs its beginning.
void Renderer::paint(const DrawList& list, const SDL_Rect& area, std::size_t from, std::size_t until) {
    area_ = area;
    openLayers_ = 0;
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Rect painted = asPainted(area);
    if (from > 0) {
        // The back already holds the background and the skipped commands. It lies upside down just
        // as the target does, so the same rectangle serves for both.
        SDL_RenderCopy(renderer, back_.get(), &painted, &painted);
    } else {
        SDL_SetRenderDrawColor(renderer, toByte(list.background.r), toByte(list.background.g),
                               toByte(list.background.b), 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &painted);
    }

    for (std::size_t i = from; i < until; ++i) {
        switch (list.commands[i].kind) {
        case Kind::Triangles:
            // Triangles that miss the area are skipped. The marks of layers are not, or beginnings
            // and ends would no longer pair up.
            if (overlap(covered_[i], area))
                drawTriangles(list, list.commands[i]);
            break;
        case Kind::BeginLayer: beginLayer(layerBounds(list, i)); break;
        case Kind::BeginMask:
            // The content is finished by now, and the mask becomes the target within the same
            // bounds.
            beginLayerTarget(*layers_.at(openLayers_ - 1).mask, layers_.at(openLayers_ - 1).bounds);
            break;
        case Kind::EndMasked: endLayer(SDL_BLENDFACTOR_SRC_ALPHA); break;
        case Kind::EndCutOut: endLayer(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); break;
        }
    }
}

void Renderer::drawTriangles(const DrawList& list, const DrawCommand& command) {
    SDL_Rect clip = toPixels(command.clip.intersection({Vec2(0), Vec2(viewSize_)}));
    if (!SDL_IntersectRect(&clip, &area_, &clip) || command.indexCount == 0)
        return;

    SDL_Texture* texture = nullptr;
    if (command.texture.text || !command.texture.picture.empty()) {
        texture = textures_.get(command.texture);
        // A command whose picture or text yields no texture is left out. One that names neither
        // goes on with a null texture and shows its vertex colours alone.
        if (!texture)
            return;
    }

    vertices_.clear();
    for (const platform::DrawVertex& vertex : verticesOf(list, command))
        vertices_.push_back(toSdl(vertex));
    // The clip was cut to `area_` while still upright, so it is flipped only now, together with
    // the positions. Texture coordinates stay as they are, which mirrors the art along with its
    // shape.
    if (upsideDown_) {
        const float height = float(viewSize_.y);
        for (SDL_Vertex& vertex : vertices_)
            vertex.position.y = height - vertex.position.y;
        clip = asPainted(clip);
    }
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedOver());
    // The indices count from the command's own first vertex, since `vertices_` holds only the
    // vertices of this command.
    if (SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), command.vertexCount,
                           &list.indices[command.firstIndex], command.indexCount) != 0)
        throwSdlError("draw");
}

TexturePtr Renderer::makeTarget() {
    return TexturePtr(checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                viewSize_.x, viewSize_.y),
                              "make a layer"));
}

TexturePtr Renderer::makeKeptTarget() {
    TexturePtr target = makeTarget();
    // These textures are copied pixel for pixel and replace what lies beneath, so neither
    // filtering nor blending may alter them.
    SDL_SetTextureScaleMode(target.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    return target;
}

// `openLayers_` is the depth of nesting, and the textures in `layers_` are used again by later
// layers at the same depth.
void Renderer::beginLayer(const SDL_Rect& bounds) {
    if (openLayers_ == layers_.size())
        layers_.push_back({makeTarget(), makeTarget()});
    Layer& layer = layers_[openLayers_++];
    // A layer outside the area is still opened, with empty bounds, so that its later marks find
    // it.
    if (!SDL_IntersectRect(&bounds, &area_, &layer.bounds))
        layer.bounds = {};
    // This may be another layer's texture, the kept picture, the back, or null for the window.
    // endLayer() returns to it.
    layer.below = SDL_GetRenderTarget(renderer_.get());
    beginLayerTarget(*layer.content, layer.bounds);
}

// Clears `bounds` alone. Old pixels may remain outside, but endLayer() copies nothing from there.
// Layers are painted upright, whatever lies below them.
void Renderer::beginLayerTarget(SDL_Texture& target, const SDL_Rect& bounds) {
    SDL_SetRenderTarget(renderer_.get(), &target);
    upsideDown_ = false;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_.get(), &bounds);
}

// Closes the innermost layer in two copies: the mask onto the content, then the content onto what
// lies below.
void Renderer::endLayer(SDL_BlendFactor maskFactor) {
    const Layer& layer = layers_.at(--openLayers_);
    const auto copy = [&](SDL_Texture* from, SDL_Texture* to, SDL_BlendMode blend) {
        SDL_SetRenderTarget(renderer_.get(), to);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetTextureBlendMode(from, blend);
        // Only the kept picture and the back need the flip. The second copy also leaves the target
        // and this flag right for the commands that follow the layer.
        upsideDown_ = to == kept_.get() || to == back_.get();
        const SDL_Rect painted = asPainted(layer.bounds);
        SDL_RenderCopyEx(renderer_.get(), from, &layer.bounds, &painted, 0, nullptr,
                         upsideDown_ ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    };
    // The mask adds no colour of its own and only scales the content. Where its alpha is 0.25, a
    // masked layer keeps a quarter and a cut-out one three quarters. Colour and alpha shrink
    // alike, so the content stays premultiplied.
    copy(layer.mask.get(), layer.content.get(),
         SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, maskFactor, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    maskFactor, SDL_BLENDOPERATION_ADD));
    copy(layer.content.get(), layer.below, premultipliedOver());
}

// Reads the current target, which is the window after a draw. Call it before present(), since a
// swap leaves the buffer's contents undefined.
Bitmap Renderer::readPixels() {
    Bitmap bitmap(outputSize());
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.bytesPerRow()) != 0)
        throwSdlError("read the picture");
    // The alpha left in the window is no part of what is seen, so each pixel is made opaque.
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xff000000;
    return bitmap;
}

void Renderer::present() {
    const PixelSize output = outputSize();
    // Where the processor draws, the back buffer does not follow the window's size from a resize on, while swaps do;
    // the first swap at the new size still shows a buffer of the old one, so the next draw() paints the view again.
    const bool resized = swappedOutput_ != PixelSize(0) && output != swappedOutput_;
    if (resized && subBuffer_) {
        subBuffer_.reset();
        platform::log(platform::LogLevel::Info, "The window has a new size, and swaps from now on");
    }
    drawAgain_ = resized;
    // Showing parts needs a window that one swap has already filled. On success `windowHolds_`
    // stays true, so the next show() can again copy just the changes.
    if (subBuffer_ && windowHolds_ && swappedOutput_ != PixelSize(0)) {
        // SDL may still hold its commands in a batch, and they must reach OpenGL before the parts
        // are shown past SDL.
        SDL_RenderFlush(renderer_.get());
        if (subBuffer_->show(shown_, output.y)) {
            shown_.clear();
            return;
        }
    }
    SDL_RenderPresent(renderer_.get());
    swappedOutput_ = output;
    // The next show() therefore copies the whole view, though draw() still repaints only what
    // changed in the kept picture.
    windowHolds_ = false;
    shown_.clear();
}

} // namespace host
