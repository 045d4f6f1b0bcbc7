/*
 * Checks the renderer by its pixels: blending, layers and masks, choice of art, icons, and above
 * all that repainting just the changed areas gives the same picture as painting everything. Tests
 * change the draw list between frames, ask changedAreas() what differs, and compare the window
 * that was kept with one made to start over. The work counters show how much was copied, which the
 * pixels alone cannot tell. The texture cache and the letterbox are tested on their own at the
 * end.
 */
#include "host/common/draw_areas.h"
#include "host/common/texture_cache.h"
#include "host/desktop/letterbox.h"
#include "host/drawing_fixture.h"
#include "platform/data_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <span>

namespace host {
namespace {

// Pixels are 0xAARRGGBB, opaque here.
constexpr std::uint32_t black = 0xff000000, white = 0xffffffff, red = 0xffff0000, green = 0xff00ff00;
const platform::Rect wholeView{{0, 0}, {64, 64}};

// Compares the four 8-bit channels one by one and lets each be off by up to 3, which leaves room
// for rounding in blending and scaling.
MATCHER_P(IsNearly, expected, "") {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int(arg >> shift & 0xff) - int(expected >> shift & 0xff)) > 3) {
            *result_listener << "is 0x" << std::hex << arg;
            return false;
        }
    }
    return true;
}

class Drawing : public DrawingTest {
protected:
    /// Makes each change in turn, and sees the kept picture painted again where `check` allows, and only that copied
    /// into the window, which then shows what a fresh one paints.
    void expectPaintedAsAnew(const std::vector<std::function<void()>>& changes,
                             const std::function<void(std::size_t, const std::vector<SDL_Rect>&)>& check) {
        OffscreenWindow fresh({64, 64}, pictures);
        // The first picture has to be in the window before the first change; otherwise there would
        // be nothing kept to update.
        paint();
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const platform::DrawList before = list;
            changes[i]();
            const std::vector<SDL_Rect> areas = changedAreas(before, list, {64, 64});
            check(i, areas);
            // An empty white list in between leaves the second window nothing of the last picture
            // to build on, so the draw that follows paints everything anew.
            fresh.draw(platform::DrawList{.background = Color::white});
            // Taken after changedAreas() and before paint(), so the difference below covers this
            // one frame.
            const DrawingWork done = work();
            EXPECT_TRUE(paint().pixels == fresh.draw(list).pixels) << "after change " << i;
            std::int64_t changed = 0;
            for (const SDL_Rect& area : areas)
                changed += std::int64_t(area.w) * area.h;
            EXPECT_EQ((work() - done).shown, changed) << "what change " << i << " copies into the window";
        }
    }
};

TEST_F(Drawing, TintsBlendsAndClips) {
    addArt("white", plain(32, white));
    addQuad(wholeView, Color::red.withAlpha(0.5f), {.picture = "white", .resolution = 64});
    // The clip ends before its maximum: pixel (31, 15) is the last one inside, and (32, 15) and
    // (31, 16) are already out.
    list.commands.back().clip = {{0, 0}, {32, 16}};
    addQuad({{32, 32}, {64, 64}}, Color::green);

    const Bitmap picture = paint();
    // The alpha byte is 127, and white art tinted red at 127 over black gives 0x7f in the red
    // channel.
    EXPECT_THAT(picture.at(31, 15), IsNearly(0xff7f0000));
    EXPECT_EQ(picture.at(32, 15), black);
    EXPECT_EQ(picture.at(31, 16), black);
    EXPECT_EQ(picture.at(40, 40), green);
}

TEST_F(Drawing, MasksAndCutOutsNestAndLeaveNothingForTheNextLayer) {
    add(Kind::BeginLayer);
    add(Kind::BeginLayer);
    addQuad(wholeView, Color::red);
    add(Kind::BeginMask);
    addQuad({{0, 0}, {16, 64}}, Color::white);
    // Closes the inner layer: the mask's 16 left columns are cut out of the red, so (4, 4) ends up
    // black.
    add(Kind::EndCutOut);
    add(Kind::BeginMask);
    addQuad({{0, 0}, {64, 16}}, Color::green);
    addQuad({{0, 16}, {64, 32}}, Color::white.withAlpha(0.5f));
    // Closes the outer layer, keeping the red by the mask's alpha and not its colour: whole in
    // rows 0 to 15 although the mask is green there, half in rows 16 to 31, and nothing below.
    add(Kind::EndMasked);

    add(Kind::BeginLayer);
    addQuad({{0, 0}, {8, 8}}, Color::green);
    addQuad({{56, 56}, {64, 64}}, Color::green);
    add(Kind::BeginMask);
    addQuad({{0, 16}, {64, 64}}, Color::white);
    // The second layer loses its top square, as its mask starts at row 16, and keeps the bottom
    // one. Had the first layer's mask leaked into it, (60, 60) would not be green.
    add(Kind::EndMasked);

    // The second frame paints the same list again, so anything left over from the first would
    // show.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = paint();
        EXPECT_EQ(picture.at(4, 4), black);
        EXPECT_EQ(picture.at(40, 8), red);
        EXPECT_THAT(picture.at(40, 24), IsNearly(0xff7f0000));
        EXPECT_EQ(picture.at(40, 40), black);
        EXPECT_EQ(picture.at(60, 60), green);
    }
}

TEST_F(Drawing, WhatChangedIsPaintedAgainAndTheRestIsKept) {
    // Moves a quad by rewriting its four vertices in the order addQuad() wrote them. The number
    // counts all commands, layer and mask ones included: 1 is the green quad and 5 the quad in the
    // mask.
    const auto place = [&](std::size_t command, Rect rect) {
        platform::DrawVertex* corners = &list.vertices[std::size_t(list.commands[command].firstVertex)];
        for (int i = 0; i < 4; ++i) {
            corners[i].x = i == 1 || i == 2 ? rect.max.x : rect.min.x;
            corners[i].y = i >= 2 ? rect.max.y : rect.min.y;
        }
    };
    addQuad(wholeView, Color::red.withAlpha(0.5f));
    addQuad({{8, 8}, {24, 24}}, Color::green);
    add(Kind::BeginLayer);
    addQuad({{32, 32}, {64, 64}}, Color::white);
    add(Kind::BeginMask);
    addQuad({{40, 40}, {48, 48}}, Color::white);
    add(Kind::EndMasked);

    // Erasing the first command leaves its vertices in place, so the firstVertex of the other
    // commands stays right.
    const std::vector<std::function<void()>> changes{
        [&] { place(1, {{10.5f, 9}, {26.25f, 25}}); }, [&] { addQuad({{2, 50}, {9, 60}}, Color::yellow); },
        [&] { place(5, {{36, 50}, {60, 62}}); },       [&] { list.commands.erase(list.commands.begin()); },
        [&] { list.background = Color::grey; },
    };
    expectPaintedAsAnew(changes, [](std::size_t i, const std::vector<SDL_Rect>& areas) {
        // The first three changes are local and must stay under half of the 4096 pixels. Removing
        // the backdrop and changing the background reach the whole view, so they have no limit.
        if (i < 3)
            EXPECT_LT(areas.at(0).w * areas.at(0).h, 64 * 64 / 2) << "change " << i << " is painted in full";
    });

    // Long enough for the still back of the list to be kept and copied.
    OffscreenWindow fresh({64, 64}, pictures);
    for (int i = 0; i < 10; ++i)
        addQuad({{float(i), 0}, {float(i) + 20.5f, 30}}, Color::green.withAlpha(0.1f));
    addQuad({{0, 0}, {4, 4}}, Color::white.withAlpha(0.7f));
    for (int frame = 0; frame < 24; ++frame) {
        // The last quad moves 2.25 pixels a frame, so its edges mostly fall between pixels; in
        // frame 23 it spans 51.75 to 60.75 and is still in view.
        place(list.commands.size() - 1, {{float(frame) * 2.25f, 10}, {float(frame) * 2.25f + 9, 20}});
        // Changes a command in the still part once that part has stood for 16 frames, so a copy
        // kept of it can no longer be taken as it is.
        if (frame == 16)
            list.commands[3].clip = {{0, 0}, {50, 64}};
        fresh.draw(platform::DrawList{.background = Color::white});
        EXPECT_TRUE(paint().pixels == fresh.draw(list).pixels) << "in frame " << frame;
    }
}

// Without a framebuffer blit, as an older OpenGL has none, the kept picture reaches the window drawn as a texture: the
// right way up, and only where it changed.
TEST_F(Drawing, AWindowWithoutTheBlitGetsTheKeptPictureDrawnIntoIt) {
    OffscreenWindow window({64, 64}, pictures, WindowCopying::texture);
    addQuad({{0, 0}, {16, 16}}, Color::red);
    Bitmap picture = window.draw(list);
    EXPECT_EQ(picture.at(8, 8), red);
    // The square is at the top left; a picture drawn upside down would show red here.
    EXPECT_EQ(picture.at(8, 56), black);

    const platform::DrawList before = list;
    addQuad({{40, 48}, {56, 64}}, Color::green);
    const std::vector<SDL_Rect> changed = changedAreas(before, list, {64, 64});
    // The new square touches nothing drawn before, so one area must cover the change.
    ASSERT_EQ(changed.size(), 1u);
    const DrawingWork done = window.work();
    picture = window.draw(list);
    EXPECT_EQ((window.work() - done).shown, changed[0].w * changed[0].h) << "the change alone is drawn into the window";
    EXPECT_EQ(picture.at(48, 56), green);
    EXPECT_EQ(picture.at(48, 8), black);
    EXPECT_EQ(picture.at(8, 8), red) << "what did not change stays as it was shown";
}

// Widgets without art share one command; what moves among them is painted again, and they are not.
TEST_F(Drawing, AShapeThatMovesAmongOthersOfItsCommandIsPaintedAlone) {
    addQuad(wholeView, Color::red.withAlpha(0.5f));
    for (const Rect place : {Rect{{4, 4}, {12, 12}}, Rect{{40, 40}, {48, 48}}}) {
        addQuad(place, Color::green);
        addQuad({place.min + 2.f, place.max - 2.f}, Color::white.withAlpha(0.5f));
    }
    // The four quads after the backdrop become one command.
    platform::DrawCommand& shared = list.commands.at(1);
    for (std::size_t i = 2; i < list.commands.size(); ++i) {
        // Indices count from the command's firstVertex, so a quad that joins the shared command is
        // shifted by the vertices already in it: the second quad's 0, 1, 2, 0, 2, 3 become 4, 5,
        // 6, 4, 6, 7. This works because the quads' vertices and indices lie one after another.
        for (std::size_t index = 0; index < 6; ++index)
            list.indices[std::size_t(list.commands[i].firstIndex) + index] += shared.vertexCount;
        shared.vertexCount += 4;
        shared.indexCount += 6;
    }
    // Shrinking the vector does not move its elements, so the reference to the shared command
    // stays valid.
    list.commands.resize(2);

    // Quads 0 and 2 are the green squares, 1 and 3 the pale ones inside them.
    const auto corners = [&](std::size_t quad) {
        return std::span(list.vertices).subspan(std::size_t(shared.firstVertex) + 4 * quad, 4);
    };
    const std::vector<std::function<void()>> changes{
        [&] { std::ranges::for_each(corners(3), [](auto& corner) { corner.x += 1.5f; }); },
        [&] { std::ranges::for_each(corners(3), [](auto& corner) { corner.y -= 2.25f; }); },
        [&] { std::ranges::for_each(corners(0), [](auto& corner) { corner.g = 0; }); },
    };
    expectPaintedAsAnew(changes, [](std::size_t i, const std::vector<SDL_Rect>& areas) {
        ASSERT_EQ(areas.size(), 1u) << "change " << i;
        // A square is 8 by 8 at most, and 12 by 12 leaves room for its move and a margin. The
        // whole command spans 44 by 44, from 4 to 48.
        EXPECT_LE(areas[0].w * areas[0].h, 12 * 12) << "change " << i << " paints the whole command";
    });
}

TEST_F(Drawing, ArtComesFromTheSizeThatFitsAndGreyIsATextureOfItsOwn) {
    addArt("disc", plain(32, red));
    addArt("disc@2x", plain(64, green));
    // Resolution 32 is met by the plain file. 48 is more than it has, so the second quad takes the
    // @2x file, which is green to tell them apart.
    addQuad({{0, 0}, {16, 64}}, Color::white, {.picture = "disc", .resolution = 32});
    addQuad({{16, 0}, {32, 64}}, Color::white, {.picture = "disc", .resolution = 48});
    addQuad({{32, 0}, {48, 64}}, Color::white, {.picture = "disc", .resolution = 32, .grey = true});

    const Bitmap picture = paint();
    // The size is that of the plain file, whichever file is drawn.
    EXPECT_EQ(pictures.size("disc"), platform::Vec2(32));
    EXPECT_EQ(picture.at(8, 8), red);
    EXPECT_EQ(picture.at(24, 8), green);
    // Red weighs 0.299 in grey: 0.299 * 255 is about 76, or 0x4c. The first quad shows the same
    // file in red in the same frame, so the two cannot share a texture.
    EXPECT_THAT(picture.at(40, 8), IsNearly(0xff4c4c4c));
}

TEST_F(Drawing, FineLinesDrawnSmallBecomeAnEvenTone) {
    Bitmap lines = plain(256, black);
    // The width of 256 divides by 4, so stepping through the pixels as one run puts the white ones
    // under each other in columns.
    for (std::size_t i = 0; i < lines.pixels.size(); i += 4)
        lines.pixels[i] = white;
    addArt("lines", lines);
    addQuad({{0, 0}, {30, 30}}, Color::white, {.picture = "lines", .resolution = 30});

    const Bitmap picture = paint();
    // One pixel in four is white, and 255 / 4 is about 64, or 0x40. Each drawn pixel covers some
    // 8.5 pixels of art; picking single ones instead of averaging would give stripes.
    for (int x = 0; x < 30; ++x)
        EXPECT_THAT(picture.at(x, 10), IsNearly(0xff404040)) << x;
}

TEST_F(Drawing, DownloadedPicturesAreCheckedAndCanBeReplaced) {
    const std::string redPng = *platform::readFile(addArt("red", plain(8, red)));
    const std::string greenPng = *platform::readFile(addArt("green", plain(8, green)));
    const std::string tooWide = *platform::readFile(addArt("wide", Bitmap({5000, 1})));
    // The first 40 bytes of the PNG hold its whole header but not its pixels, so reading the
    // header alone is not enough to refuse it. The length 6 keeps the zero bytes in the string.
    for (const std::string& bad :
         {std::string(), std::string("<html>"), std::string("\xff\xd8\xff\xe0\0\0", 6), redPng.substr(0, 40), tooWide})
        EXPECT_FALSE(pictures.add("portrait", bad));
    EXPECT_FALSE(pictures.exists("portrait"));
    // art/red.png does exist, so it is the form of the name that must be refused.
    EXPECT_FALSE(pictures.exists("../art/red"));

    addQuad(wholeView, Color::white, {.picture = "portrait", .resolution = 64});
    ASSERT_TRUE(pictures.add("portrait", redPng));
    EXPECT_EQ(paint().at(8, 8), red);
    // The list stays the same and names the same picture, so the texture already made from the red
    // one has to be replaced.
    ASSERT_TRUE(pictures.add("portrait", greenPng));
    EXPECT_EQ(paint().at(8, 8), green);
}

TEST_F(Drawing, IconsAndEmojiExistOnlyIfTheirFontHasThem) {
    // A flag and a heart with its variation selector are several code points but one emoji, while
    // two emoji in a row are refused below.
    for (const char* name : {"icon:settings", "icon:arrow_back", "icon:3d_rotation", "emoji:🎉", "emoji:🇮🇳", "emoji:❤️"})
        EXPECT_TRUE(pictures.exists(name)) << name;
    for (const char* name : {"icon:", "icon:settingz", "icon:🎉", "emoji:ab", "emoji:🎉🎉", "no/such"})
        EXPECT_FALSE(pictures.exists(name)) << name;

    addQuad({{0, 0}, {32, 32}}, Color::green, {.picture = "icon:stop", .resolution = 32});
    addQuad({{32, 32}, {64, 64}}, Color::white, {.picture = "emoji:🔴", .resolution = 32});
    const Bitmap picture = paint();
    // An icon takes the quad's colour and leaves what lies outside its shape untouched, hence the
    // black corner.
    EXPECT_EQ(picture.at(16, 16), green);
    EXPECT_EQ(picture.at(3, 3), black);
    // An emoji keeps its own colours. Its exact red depends on the font, so red only has to be
    // more than twice the green.
    EXPECT_GT(picture.at(48, 48) >> 16 & 0xff, 2 * (picture.at(48, 48) >> 8 & 0xff));
}

TEST_F(Drawing, TheTextureCacheStaysInItsBudgetAndDropsTextsThatAreGone) {
    // The renderer draws into this surface, so the surface is declared first and destroyed last.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    constexpr std::size_t bytesEach = 32 * 32 * 4;
    TextureCache cache(*renderer, pictures, 3 * bytesEach);

    platform::Texture text{.text = shaper.shape({.text = "Strike"})};
    cache.get(text);
    cache.trim();
    EXPECT_GT(cache.bytes(), 0u);
    // The first trim() kept the text while it was still held here; letting go of it allows the
    // next one to drop it.
    text = {};
    cache.trim();
    EXPECT_EQ(cache.bytes(), 0u);

    const std::filesystem::path inEveryFrame = addArt("board", plain(32, red));
    // With room for three textures, the third pass already brings a fourth. The board is used in
    // each pass, so an older numbered picture has to go and not the board, whose file is gone
    // after the first pass.
    for (int i = 0; i < 10; ++i) {
        addArt(std::to_string(i), plain(32, green));
        EXPECT_TRUE(cache.get({.picture = "board", .resolution = 32}));
        EXPECT_TRUE(cache.get({.picture = std::to_string(i), .resolution = 32}));
        cache.trim();
        EXPECT_LE(cache.bytes(), 3 * bytesEach);
        std::filesystem::remove(inEveryFrame); // So that loading it again would throw.
    }
}

TEST(Letterbox, KeepsTheViewBetweenThreeByFourAndNineByTwentyOne) {
    EXPECT_EQ(Letterbox::within({540, 960}), (Letterbox{{0, 0}, {540, 960}}));
    // Too wide: 1080 * 3 / 4 gives a width of 810, and (1920 - 810) / 2 leaves 555 on each side.
    EXPECT_EQ(Letterbox::within({1920, 1080}), (Letterbox{{555, 0}, {810, 1080}}));
    // Too tall: 360 * 21 / 9 gives a height of 840, with 80 above and below.
    EXPECT_EQ(Letterbox::within({360, 1000}), (Letterbox{{0, 80}, {360, 840}}));
}

} // namespace
} // namespace host
