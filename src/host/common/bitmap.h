#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace host {

using PixelSize = glm::ivec2;

/// Rows from the top, without padding. A pixel is 0xAARRGGBB with premultiplied alpha, which is what Cairo
/// draws and the only form that filters without dark fringes.
struct Bitmap {
    PixelSize size{0};
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    /// All clear.
    explicit Bitmap(PixelSize size) : size(size), pixels(std::size_t(size.x) * size.y) {}

    bool isEmpty() const { return pixels.empty(); }
    int bytesPerRow() const { return size.x * int(sizeof(std::uint32_t)); }
    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
};

/// Half as wide and high, rounded up; each pixel is the mean of four.
Bitmap halved(const Bitmap& bitmap);
void turnGrey(Bitmap& bitmap);

/// From the header of a PNG or JPEG; nothing for any other bytes.
std::optional<PixelSize> encodedSize(std::string_view encoded);
/// Empty unless the bytes are a sound PNG or JPEG.
Bitmap decode(std::string_view encoded);
/// For opaque bitmaps. Throws if the file cannot be written.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace host
