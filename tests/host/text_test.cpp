/*
 * Checks that text in nine languages is shaped, measured, wrapped and drawn properly. The shaper
 * turns a request into a shaped text with its size, ink box, lines and count of missing glyphs,
 * and the tests mostly compare such widths with each other, so they need few fixed numbers from
 * the fonts. The language test also paints its samples and saves the picture.
 */
#include "host/drawing_fixture.h"

#include <algorithm>

namespace host {
namespace {

using platform::TextRequest;

struct Language {
    const char* sample;
    /// Letters that shaping must join into something narrower than they are apart.
    std::vector<std::string> cluster;
};

// In English the pair moves together by kerning. In the others the first part ends in a virama,
// which makes the consonant after it join.
const Language languages[] = {
    {"Play with friends: 2 vs 2", {"A", "V"}},          {"दोस्तों के साथ खेलें, स्ट्राइकर (XP 25)", {"क्", "ष"}},
    {"मित्रांसोबत खेळा, स्पर्धा जिंका (XP 25)", {"त्", "र"}},  {"મિત્રો સાથે રમો, સ્ટ્રાઇકર (XP 25)", {"ક્", "ષ"}},
    {"நண்பர்களோடு போட்டி, கொடு (XP 25)", {"க்", "ஷ"}},      {"స్నేహితులతో ఆడండి, స్ట్రైకర్ (XP 25)", {"స్", "త"}},
    {"സുഹൃത്തുക്കളോടൊപ്പം കളിക്കുക (XP 25)", {"ക്", "ക"}},       {"ಸ್ನೇಹಿತರೊಂದಿಗೆ ಆಟವಾಡಿ, ಸ್ಟ್ರೈಕರ್ (XP 25)", {"ಸ್", "ತ"}},
    {"বন্ধুদের সঙ্গে খেলুন, স্ট্রাইকার (XP 25)", {"ক্", "ষ"}},
};

class Text : public DrawingTest {
protected:
    Text() : DrawingTest({720, 640}) {}

    float width(const std::string& text) { return shaper.shape({.text = text})->size.x; }

    void addText(const TextRequest& request, platform::Vec2 at) {
        // The quad covers the ink box and not the measured size, as ink such as an outline can
        // reach beyond that size.
        const auto text = shaper.shape(request);
        addQuad({at + text->ink.min, at + text->ink.max}, Color::white, {.text = text});
    }
};

bool hasClearBorder(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            // Any ink in the outermost pixels may mean that a glyph was cut off at the edge.
            const bool onEdge = x == 0 || y == 0 || x == bitmap.size.x - 1 || y == bitmap.size.y - 1;
            if (onEdge && bitmap.at(x, y) != 0)
                return false;
        }
    }
    return true;
}

// It leaves nine_languages.png in the working folder, for a reader of these scripts to judge.
TEST_F(Text, AllNineLanguagesAreShapedWithLatinInside) {
    list.background = Color::fromBytes(16, 64, 74);
    float top = 24;
    for (const auto& [sample, cluster] : languages) {
        SCOPED_TRACE(sample);
        const TextRequest request{.text = sample, .size = 30, .bold = true};
        const auto text = shaper.shape(request);
        EXPECT_EQ(text->missingGlyphs, 0);
        EXPECT_EQ(text->lines, 1);
        // The small margin keeps a mere rounding difference from passing as a join.
        EXPECT_LT(width(cluster[0] + cluster[1]), width(cluster[0]) + width(cluster[1]) - 0.01f);
        EXPECT_TRUE(hasClearBorder(PangoShaper::rasterise(*text, 0.75f)));
        addText(request, {24, top});
        top += 56;
    }
    // The span covers bytes 8 to 10, the digits 500; its end is not included.
    addText({.text = "You won 500 coins 🎉",
             .spans = {{.begin = 8, .end = 11, .color = Color::yellow, .size = 64.f, .bold = true}},
             .size = 44,
             .outline = 3},
            {24, top});

    const Bitmap picture = paint();
    EXPECT_GT(std::ranges::count(picture.pixels, 0xffffffff), 10'000);
    savePng(picture, "nine_languages.png");
}

// A font that cannot attach a vowel sign shows it on a dotted circle, as if it stood alone.
TEST_F(Text, TamilVowelSignsJoinTheirConsonant) {
    // The sign alone brings its dotted circle and the joined syllable has none, so it must be
    // clearly narrower than the two parts.
    EXPECT_LT(width("கொ"), width("க") + width("ொ") - 5);
    EXPECT_FLOAT_EQ(width("போட்டி"), shaper.shape({.text = "போட்டி", .font = "Noto Sans Tamil"})->size.x);
}

TEST_F(Text, WrapsBetweenWordsOnlyAndMeasuresTheBlock) {
    const auto oneLine = shaper.shape({.text = "Pocket the queen"});
    const auto wrapped = shaper.shape(
        {.text = "Pocket the queen", .align = platform::TextAlign::Center, .wrapWidth = oneLine->size.x - 5});
    // Five units less than the full line push the last word onto a second one.
    EXPECT_EQ(wrapped->lines, 2);
    EXPECT_NEAR(wrapped->size.x, width("Pocket the"), 0.5f);
    EXPECT_NEAR(wrapped->ink.center().x, wrapped->size.x / 2, 2);
    // The end is where the centred last line stops: with a block of 100 and a word of 60, the line
    // runs from 20 to 80, and (100 + 60) / 2 is 80.
    EXPECT_NEAR(wrapped->end.x, (wrapped->size.x + width("queen")) / 2, 0.5f);
    EXPECT_GT(wrapped->end.y, oneLine->size.y / 2);

    // A line that fits exactly must not wrap, and in the next check a word wider than the limit is
    // not broken.
    EXPECT_EQ(shaper.shape({.text = "Pocket the queen", .wrapWidth = oneLine->size.x})->lines, 1);
    EXPECT_NEAR(shaper.shape({.text = "Championship", .wrapWidth = 20})->size.x, width("Championship"), 0.01f);
    EXPECT_NEAR(shaper.shape({.text = "Pocket the queen", .size = 56})->size.x, 2 * oneLine->size.x, 0.01f);
}

TEST_F(Text, AnyBytesCanBeShapedAndDrawn) {
    // Even empty text must give a bitmap with some pixels. The length 3 keeps the zero byte inside
    // the string.
    for (const std::string& bytes :
         {std::string(), std::string("\xff\xfe"), std::string("a\0b", 3), std::string("\n"), std::string(300, 'W')})
        EXPECT_FALSE(PangoShaper::rasterise(*shaper.shape({.text = bytes, .outline = 2}), 1).isEmpty());
    // A private-use character that no font here has counts as one missing glyph.
    EXPECT_EQ(shaper.shape({.text = "\U0010FF00"})->missingGlyphs, 1);
}

} // namespace
} // namespace host
