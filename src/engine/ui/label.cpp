/*
 * Turns a string and its style into one shaped block of text, caches it and draws it as a textured
 * quad. The setters store a value and drop the cached shape; whoever next needs it, be it drawing,
 * the text rectangle or the overflow checks, has it shaped for the node's present size, smaller or
 * cut if need be. Measuring for the layout goes another way: it shapes at the full font size and
 * keeps its results by width.
 */
#include "engine/ui/label.h"

#include "engine/drawing/painter.h"
#include "engine/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/markup.h"
#include "platform/text.h"

#include <string_view>

namespace engine {
namespace {

constexpr float smallestShareOfSize = 0.45f;
/// The smallest size whose lines the layout check reads as legible. Rather than shrink below it, best fit cuts the
/// text.
constexpr float readableSize = 13;
constexpr std::string_view ellipsis = "…";
// A line's box is this much taller than its ink, and that much may stick out of the rectangle.
constexpr float emptyShareOfLine = 0.25f;
constexpr Color shadowColor{0, 0, 0, 0.4f};
constexpr int columnsForEffects = 24;

// Two lines that are 60 high together have 7.5 of slack, so they still fit a box 52 high, given
// the half unit of tolerance. The maximum keeps a text without lines from dividing by zero.
bool fits(const platform::ShapedText& text, Vec2 box) {
    const float slack = text.size.y / float(std::max(text.lines, 1)) * emptyShareOfLine;
    return text.size.x <= box.x + 0.5f && text.size.y - slack <= box.y + 0.5f;
}

} // namespace

SCENE_COMPONENT(Label);

void Label::describe(Fields& fields) {
    Widget::describe(fields);
    SCENE_FIELDS(text_, font_, fontSize_, minFontSize_, bold_, italic_, bestFit_, wrap_, markup_, outline_,
                 outlineColor_, shadow_);
    fields.choice("align", align, "left center right");
    fields.choice("verticalAlign", verticalAlign, "top middle bottom");
}

template <class T>
void Label::change(T& member, T value) {
    // Setting the same value again keeps the shape and leaves the layout alone.
    if (member == value)
        return;
    member = std::move(value);
    shaped_ = nullptr;
    requestFrame();
    // Only a label that was measured can have moved anything else.
    if (!std::exchange(measures_, {}).empty())
        invalidateLayout();
}

void Label::setText(std::string text) {
    change(text_, std::move(text));
}

void Label::setPlainText(std::string text) {
    setMarkup(false);
    setText(std::move(text));
}

void Label::setMarkup(bool markup) {
    change(markup_, markup);
}

void Label::setFont(std::string family) {
    change(font_, std::move(family));
}

void Label::setFontSize(float size) {
    change(fontSize_, size);
}

void Label::setBold(bool bold) {
    change(bold_, bold);
}

std::string Label::plainText() const {
    return request(fontSize_, 0).text;
}

// The colour goes in opaque and its alpha is applied when drawing, so fading needs no new shape.
// Sizes in the markup scale with the label: at font size 28 tried at 14, a tag that asks for 30
// gets 15.
platform::TextRequest Label::request(float size, float wrapWidth) const {
    platform::TextRequest request{.font = font_,
                                  .size = size,
                                  .bold = bold_,
                                  .italic = italic_,
                                  .align = align,
                                  .wrapWidth = wrap_ ? wrapWidth : 0,
                                  .color = color.withAlpha(1),
                                  .outline = outline_,
                                  .outlineColor = outlineColor_};
    if (markup_)
        parseMarkup(text_, size / fontSize_, request);
    else
        request.text = text_;
    return request;
}

float Label::smallestFontSize() const {
    const float authored = minFontSize_ > 0 ? minFontSize_ : fontSize_ * smallestShareOfSize;
    return std::min(fontSize_, std::max(authored, readableSize));
}

Label::Fitted Label::shapeToFit(Vec2 box) const {
    // A wrap width of 0 means no wrapping, so a box without width asks for 1 instead.
    const auto shapeAt = [&](float size) { return platform::textShaper().shape(request(size, std::max(box.x, 1.f))); };
    auto shaped = shapeAt(fontSize_);
    // Lines are evened out only here, because that shapes at the full font size.
    if (text_.empty() || fits(*shaped, box))
        return {align == platform::TextAlign::Center ? evenedOut(std::move(shaped)) : shaped};
    if (!bestFit_)
        return {shaped};

    const int smallest = int(std::ceil(smallestFontSize()));
    // If the smallest size does not fit, no larger one is tried. If it does, the search below
    // starts from a shape that fits.
    shaped = shapeAt(float(smallest));
    if (!fits(*shaped, box))
        return cutToFit(box, float(smallest));
    // Halves the range of whole sizes, where `fitting` is known to fit, `shaped` is its shape and
    // `tooLarge` is taken not to. Between 13 and 28 it tries 20 first, then 24 if that fits or 16
    // if not.
    int tooLarge = int(std::ceil(fontSize_));
    for (int fitting = smallest; tooLarge - fitting > 1;) {
        const int size = (fitting + tooLarge) / 2;
        if (auto candidate = shapeAt(float(size)); fits(*candidate, box)) {
            fitting = size;
            shaped = std::move(candidate);
        } else {
            tooLarge = size;
        }
    }
    return {shaped};
}

/// The most whole characters that fit with an ellipsis after them; the ellipsis alone if none does.
Label::Fitted Label::cutToFit(Vec2 box, float size) const {
    // Cutting works on the text without its tags, so it cannot split one.
    const platform::TextRequest whole = request(size, std::max(box.x, 1.f));
    const std::vector<std::size_t> boundaries = platform::characterBoundaries(whole.text);
    const auto shapeUpTo = [&](std::size_t boundary) {
        platform::TextRequest cut = whole;
        cut.text.resize(boundaries[boundary]);
        while (!cut.text.empty() && cut.text.back() == ' ')
            cut.text.pop_back();
        // Spans must not reach past the cut text. They are clipped before the ellipsis is added,
        // so it takes the label's own style.
        std::erase_if(cut.spans, [&](const platform::TextSpan& span) { return span.begin >= cut.text.size(); });
        for (platform::TextSpan& span : cut.spans)
            span.end = std::min(span.end, cut.text.size());
        cut.text += ellipsis;
        return std::pair(platform::textShaper().shape(cut), std::move(cut.text));
    };
    // Nothing but the ellipsis counts as fitting without a test, so there is a result even in a
    // box too small for it.
    std::size_t fitting = 0;
    std::size_t tooMany = boundaries.size() - 1;
    auto [shaped, shown] = shapeUpTo(0);
    while (tooMany - fitting > 1) {
        const std::size_t middle = (fitting + tooMany) / 2;
        if (auto [candidate, text] = shapeUpTo(middle); fits(*candidate, box)) {
            fitting = middle;
            shaped = std::move(candidate);
            shown = std::move(text);
        } else {
            tooMany = middle;
        }
    }
    return {shaped, shown};
}

/// Wraps a short text as narrowly as its number of lines allows, so that its last line is no lone word.
std::shared_ptr<const platform::ShapedText> Label::evenedOut(std::shared_ptr<const platform::ShapedText> text) const {
    constexpr int mostLines = 3;
    constexpr int halvings = 3;
    if (text->lines < 2 || text->lines > mostLines)
        return text;
    // Half the width is taken as too narrow without trying. A text 200 wide is tried at 150; if it
    // keeps its number of lines, its new width becomes the upper bound, otherwise 150 becomes the
    // lower one.
    float tooNarrow = text->size.x / 2;
    for (int step = 0; step < halvings; ++step) {
        const float width = (tooNarrow + text->size.x) / 2;
        auto candidate = platform::textShaper().shape(request(fontSize_, width));
        if (candidate->lines == text->lines && candidate->size.x <= width)
            text = std::move(candidate);
        else
            tooNarrow = width;
    }
    return text;
}

const platform::ShapedText& Label::shaped() {
    const Vec2 box = node().size();
    // The box and the colour can change without passing through `change`, so they are compared
    // here. Alpha is left out of the comparison.
    if (!shaped_ || box != shapedBox_ || color.withAlpha(1) != shapedColor_) {
        Fitted fitted = shapeToFit(box);
        shaped_ = std::move(fitted.text);
        cut_ = std::move(fitted.cut);
        shapedBox_ = box;
        shapedColor_ = color.withAlpha(1);
    }
    return *shaped_;
}

Rect Label::textRect() {
    const Rect box = node().rect();
    const Vec2 size = shaped().size;
    // The share of the spare room that lies left of and below the block, as y runs up: 1 for top,
    // 0 for bottom. A block 40 high in the middle of a box of 100 starts 30 above its bottom.
    const Vec2 share(float(align) / 2, 1 - float(verticalAlign) / 2);
    const Vec2 corner = box.min + (box.size() - size) * share;
    return {corner, corner + size};
}

std::vector<Rect> Label::lineInks() {
    const Rect block = textRect();
    std::vector<Rect> inks;
    // Measured from the block's top left, y down.
    for (const Rect& ink : shaped().lineInks)
        inks.push_back(
            {{block.min.x + ink.min.x, block.max.y - ink.max.y}, {block.min.x + ink.max.x, block.max.y - ink.min.y}});
    return inks;
}

// Judges the shape as shown, so a text that was cut overflows only if the ellipsis alone does.
bool Label::overflows() {
    return !text_.empty() && !fits(shaped(), node().size());
}

bool Label::isCut() {
    // Called for its effect: it brings `cut_` up to date.
    shaped();
    return cut_.has_value();
}

std::string Label::shownText() {
    return isCut() ? *cut_ : plainText();
}

std::optional<Vec2> Label::contentSize(float width) {
    for (const Measure& measure : measures_)
        if (measure.width == width)
            return measure.size;
    if (measures_.size() > 4)
        measures_.clear();
    const Vec2 size = text_.empty() ? Vec2(0) : platform::textShaper().shape(request(fontSize_, width))->size;
    // Rounded up with one unit to spare in width, so that a box of just this size does not wrap
    // the text again: 99.3 by 20.4 becomes 101 by 21.
    return measures_.emplace_back(Measure{width, text_.empty() ? size : glm::ceil(size) + Vec2(1, 0)}).size;
}

void Label::draw(Painter& painter) {
    if (text_.empty())
        return;
    // This also shapes the text if needed, so `shaped_` may be read directly from here on.
    const Rect block = textRect();
    const Rect ink = shaped_->ink;
    const Vec2 topLeft = painter.snapped({block.min.x + ink.min.x, block.max.y - ink.min.y});
    const Rect quad{{topLeft.x, topLeft.y - ink.height()}, {topLeft.x + ink.width(), topLeft.y}};
    const Rect wholeTexture{Vec2(0), Vec2(1)};
    const int columns = meshEffect ? columnsForEffects : 1;

    // The texture has the label's colour already, so that emoji and markup keep theirs.
    painter.setColor(Color::white.withAlpha(color.a));
    Mesh& mesh = painter.newMesh();
    // The shadow goes into the mesh first, so that the text covers it. Both use the same texture
    // and are submitted together.
    if (shadow_ != 0)
        mesh.addGrid({quad.min - Vec2(0, shadow_), quad.max - Vec2(0, shadow_)}, wholeTexture, shadowColor, columns);
    mesh.addGrid(quad, wholeTexture, Color::white, columns);
    painter.submit(painter.texture(shaped_));
}

} // namespace engine
