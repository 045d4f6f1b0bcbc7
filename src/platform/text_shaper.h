#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/facility.h"
#include "platform/geometry.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

/// A stretch of text that departs from the request's style. Later spans win.
struct TextSpan {
    std::size_t begin = 0, end = 0; ///< Bytes of `TextRequest::text`.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextSpan&) const = default;
};

/// Plain UTF-8 and how to set it. All lengths are design units.
struct TextRequest {
    std::string text;
    std::vector<TextSpan> spans;
    std::string font; ///< The family to try first; the rest of the installed Noto Sans families follow.
    float size = 28;  ///< The em size.
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::Left; ///< Of the lines among themselves.
    float wrapWidth = 0;               ///< Lines break between words only; 0 never wraps.
    Color color;
    float outline = 0;
    Color outlineColor = Color::black;

    bool operator==(const TextRequest&) const = default;
};

/// Shaped and wrapped text. Measures start at the top left of the block of lines, y down, and do not depend on the
/// resolution that the text is later drawn at.
struct ShapedText {
    virtual ~ShapedText() = default;

    Vec2 size{0};               ///< The widest line by the height of all lines; wider than `wrapWidth` if a word is.
    Rect ink;                   ///< What the texture covers: all ink and outline, and a clear border.
    std::vector<Rect> lineInks; ///< The ink and outline of each line that has any, without the border.
    Vec2 end{0};                ///< The top of a caret after the last character.
    int lines = 0;
    int missingGlyphs = 0;
};

class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual std::shared_ptr<const ShapedText> shape(const TextRequest& request) = 0;
};

inline TextShaper& textShaper() {
    return facility<TextShaper>();
}

} // namespace platform
