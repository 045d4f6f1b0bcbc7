/*
 * Lays out a symbol's name as text in a font picked by its prefix, then either inspects the glyphs
 * that come out or paints them. Both paths share layOut(), so what symbolExists() accepts is the
 * same layout that rasteriseSymbol() draws.
 */
#include "host/common/symbols.h"

#include "host/common/pango.h"

namespace host {
namespace {

constexpr std::string_view iconPrefix = "icon:";
constexpr std::string_view emojiPrefix = "emoji:";
/// This font turns an icon's name into one ligature.
constexpr std::string_view iconFamily = "Material Icons";
/// Icons bring a margin of their own; emoji reach the edges of their box.
constexpr float emojiSquareInEms = 1.28f;

std::string_view familyOf(std::string_view name) {
    return name.starts_with(iconPrefix) ? iconFamily : emojiFamily;
}

LayoutPtr layOut(std::string_view name) {
    // "icon:settings" is laid out as "settings". Without a colon, npos + 1 wraps to 0 and the
    // whole name is kept.
    return makeLayout(name.substr(name.find(':') + 1), std::string(familyOf(name)));
}

} // namespace

bool isSymbolName(std::string_view name) {
    return name.starts_with(iconPrefix) || name.starts_with(emojiPrefix);
}

bool symbolExists(std::string_view name) {
    const LayoutPtr layout = layOut(name);
    int glyphs = 0;
    bool inItsFont = true;
    forEachRun(layout.get(), [&](const PangoLayoutRun& run, platform::Vec2) {
        inItsFont = inItsFont && isSetIn(run, familyOf(name));
        for (int i = 0; i < run.glyphs->num_glyphs; ++i)
            glyphs += run.glyphs->glyphs[i].geometry.width > 0;
    });
    // A name that the icon font does not know stays a row of letters, so it gives several glyphs
    // instead of one; a substitute font fails the second test.
    return glyphs == 1 && inItsFont && pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
}

Bitmap rasteriseSymbol(std::string_view name, int sidePixels) {
    const LayoutPtr layout = layOut(name);
    PangoRectangle box;
    pango_layout_get_extents(layout.get(), nullptr, &box);
    const platform::Vec2 middle = toRect(box).center();
    const float side = name.starts_with(iconPrefix) ? layoutEm : layoutEm * emojiSquareInEms;

    Bitmap bitmap{PixelSize(sidePixels)};
    // An empty rectangle at the middle of the layout, grown by half a side each way, keeps the
    // symbol centred.
    const CairoPtr canvas = canvasOn(bitmap, platform::Rect{middle, middle}.grown(side / 2));
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    // The icon's outline is filled with the white set above, while emoji are shown as text so that
    // a colour font keeps its own colours.
    if (name.starts_with(iconPrefix)) {
        pango_cairo_layout_path(canvas.get(), layout.get());
        cairo_fill(canvas.get());
    } else {
        pango_cairo_show_layout(canvas.get(), layout.get());
    }
    return bitmap;
}

} // namespace host
