#pragma once

#include "host/common/picture_library.h"
#include "host/common/sdl.h"
#include "platform/draw_list.h"

#include <map>

namespace host {

/// Lays premultiplied colours over what is there.
SDL_BlendMode premultipliedOver();

/// Makes each texture when it is first drawn, and forgets those unused for longest once they exceed a budget.
class TextureCache {
public:
    /// A match draws 14 MiB; all the pictures of the menu together come to 35 MiB.
    static constexpr std::size_t defaultBudgetBytes = 24 << 20;

    TextureCache(SDL_Renderer& renderer, PictureLibrary& pictures, std::size_t budgetBytes = defaultBudgetBytes);

    /// Valid until trim(). Null for a picture that does not exist.
    SDL_Texture* get(const platform::Texture& texture);

    /// Ends a frame. What the frame used is kept, whatever the budget.
    void trim();
    void clear();

    std::size_t bytes() const { return bytes_; }

private:
    struct Key {
        std::string picture;
        const platform::ShapedText* text;
        float resolution;
        bool grey;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        TexturePtr texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        /// Tells when the key's address no longer means this text.
        std::weak_ptr<const platform::ShapedText> text;
    };

    using Entries = std::map<Key, Entry>;

    static bool isOrphan(const Entries::value_type& entry) { return entry.first.text && entry.second.text.expired(); }

    Entry make(const Key& key, const platform::Texture& texture);
    Entries::iterator erase(Entries::iterator entry);

    SDL_Renderer& renderer_;
    PictureLibrary& pictures_;
    std::size_t budgetBytes_;
    Entries entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace host
