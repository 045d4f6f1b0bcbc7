#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/widget.h"
#include "platform/text_shaper.h"

namespace engine {

/// Text in a rectangle. With best fit, which is the default, it shrinks until it fits, but never below a readable size:
/// what still does not fit is cut after a whole character and ends in an ellipsis.
class Label : public Widget {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// For what a player wrote: switches the markup off, then sets the text.
    void setPlainText(std::string text);
    /// Whether <color=#rrggbb>, <size=30>, <b> and <i> are obeyed.
    void setMarkup(bool markup);

    /// The font family to try first; empty for the default.
    const std::string& font() const { return font_; }
    void setFont(std::string family);
    /// With best fit, the largest size.
    float fontSize() const { return fontSize_; }
    /// With best fit, the smallest size: the authored one, but no smaller than is readable, nor larger than the
    /// font size.
    float smallestFontSize() const;
    void setFontSize(float size);
    bool isBold() const { return bold_; }
    void setBold(bool bold);
    /// Makes it bold for a while: `false` gives it back its own weight.
    void forceBold(bool force) {
        const bool ownBold = bold_ && !forcedBold_;
        setBold(force || ownBold);
        forcedBold_ = force && !ownBold;
    }
    bool hasBestFit() const { return bestFit_; }

    platform::TextAlign align = platform::TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;

    /// The text as a player reads it.
    std::string plainText() const;
    /// What of it shows: all, or its start and an ellipsis.
    std::string shownText();
    /// Shaped for the node's present size.
    const platform::ShapedText& shaped();
    /// Where the block of lines lies in the node's own space.
    Rect textRect();
    /// Where the ink of each of its lines lies in the node's own space: what a player sees as text.
    std::vector<Rect> lineInks();
    bool overflows();
    /// Whether only the start of the text shows, with an ellipsis.
    bool isCut();
    bool obeysMarkup() const { return markup_; }

    void draw(Painter& painter) override;
    std::optional<Vec2> contentSize(float width) override;
    void describe(Fields& fields) override;

private:
    struct Fitted {
        std::shared_ptr<const platform::ShapedText> text;
        std::optional<std::string> cut; ///< The start that shows, with its ellipsis.
    };

    platform::TextRequest request(float size, float wrapWidth) const;
    Fitted shapeToFit(Vec2 box) const;
    Fitted cutToFit(Vec2 box, float size) const;
    std::shared_ptr<const platform::ShapedText> evenedOut(std::shared_ptr<const platform::ShapedText> text) const;
    template <class T>
    void change(T& member, T value);

    std::string text_;
    std::string font_;
    float fontSize_ = 28;
    float minFontSize_ = 0; ///< 0 is a share of `fontSize_`.
    bool bold_ = false;
    bool forcedBold_ = false;
    bool italic_ = false;
    bool bestFit_ = true;
    bool wrap_ = true;
    bool markup_ = true;
    float outline_ = 0;
    Color outlineColor_ = Color::black;
    float shadow_ = 0; ///< How far below the text its shadow lies.

    std::shared_ptr<const platform::ShapedText> shaped_;
    std::optional<std::string> cut_;
    Vec2 shapedBox_{0};
    Color shapedColor_;
    struct Measure {
        float width;
        Vec2 size;
    };
    std::vector<Measure> measures_;
};

} // namespace engine
