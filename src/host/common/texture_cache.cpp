/*
 * Keeps rasterised pictures and shaped texts as SDL textures, so that a drawing is turned into
 * pixels once and reused from frame to frame. A lookup finds or makes the entry and stamps it with
 * the current frame number. Ending the frame with trim() drops entries whose text is gone, then
 * the longest unused ones while the total is over budget, and advances that number. The running
 * byte total must match the entries held, so each insertion, removal and clearing adjusts both.
 */
#include "host/common/texture_cache.h"

#include "host/common/pango_shaper.h"
#include "platform/log.h"

#include <algorithm>

#include <malloc.h>

namespace host {

// The colour is already multiplied by its alpha, so the source counts in full and only the
// destination is scaled: 128 at half alpha over 100 gives about 128 + 50 = 178.
SDL_BlendMode premultipliedOver() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TextureCache::TextureCache(SDL_Renderer& renderer, PictureLibrary& pictures, std::size_t budgetBytes)
    : renderer_(renderer), pictures_(pictures), budgetBytes_(budgetBytes) {}

SDL_Texture* TextureCache::get(const platform::Texture& texture) {
    // A picture is keyed by the width the library settles on, not the one asked for, so requests
    // that settle on the same width share one texture.
    const float resolution =
        texture.text ? texture.resolution : float(pictures_.fittingWidth(texture.picture, texture.resolution));
    const Key key{texture.picture, texture.text.get(), resolution, texture.grey};

    auto entry = entries_.find(key);
    // The key holds a bare address, which a new text may take over once the old one is freed. An
    // expired entry must go before it is used, or the new text would show the old one's pixels.
    if (entry != entries_.end() && isOrphan(*entry)) {
        erase(entry);
        entry = entries_.end();
    }
    if (entry == entries_.end()) {
        entry = entries_.emplace(key, make(key, texture)).first;
        bytes_ += entry->second.bytes;
    }
    entry->second.lastFrame = frame_;
    return entry->second.texture.get();
}

TextureCache::Entry TextureCache::make(const Key& key, const platform::Texture& texture) {
    Bitmap bitmap = key.text ? PangoShaper::rasterise(*key.text, key.resolution)
                             : pictures_.rasterise(key.picture, int(key.resolution));
    // The empty entry is stored like any other, with a null texture and no bytes, so a missing
    // picture is not looked for or logged again while its entry lasts.
    if (bitmap.isEmpty()) {
        platform::log(platform::LogLevel::Error, "There is no picture \"" + key.picture + '"');
        return {};
    }
    if (key.grey)
        turnGrey(bitmap);

    TexturePtr made(checked(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.size.x, bitmap.size.y),
        "make a texture"));
    SDL_UpdateTexture(made.get(), nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(made.get(), premultipliedOver());
    return {std::move(made), std::size_t(bitmap.bytesPerRow()) * bitmap.size.y, frame_, texture.text};
}

TextureCache::Entries::iterator TextureCache::erase(Entries::iterator entry) {
    bytes_ -= entry->second.bytes;
    return entries_.erase(entry);
}

void TextureCache::trim() {
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = isOrphan(*entry) ? erase(entry) : std::next(entry);

    bool forgot = false;
    // Being over budget implies that there is an entry to find. With frame_ at 7 and entries last
    // used in frames 3, 5 and 7, those of 3 and 5 may go, but the loop stops at 7 even if the
    // total is still too large.
    while (bytes_ > budgetBytes_) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == frame_)
            break;
        erase(oldest);
        forgot = true;
    }
    // The pixels of most pictures lie among smaller blocks, which the allocator keeps unless asked to give back what
    // is free. It costs 2 ms, and happens when a new screen brings pictures of its own: a dozen times for a walk
    // through every screen, which it leaves 9 MiB smaller.
    if (forgot)
        malloc_trim(0);
    // Advancing comes last, since the loop above tells this frame's entries by their stamp being
    // equal to frame_.
    ++frame_;
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

} // namespace host
