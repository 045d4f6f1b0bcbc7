/*
 * Sets up Pango layouts and Cairo canvases so that text measures the same whatever the resolution
 * or the locale. makeLayout() puts each layout on one shared context at the fixed size layoutEm,
 * toRect() turns Pango's integer units into floats, and canvasOn() maps an area onto the pixels of
 * a bitmap. The two functions ahead of the namespace are hooks that the leak sanitizer looks up by
 * name.
 */
#include "host/common/pango.h"

/// Read by the leak sanitizer, if it is built in. Fontconfig keeps its patterns behind offsets in place of
/// pointers, so they look lost.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace host {
namespace {

using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, ReleasedBy<pango_font_description_free>>;

PangoContext* makeContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const std::unique_ptr<cairo_font_options_t, ReleasedBy<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    // Hinting and rounding would fit glyphs and advances to whole pixels at the layout size, and
    // the error would show once the drawing is scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    // Not the user's locale: a text measures the same on every machine.
    pango_context_set_language(context, pango_language_from_string("en"));
    return context;
}

} // namespace

LayoutPtr makeLayout(std::string_view text, const std::string& families, bool bold, bool italic) {
    // Made at the first call and kept until the program ends. Each layout holds a reference of its
    // own, so releasing a layout leaves the context alive.
    static PangoContext* const context = makeContext();

    const FontDescriptionPtr font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_absolute_size(font.get(), layoutEm * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    LayoutPtr layout(pango_layout_new(context));
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_auto_dir(layout.get(), false);
    if (!text.empty()) {
        // The view need not end in a zero, so its length is passed. The repaired copy does end in
        // one, hence the -1 below.
        const std::unique_ptr<char, ReleasedBy<g_free>> valid(g_utf8_make_valid(text.data(), gssize(text.size())));
        pango_layout_set_text(layout.get(), valid.get(), -1);
    }
    return layout;
}

platform::Rect toRect(const PangoRectangle& rectangle) {
    const platform::Vec2 corner(rectangle.x, rectangle.y);
    const platform::Vec2 size(rectangle.width, rectangle.height);
    return {corner / float(PANGO_SCALE), (corner + size) / float(PANGO_SCALE)};
}

// The surface borrows the pixels of `bitmap`, which must outlive the canvas. The canvas keeps its
// own reference to the surface, so the local one may go at the end.
CairoPtr canvasOn(Bitmap& bitmap, const platform::Rect& area) {
    const std::unique_ptr<cairo_surface_t, ReleasedBy<cairo_surface_destroy>> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.size.x, bitmap.size.y, bitmap.bytesPerRow()));
    CairoPtr canvas(cairo_create(surface.get()));
    // Cairo applies the later call to a point first: shift, then scale. With 200 pixels for an
    // area from x 10 to 110, x 60 lands on pixel 100.
    cairo_scale(canvas.get(), bitmap.size.x / area.width(), bitmap.size.y / area.height());
    cairo_translate(canvas.get(), -area.min.x, -area.min.y);
    return canvas;
}

bool isSetIn(const PangoLayoutRun& run, std::string_view family) {
    if (!run.item->analysis.font)
        return false;
    // This describes the font that Pango chose for the run, not the list that was asked for, so a
    // fallback shows up here.
    const FontDescriptionPtr font(pango_font_describe(run.item->analysis.font));
    const char* name = pango_font_description_get_family(font.get());
    return name && family == name;
}

} // namespace host
