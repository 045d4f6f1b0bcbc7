#pragma once

#include "host/common/bitmap.h"
#include "platform/assets.h"
#include "platform/pictures.h"

#include <unordered_map>

namespace host {

/// Finds pictures by name and makes their pixels on demand. It keeps none of those.
class PictureLibrary final : public platform::Pictures {
public:
    explicit PictureLibrary(const platform::Assets& assets) : assets_(assets) {}

    bool exists(const std::string& name) override { return find(name).source != Source::Missing; }
    platform::Vec2 size(const std::string& name) override { return find(name).size; }
    bool add(const std::string& name, std::string_view encoded) override;

    /// The width in pixels to make a picture at, when it is drawn `drawnWidth` across. It is less than twice that,
    /// so that bilinear filtering misses no pixel, and one of few values.
    int fittingWidth(const std::string& name, float drawnWidth);
    /// `width` is one that fittingWidth() gave. Empty for a missing picture; throws for a damaged file.
    Bitmap rasterise(const std::string& name, int width);

    /// Changes whenever a name comes to stand for other pixels.
    int revision() const { return revision_; }

private:
    enum class Source { Missing, Art, Symbol, Added };

    struct Entry {
        Source source = Source::Missing;
        PixelSize size{0};
        bool hasDoubleSize = false;
        std::string encoded; ///< Of an added picture.
    };

    const Entry& find(const std::string& name);
    Entry lookUp(const std::string& name) const;
    Bitmap readArt(const std::string& file) const;

    const platform::Assets& assets_;
    std::unordered_map<std::string, Entry> entries_;
    int revision_ = 0;
};

} // namespace host
