/*
 * Resolves a picture's name to a symbol, an art file or added bytes, and makes pixels only when
 * asked. find() remembers each answer, even that a name is missing, until add() replaces it. A
 * caller takes a width from fittingWidth() and hands it to rasterise(), which picks the source and
 * halves it towards that width.
 */
#include "host/common/picture_library.h"

#include "host/common/symbols.h"
#include "platform/data_folder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace host {
namespace {

constexpr int symbolSide = 48;
constexpr int narrowestWidth = 16;
constexpr int widestSymbol = 1024;
constexpr int longestAddedSide = 2048;
constexpr std::size_t largestAddedFile = 4 << 20;
/// Stretching art this little cannot be seen, and spares a texture of four times the size.
constexpr float tolerableStretch = 1.06f;

std::string artFile(const std::string& name) {
    return "art/" + name + ".png";
}

std::string doubleSizeArtFile(const std::string& name) {
    return artFile(name + "@2x");
}

// Reads the header alone, without decoding the pixels. A file that is missing or shorter than 32
// bytes gives nothing.
std::optional<PixelSize> sizeOfPng(const std::filesystem::path& file) {
    std::array<char, 32> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()))
        return std::nullopt;
    return encodedSize({header.data(), header.size()});
}

// Rounds up, so 5 gives 3 and a width never falls to 0.
int halfOf(int width) {
    return (width + 1) / 2;
}

} // namespace

// The reference stays valid while other names are entered, since an unordered_map does not move
// its elements, but add() for the same name overwrites what it refers to.
const PictureLibrary::Entry& PictureLibrary::find(const std::string& name) {
    auto known = entries_.find(name);
    if (known == entries_.end())
        known = entries_.emplace(name, lookUp(name)).first;
    return known->second;
}

PictureLibrary::Entry PictureLibrary::lookUp(const std::string& name) const {
    if (isSymbolName(name))
        return symbolExists(name) ? Entry{Source::Symbol, PixelSize(symbolSide)} : Entry{};
    if (!platform::staysInside(name))
        return {};
    const std::optional<PixelSize> size = sizeOfPng(assets_.path(artFile(name)));
    return size ? Entry{Source::Art, *size, assets_.exists(doubleSizeArtFile(name))} : Entry{};
}

bool PictureLibrary::add(const std::string& name, std::string_view encoded) {
    const PixelSize size = encodedSize(encoded).value_or(PixelSize(0));
    const bool reasonable = std::min(size.x, size.y) > 0 && std::max(size.x, size.y) <= longestAddedSide &&
                            encoded.size() <= largestAddedFile;
    // The size that the header claims is checked before decode(), so a small file that claims a
    // huge picture is turned down before its pixels take memory.
    if (!reasonable || decode(encoded).size != size)
        return false;

    // Art, symbols and missing names keep no bytes, so replacing one of them counts as a change.
    // Adding the same bytes again, or a name not yet looked up, does not.
    if (const auto known = entries_.find(name); known != entries_.end() && known->second.encoded != encoded)
        ++revision_;
    entries_[name] = {Source::Added, size, false, std::string(encoded)};
    return true;
}

int PictureLibrary::fittingWidth(const std::string& name, float drawnWidth) {
    const Entry& entry = find(name);
    if (entry.source == Source::Symbol)
        return int(std::lround(std::clamp(drawnWidth, float(narrowestWidth), float(widestSymbol))));

    // Art 400 wide with a double size, drawn 190 across, needs about 179: 800 halves to 400, then
    // to 200, and stops because 100 would be too few.
    const float needed = std::max(drawnWidth / tolerableStretch, float(narrowestWidth));
    int width = entry.hasDoubleSize ? 2 * entry.size.x : entry.size.x;
    while (float(halfOf(width)) >= needed)
        width = halfOf(width);
    return width;
}

Bitmap PictureLibrary::rasterise(const std::string& name, int width) {
    const Entry& entry = find(name);
    Bitmap bitmap;
    switch (entry.source) {
    case Source::Missing: return {};
    case Source::Symbol: return rasteriseSymbol(name, width);
    // fittingWidth() goes above the plain width only where the double-sized file exists.
    case Source::Art: bitmap = readArt(width > entry.size.x ? doubleSizeArtFile(name) : artFile(name)); break;
    case Source::Added: bitmap = decode(entry.encoded); break;
    }
    while (bitmap.size.x > width && halfOf(bitmap.size.x) >= width)
        bitmap = halved(bitmap);
    return bitmap;
}

Bitmap PictureLibrary::readArt(const std::string& file) const {
    Bitmap bitmap = decode(assets_.read(file));
    // The lookup read only the header, so damage further into the file first shows here.
    if (bitmap.isEmpty())
        throw std::runtime_error("The picture " + assets_.path(file).string() + " is damaged");
    return bitmap;
}

} // namespace host
