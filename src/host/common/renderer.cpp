#include "host/common/renderer.h"

#include "host/common/draw_areas.h"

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
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

SDL_Renderer* makeRenderer(SDL_Window& window) {
    // SDL's software renderer leaves rotated art jagged and cannot mask.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    return checked(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                   "draw through OpenGL");
}

Uint8 toByte(float channel) {
    return Uint8(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_Vertex toSdl(const platform::DrawVertex& vertex) {
    const auto premultiplied = [&](Uint8 channel) { return Uint8((channel * vertex.a + 127) / 255); };
    // SDL drops the whole call for a texture coordinate that rounding has carried past the edge.
    return {{vertex.x, vertex.y},
            {premultiplied(vertex.r), premultiplied(vertex.g), premultiplied(vertex.b), vertex.a},
            {std::clamp(vertex.u, 0.f, 1.f), std::clamp(vertex.v, 0.f, 1.f)}};
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

} // namespace

Renderer::Renderer(SDL_Window& window, PictureLibrary& pictures)
    : renderer_(makeRenderer(window)),
      pictures_(pictures),
      picturesRevision_(pictures.revision()),
      textures_(*renderer_, pictures) {
    keepLibrariesLoaded();
}

PixelSize Renderer::outputSize() const {
    PixelSize size(0);
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

void Renderer::draw(const DrawList& list, const SDL_Rect& view) {
    bool whole = !painted_;
    if (hasStalePictures()) {
        textures_.clear();
        picturesRevision_ = pictures_.revision();
        whole = true;
    }
    if (viewSize_ != PixelSize(view.w, view.h)) {
        viewSize_ = {view.w, view.h};
        layers_.clear();
        kept_ = makeCopy();
        back_ = makeCopy();
        whole = true;
    }
    if (whole)
        backCount_ = lastUnchanged_ = 0;

    covered_.resize(list.commands.size());
    for (std::size_t i = 0; i < list.commands.size(); ++i)
        covered_[i] = coveredPixels(list, i);
    const SDL_Rect wholeView{0, 0, viewSize_.x, viewSize_.y};
    const std::vector<SDL_Rect> areas = whole ? std::vector{wholeView} : changedAreas(*painted_, list, viewSize_);

    begin(view);
    std::size_t from = 0;
    if (!whole) {
        from = stillBack(list);
        for (const SDL_Rect& kept : keptAround(areas))
            SDL_RenderCopy(renderer_.get(), kept_.get(), &kept, &kept);
    }
    for (const SDL_Rect& area : areas)
        paint(list, area, from, list.commands.size());
    for (const SDL_Rect& area : areas)
        copyInto(*kept_, area);
    textures_.trim();
    painted_ = list;
}

std::vector<SDL_Rect> Renderer::keptAround(const std::vector<SDL_Rect>& areas) const {
    const SDL_Rect view{0, 0, viewSize_.x, viewSize_.y};
    if (areas.size() != 1)
        return {view};
    const SDL_Rect& area = areas.front();
    const int bottom = area.y + area.h;
    std::vector<SDL_Rect> around{{0, 0, view.w, area.y},
                                 {0, bottom, view.w, view.h - bottom},
                                 {0, area.y, area.x, area.h},
                                 {area.x + area.w, area.y, view.w - area.x - area.w, area.h}};
    std::erase_if(around, [](const SDL_Rect& each) { return SDL_RectEmpty(&each); });
    return around;
}

std::size_t Renderer::stillBack(const DrawList& list) {
    const std::size_t unchanged = unchangedBack(*painted_, list);
    if (backCount_ > 0 && sameBack(*backList_, list, backCount_))
        return backCount_;
    // What kept still in this frame and the last is likely to keep still for a while.
    const std::size_t count = std::min(unchanged, std::exchange(lastUnchanged_, unchanged));
    if (count < fewestBackCommands || ++drawsSinceBack_ < drawsBetweenBacks)
        return 0;
    const SDL_Rect wholeView{0, 0, viewSize_.x, viewSize_.y};
    paint(list, wholeView, 0, count);
    copyInto(*back_, wholeView);
    backList_ = list;
    backCount_ = count;
    drawsSinceBack_ = 0;
    return count;
}

TexturePtr Renderer::makeCopy() {
    TexturePtr copy(checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              viewSize_.x, viewSize_.y),
                            "keep the picture"));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_NONE);
    return copy;
}

void Renderer::forget() {
    painted_.reset();
}

void Renderer::begin(const SDL_Rect& view) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (viewSize_ != outputSize()) {
        SDL_SetRenderDrawColor(renderer, letterboxColor.r, letterboxColor.g, letterboxColor.b, letterboxColor.a);
        SDL_RenderClear(renderer);
    }
    SDL_RenderSetViewport(renderer, &view);
}

void Renderer::paint(const DrawList& list, const SDL_Rect& area, std::size_t from, std::size_t until) {
    area_ = area;
    openLayers_ = 0;
    SDL_Renderer* renderer = renderer_.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    if (from > 0) {
        SDL_RenderCopy(renderer, back_.get(), &area, &area);
    } else {
        SDL_SetRenderDrawColor(renderer, toByte(list.background.r), toByte(list.background.g),
                               toByte(list.background.b), 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &area);
    }

    for (std::size_t i = from; i < until; ++i) {
        switch (list.commands[i].kind) {
        case Kind::Triangles:
            if (overlap(covered_[i], area))
                drawTriangles(list, list.commands[i]);
            break;
        case Kind::BeginLayer: beginLayer(layerBounds(list, i)); break;
        case Kind::BeginMask: beginTarget(*layers_.at(openLayers_ - 1).mask, layers_.at(openLayers_ - 1).bounds); break;
        case Kind::EndMasked: endLayer(SDL_BLENDFACTOR_SRC_ALPHA); break;
        case Kind::EndCutOut: endLayer(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); break;
        }
    }
}

void Renderer::copyInto(SDL_Texture& copy, const SDL_Rect& area) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    keptPixels_.resize(std::size_t(area.w) * std::size_t(area.h));
    const int bytesPerRow = area.w * int(sizeof(std::uint32_t));
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_ARGB8888, keptPixels_.data(), bytesPerRow) != 0 ||
        SDL_UpdateTexture(&copy, &area, keptPixels_.data(), bytesPerRow) != 0)
        throwSdlError("keep the picture");
}

void Renderer::drawTriangles(const DrawList& list, const DrawCommand& command) {
    SDL_Rect clip = toPixels(command.clip.intersection({Vec2(0), Vec2(viewSize_)}));
    if (!SDL_IntersectRect(&clip, &area_, &clip) || command.indexCount == 0)
        return;

    SDL_Texture* texture = nullptr;
    if (command.texture.text || !command.texture.picture.empty()) {
        texture = textures_.get(command.texture);
        if (!texture)
            return;
    }

    vertices_.clear();
    for (const platform::DrawVertex& vertex : verticesOf(list, command))
        vertices_.push_back(toSdl(vertex));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_SetRenderDrawBlendMode(renderer_.get(), premultipliedOver());
    if (SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), command.vertexCount,
                           &list.indices[command.firstIndex], command.indexCount) != 0)
        throwSdlError("draw");
}

TexturePtr Renderer::makeTarget() {
    return TexturePtr(checked(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                viewSize_.x, viewSize_.y),
                              "make a layer"));
}

void Renderer::beginLayer(const SDL_Rect& bounds) {
    if (openLayers_ == layers_.size())
        layers_.push_back({makeTarget(), makeTarget()});
    Layer& layer = layers_[openLayers_++];
    if (!SDL_IntersectRect(&bounds, &area_, &layer.bounds))
        layer.bounds = {};
    layer.below = SDL_GetRenderTarget(renderer_.get());
    beginTarget(*layer.content, layer.bounds);
}

void Renderer::beginTarget(SDL_Texture& target, const SDL_Rect& bounds) {
    SDL_SetRenderTarget(renderer_.get(), &target);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_.get(), &bounds);
}

void Renderer::endLayer(SDL_BlendFactor maskFactor) {
    const Layer& layer = layers_.at(--openLayers_);
    const auto copy = [&](SDL_Texture* from, SDL_Texture* to, SDL_BlendMode blend) {
        SDL_SetRenderTarget(renderer_.get(), to);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetTextureBlendMode(from, blend);
        SDL_RenderCopy(renderer_.get(), from, &layer.bounds, &layer.bounds);
    };
    copy(layer.mask.get(), layer.content.get(),
         SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, maskFactor, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    maskFactor, SDL_BLENDOPERATION_ADD));
    copy(layer.content.get(), layer.below, premultipliedOver());
}

Bitmap Renderer::readPixels() {
    Bitmap bitmap(outputSize());
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             bitmap.bytesPerRow()) != 0)
        throwSdlError("read the picture");
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel |= 0xff000000;
    return bitmap;
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

} // namespace host
