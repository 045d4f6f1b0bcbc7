/*
 * Strips the tags from a text in one pass and records each as a span of style over the plain text
 * that remains. Open tags wait on a stack for their closing tag, and whatever is not understood
 * stays in the text as written.
 */
#include "engine/ui/markup.h"

#include "engine/scene/field_types.h"

namespace engine {
namespace {

constexpr float largestSize = 300;

struct OpenTag {
    std::string_view name;
    // An index, because the spans may move in memory as more are added.
    std::size_t span;
};

std::optional<platform::TextSpan> spanFor(std::string_view name, std::string_view value, float sizeScale) {
    if (value.size() >= 2 && value.front() == '"')
        value = value.substr(1, value.size() - 2);
    platform::TextSpan span{.bold = name == "b", .italic = name == "i"};
    try {
        if (name == "color")
            span.color = parseArgument<Color>(value);
        else if (name == "size")
            span.size = std::clamp(float(parseArgument<int>(value)) * sizeScale, 1.f, largestSize);
        else if (!span.bold && !span.italic)
            return std::nullopt;
    } catch (const std::invalid_argument&) {
        // A value that cannot be read makes the whole tag plain text.
        return std::nullopt;
    }
    return span;
}

} // namespace

void parseMarkup(std::string_view marked, float sizeScale, platform::TextRequest& request) {
    std::vector<OpenTag> open;
    const auto takeTag = [&](std::string_view tag) {
        // Only the innermost open tag can be closed; a closing tag out of order stays visible.
        if (!open.empty() && tag.starts_with('/') && tag.substr(1) == open.back().name) {
            request.spans[open.back().span].end = request.text.size();
            open.pop_back();
            return true;
        }
        // Without an equals sign the name is the whole tag and the value is empty.
        const std::size_t equals = std::min(tag.find('='), tag.size());
        auto span = spanFor(tag.substr(0, equals), tag.substr(std::min(equals + 1, tag.size())), sizeScale);
        if (!span)
            return false;
        span->begin = request.text.size();
        open.push_back({tag.substr(0, equals), request.spans.size()});
        request.spans.push_back(*span);
        return true;
    };

    for (std::size_t i = 0; i < marked.size(); ++i) {
        // If no tag is taken, only this one character is copied, so a tag that starts right after
        // it is still found.
        const std::size_t close = marked[i] == '<' ? marked.find('>', i) : std::string_view::npos;
        if (close != std::string_view::npos && takeTag(marked.substr(i + 1, close - i - 1)))
            i = close;
        else
            request.text += marked[i];
    }
    // Tags left open reach to the end of the text.
    for (const OpenTag& tag : open)
        request.spans[tag.span].end = request.text.size();
}

} // namespace engine
