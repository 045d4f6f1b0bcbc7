/*
 * Reads PNG and JPEG bytes into bitmaps with premultiplied alpha, shrinks and greys such bitmaps,
 * and writes them out as PNG. The size comes straight from the encoded header, and decoding begins
 * with that same check, so bytes without a recognisable header never reach SDL_image. Pixels are
 * handled as whole 32-bit words with alpha in the top byte.
 */
#include "host/common/bitmap.h"

#include "host/common/sdl.h"

#include <SDL_image.h>

#include <algorithm>

namespace host {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view jpegSignature = "\xff\xd8";

/// Every other channel of a pixel, which leaves each room for a sum or a product.
constexpr std::uint32_t evenChannels = 0x00ff00ff;

// Adds two channels at once, each in a 16-bit lane. The largest sum, 4 * 255 + 2 = 1022, cannot
// spill into the other lane. The 2 that each lane starts with rounds to nearest: 1, 1, 0, 0 gives
// 4 >> 2 = 1 instead of 0.
std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto meanOfPair = [&](int shift) {
        std::uint32_t sum = 0x00020002;
        for (const std::uint32_t pixel : {a, b, c, d})
            sum += pixel >> shift & evenChannels;
        return (sum >> 2 & evenChannels) << shift;
    };
    // Shift 0 takes red and blue, shift 8 alpha and green.
    return meanOfPair(0) | meanOfPair(8);
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

std::optional<PixelSize> pngSize(std::string_view encoded) {
    constexpr std::size_t chunkNameAt = 12, widthAt = 16, heightAt = 20;
    if (encoded.size() < heightAt + 4 || encoded.substr(chunkNameAt, 4) != "IHDR")
        return std::nullopt;
    return PixelSize(bigEndian(encoded.substr(widthAt, 4)), bigEndian(encoded.substr(heightAt, 4)));
}

/// A JPEG is a chain of segments: 0xff, a marker, a length that counts itself, and the content.
std::optional<PixelSize> jpegSize(std::string_view encoded) {
    constexpr unsigned baselineFrame = 0xc0, progressiveFrame = 0xc2;
    // Offsets from the segment's 0xff byte. One byte of sample precision lies between the length
    // and the height.
    constexpr std::size_t lengthAt = 2, heightAt = 5, widthAt = 7;
    // The bound covers the furthest read, the two bytes of the width.
    for (std::size_t at = jpegSignature.size(); at + widthAt + 2 <= encoded.size() && encoded[at] == '\xff';) {
        const unsigned marker = bigEndian(encoded.substr(at + 1, 1));
        if (marker >= baselineFrame && marker <= progressiveFrame)
            return PixelSize(bigEndian(encoded.substr(at + widthAt, 2)), bigEndian(encoded.substr(at + heightAt, 2)));
        // The length leaves out the 0xff and the marker, hence the 2: a segment at 2 with length
        // 16 is followed by one at 20. Even a length of 0 moves on, so the loop ends.
        at += lengthAt + bigEndian(encoded.substr(at + lengthAt, 2));
    }
    return std::nullopt;
}

} // namespace

Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const int top = 2 * y;
        // At an odd size the last row or column counts twice: of 5 columns, the third new one
        // takes column 4 as both left and right.
        const int bottom = std::min(top + 1, bitmap.size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, bitmap.size.x - 1);
            half.at(x, y) =
                mean(bitmap.at(left, top), bitmap.at(right, top), bitmap.at(left, bottom), bitmap.at(right, bottom));
        }
    }
    return half;
}

void turnGrey(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        // Rec. 601 luma, in 256ths.
        const std::uint32_t luma = (77 * (pixel >> 16 & 0xff) + 150 * (pixel >> 8 & 0xff) + 29 * (pixel & 0xff)) >> 8;
        pixel = (pixel & 0xff000000) | luma * 0x010101;
    }
}

std::optional<PixelSize> encodedSize(std::string_view encoded) {
    if (encoded.starts_with(pngSignature))
        return pngSize(encoded);
    if (encoded.starts_with(jpegSignature))
        return jpegSize(encoded);
    return std::nullopt;
}

Bitmap decode(std::string_view encoded) {
    // SDL_image knows many more formats, none of which a download should be able to reach.
    if (!encodedSize(encoded))
        return {};
    // The stream reads the caller's bytes in place, and SDL_TRUE has it closed on failure too.
    const SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), SDL_TRUE));
    const SurfacePtr straight(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!straight)
        return {};
    Bitmap bitmap({straight->w, straight->h});
    SDL_PremultiplyAlpha(straight->w, straight->h, SDL_PIXELFORMAT_ARGB8888, straight->pixels, straight->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.bytesPerRow());
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. The XRGB format
    // ignores the alpha byte.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()),
                                                                bitmap.size.x, bitmap.size.y, 32, bitmap.bytesPerRow(),
                                                                SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throwSdlError("write " + file.string());
}

} // namespace host
