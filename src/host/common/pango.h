// What texts, icons and emoji share of Pango and Cairo.
#pragma once

#include "host/common/bitmap.h"
#include "host/common/released_by.h"
#include "platform/geometry.h"

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace host {

using LayoutPtr = std::unique_ptr<PangoLayout, ReleasedBy<g_object_unref>>;
using CairoPtr = std::unique_ptr<cairo_t, ReleasedBy<cairo_destroy>>;

/// Everything is laid out at this one em size, unhinted, and scaled when drawn. So measures hold at every
/// resolution, and fontconfig, which takes milliseconds for each new size, is asked only once a face.
inline constexpr float layoutEm = 64;

inline constexpr std::string_view emojiFamily = "Noto Color Emoji";

/// `families` is a list with commas. Bytes that are not UTF-8 are replaced.
LayoutPtr makeLayout(std::string_view text, const std::string& families, bool bold = false, bool italic = false);

platform::Rect toRect(const PangoRectangle& rectangle);

/// Draws on `bitmap`, which shows exactly `area`.
CairoPtr canvasOn(Bitmap& bitmap, const platform::Rect& area);

/// Calls `visit(run, origin)` for each stretch of glyphs of one font and style; `origin` starts its baseline.
template <class Visit>
void forEachRun(PangoLayout* layout, Visit&& visit) {
    const std::unique_ptr<PangoLayoutIter, ReleasedBy<pango_layout_iter_free>> cursor(pango_layout_get_iter(layout));
    do {
        if (PangoLayoutRun* run = pango_layout_iter_get_run_readonly(cursor.get())) {
            PangoRectangle box;
            pango_layout_iter_get_run_extents(cursor.get(), nullptr, &box);
            visit(*run, platform::Vec2(box.x, pango_layout_iter_get_baseline(cursor.get())) / float(PANGO_SCALE));
        }
    } while (pango_layout_iter_next_run(cursor.get()));
}

bool isSetIn(const PangoLayoutRun& run, std::string_view family);

} // namespace host
