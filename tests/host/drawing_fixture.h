/*
 * Lets a test build a draw list by hand, fill an art folder and read back the painted pixels.
 * addQuad() and add() append commands to the shared list, and paint() draws that list in an
 * offscreen window that lives as long as the test. Because the window is kept, a second paint()
 * follows on from the first, and work() counts over both.
 */
#pragma once

#include "host/common/pango_shaper.h"
#include "host/common/picture_library.h"
#include "host/headless/offscreen_window.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace host {

/// Hand-made draw lists, painted by the window's own code, over an art folder that the test fills.
class DrawingTest : public testing::Test {
protected:
    using Color = platform::Color;
    using Kind = platform::DrawCommand::Kind;
    using Rect = platform::Rect;

    explicit DrawingTest(PixelSize size = {64, 64}) : size_(size) {}

    void addQuad(Rect place, Color color, platform::Texture texture = {}) {
        list.commands.push_back({.texture = std::move(texture),
                                 .clip = {{0, 0}, size_},
                                 .firstVertex = int(list.vertices.size()),
                                 .vertexCount = 4,
                                 .firstIndex = int(list.indices.size()),
                                 .indexCount = 6});
        // Cuts the fraction off, so an alpha of 0.5 becomes 127. Channels must lie between 0 and
        // 1.
        const auto byte = [](float channel) { return std::uint8_t(channel * 255); };
        // The corners go round from the minimum: 0 and 3 share the minimum x, 2 and 3 the maximum
        // y. Tests that move a quad's vertices rely on this order.
        for (const platform::Vec2 corner : {platform::Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const platform::Vec2 at = glm::mix(place.min, place.max, corner);
            list.vertices.push_back(
                {at.x, at.y, byte(color.r), byte(color.g), byte(color.b), byte(color.a), corner.x, corner.y});
        }
        // Indices count from the command's own firstVertex, so they are the same for each quad.
        list.indices.insert(list.indices.end(), {0, 1, 2, 0, 2, 3});
    }

    void add(Kind kind) { list.commands.push_back({.kind = kind, .clip = {{0, 0}, size_}}); }

    /// Writes art/<name>.png and returns its path.
    std::filesystem::path addArt(const std::string& name, const Bitmap& bitmap) {
        const std::filesystem::path file = assets_.path("art/" + name + ".png");
        std::filesystem::create_directories(file.parent_path());
        savePng(bitmap, file);
        return file;
    }

    static Bitmap plain(int side, std::uint32_t pixel) {
        Bitmap bitmap{PixelSize(side)};
        bitmap.pixels.assign(bitmap.pixels.size(), pixel);
        return bitmap;
    }

    Bitmap paint() {
        // Made on the first call, so art and list can be prepared before any window exists.
        if (!window_)
            window_.emplace(size_, pictures);
        return window_->draw(list);
    }

    /// What paint() has done so far.
    DrawingWork work() const { return window_ ? window_->work() : DrawingWork{}; }

private:
    PixelSize size_;
    // Declaration order matters from here on: the folder must exist before the assets that point
    // into it, and these before the pictures.
    support::TemporaryFolder folder_;
    platform::Assets assets_{folder_.path()};

protected:
    PictureLibrary pictures{assets_};
    PangoShaper shaper;
    platform::DrawList list;

private:
    // Declared last, so it is destroyed before the pictures it was given.
    std::optional<OffscreenWindow> window_;
};

} // namespace host
