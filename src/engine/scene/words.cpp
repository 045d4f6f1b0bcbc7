/*
 * Splits attribute text into trimmed views without copying it, and parses lists of floats from
 * them.
 */
#include "engine/scene/words.h"

#include "engine/scene/field_types.h"

namespace engine {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // Blank text has no first character to cut from, so it gets an empty view.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::vector<std::string_view> words(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0; begin < text.size();) {
        // Without a further separator the piece runs to the end of the text, and `end + 1` then
        // ends the loop. "a,,b" split at commas gives "a" and "b".
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (const std::string_view piece = trimmed(text.substr(begin, end - begin)); !piece.empty())
            pieces.push_back(piece);
        begin = end + 1;
    }
    return pieces;
}

std::vector<float> numbers(std::string_view text) {
    std::vector<float> values;
    for (const std::string_view word : words(text))
        values.push_back(parseArgument<float>(word));
    return values;
}

} // namespace engine
