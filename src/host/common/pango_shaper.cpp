#include "host/common/pango_shaper.h"

#include "host/common/pango.h"

#include <algorithm>

namespace host {
namespace {

using platform::Color;
using platform::Rect;
using platform::TextRequest;
using platform::Vec2;

/// Each is named, since the fonts that fontconfig would fall back on misplace Tamil vowel signs.
constexpr std::string_view fallbackFamilies =
    "Noto Sans,Noto Sans Devanagari,Noto Sans Gujarati,Noto Sans Tamil,Noto Sans Telugu,Noto Sans Malayalam,"
    "Noto Sans Kannada,Noto Sans Bengali";

/// Noto's own line height suits a page better than a button.
constexpr float lineSpacing = 0.92f;
/// The Indic scripts hang signs above and below their letters.
constexpr float indicLineSpacing = 1.04f;
/// In ems: half the difference of Noto Sans's ascent and descent.
constexpr float latinMiddleAboveBaseline = 0.388f;
/// Design units around the ink, so that filtering fades the edge of a glyph and never smears it.
constexpr float clearBorder = 2;
constexpr float smallestSize = 1;
constexpr float widestWrap = 100'000;
constexpr int longestBitmapSide = 4096;

/// In UTF-8, this byte leads the letters of every Indic script, and of few others.
bool isIndic(std::string_view text) {
    return text.find('\xe0') != text.npos;
}

PangoAlignment toPango(platform::TextAlign align) {
    switch (align) {
    case platform::TextAlign::Center: return PANGO_ALIGN_CENTER;
    case platform::TextAlign::Right: return PANGO_ALIGN_RIGHT;
    default: return PANGO_ALIGN_LEFT;
    }
}

void setSource(cairo_t* canvas, Color color) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
}

class PangoText final : public platform::ShapedText {
public:
    explicit PangoText(const TextRequest& request)
        : request_(request), unitsPerLayoutUnit_(std::max(smallestSize, request.size) / layoutEm) {
        std::string families(fallbackFamilies);
        if (!request.font.empty())
            families = request.font + ',' + families;
        layout_ = makeLayout(request.text, families, request.bold, request.italic);
        applySpans();
        applyParagraphStyle();
        measure();
    }

    Bitmap rasterise(float pixelsPerUnit) const {
        Bitmap bitmap(PixelSize(glm::clamp(glm::round(ink.size() * pixelsPerUnit), 1.f, float(longestBitmapSide))));
        const CairoPtr canvas = canvasOn(bitmap, ink);
        cairo_scale(canvas.get(), unitsPerLayoutUnit_, unitsPerLayoutUnit_);
        cairo_translate(canvas.get(), -origin_.x, -origin_.y);
        if (request_.outline > 0)
            drawOutline(canvas.get());
        forEachRun(layout_.get(), [&](PangoLayoutRun& run, Vec2 at) { drawRun(canvas.get(), run, at); });
        return bitmap;
    }

private:
    void applySpans() {
        if (request_.spans.empty())
            return;
        const std::unique_ptr<PangoAttrList, ReleasedBy<pango_attr_list_unref>> attributes(pango_attr_list_new());
        for (const platform::TextSpan& span : request_.spans) {
            const auto add = [&](PangoAttribute* attribute) {
                attribute->start_index = guint(span.begin);
                attribute->end_index = guint(span.end);
                pango_attr_list_insert(attributes.get(), attribute);
            };
            // This only makes a run end where the colour changes; colorAt() supplies the colour.
            if (span.color)
                add(pango_attr_foreground_new(0, 0, 0));
            if (span.size)
                add(pango_attr_size_new_absolute(toPangoUnits(std::max(smallestSize, *span.size))));
            if (span.bold)
                add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
            if (span.italic)
                add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        }
        pango_layout_set_attributes(layout_.get(), attributes.get());
    }

    void applyParagraphStyle() {
        pango_layout_set_alignment(layout_.get(), toPango(request_.align));
        pango_layout_set_line_spacing(layout_.get(), isIndic(request_.text) ? indicLineSpacing : lineSpacing);
        if (request_.wrapWidth > 0)
            pango_layout_set_width(layout_.get(), toPangoUnits(request_.wrapWidth));
    }

    void measure() {
        PangoRectangle inkBox, block, caret;
        pango_layout_get_extents(layout_.get(), &inkBox, &block);
        origin_ = toRect(block).min - Vec2(0, baselineCorrection());
        size = toUnits(block).size();
        ink = toUnits(inkBox).grown(request_.outline + clearBorder);
        measureLines();

        const int length = int(std::string_view(pango_layout_get_text(layout_.get())).size());
        pango_layout_get_cursor_pos(layout_.get(), length, &caret, nullptr);
        end = toUnits(caret).min;

        lines = pango_layout_get_line_count(layout_.get());
        missingGlyphs = pango_layout_get_unknown_glyphs_count(layout_.get());
    }

    void measureLines() {
        const std::unique_ptr<PangoLayoutIter, ReleasedBy<pango_layout_iter_free>> line(
            pango_layout_get_iter(layout_.get()));
        do {
            PangoRectangle lineInk;
            pango_layout_iter_get_line_extents(line.get(), &lineInk, nullptr);
            if (lineInk.width > 0 && lineInk.height > 0)
                lineInks.push_back(toUnits(lineInk).grown(request_.outline));
        } while (pango_layout_iter_next_line(line.get()));
    }

    /// The Indic fonts keep more room below the baseline than Noto Sans, so their text would ride high on a button.
    /// This is how far down the lines go to sit in their block as Latin ones do.
    float baselineCorrection() const {
        if (std::ranges::any_of(request_.spans, [](const platform::TextSpan& span) { return span.size.has_value(); }))
            return 0;
        PangoRectangle firstLine;
        pango_layout_line_get_extents(pango_layout_get_line_readonly(layout_.get(), 0), nullptr, &firstLine);
        return latinMiddleAboveBaseline * layoutEm + toRect(firstLine).center().y;
    }

    int toPangoUnits(float units) const { return int(std::min(units / unitsPerLayoutUnit_, widestWrap) * PANGO_SCALE); }

    Rect toUnits(const PangoRectangle& rectangle) const {
        const Rect inLayout = toRect(rectangle);
        return {(inLayout.min - origin_) * unitsPerLayoutUnit_, (inLayout.max - origin_) * unitsPerLayoutUnit_};
    }

    Color colorAt(std::size_t byte) const {
        Color color = request_.color;
        for (const platform::TextSpan& span : request_.spans) {
            if (span.color && byte >= span.begin && byte < span.end)
                color = *span.color;
        }
        return color;
    }

    void drawOutline(cairo_t* canvas) const {
        cairo_move_to(canvas, 0, 0);
        pango_cairo_layout_path(canvas, layout_.get());
        cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(canvas, 2 * request_.outline / unitsPerLayoutUnit_);
        setSource(canvas, request_.outlineColor);
        cairo_stroke(canvas);
    }

    /// Letters are filled as paths, because Cairo snaps glyphs to whole pixels, which spaces small text unevenly.
    /// Emoji have no paths.
    void drawRun(cairo_t* canvas, PangoLayoutRun& run, Vec2 at) const {
        setSource(canvas, colorAt(run.item->offset));
        cairo_move_to(canvas, at.x, at.y);
        if (isSetIn(run, emojiFamily)) {
            pango_cairo_show_glyph_string(canvas, run.item->analysis.font, run.glyphs);
        } else {
            pango_cairo_glyph_string_path(canvas, run.item->analysis.font, run.glyphs);
            cairo_fill(canvas);
        }
    }

    TextRequest request_;
    float unitsPerLayoutUnit_;
    LayoutPtr layout_;
    Vec2 origin_{0}; ///< The top left of the block of lines, within the layout.
};

} // namespace

std::shared_ptr<const platform::ShapedText> PangoShaper::shape(const TextRequest& request) {
    return std::make_shared<PangoText>(request);
}

Bitmap PangoShaper::rasterise(const platform::ShapedText& text, float pixelsPerUnit) {
    return dynamic_cast<const PangoText&>(text).rasterise(pixelsPerUnit);
}

} // namespace host
