/*
 * Counts, cuts, cleans and parses UTF-8 text, and copes with malformed bytes on the way. The
 * functions that count or cut walk the text with skipCharacter, which relies on sequenceLength: a
 * well-formed sequence is one step, and a byte outside any sequence is a step of its own.
 * characterBoundaries uses the same walk to group code points into what a reader sees as one
 * character, and firstWholeCharacters cuts at those places. Nothing is kept between calls.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

/// The length of the well-formed sequence that starts a text, or 0.
std::size_t sequenceLength(std::string_view text) {
    // The text must not be empty, as its first byte is read at once; the loops that lead here test
    // for that.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return 1;
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start an overlong one,
    // and from 0xF5 on the code would pass 0x10FFFF, so all of these give 0.
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;

    // Keeps the payload bits of the lead byte. For E2 82 AC the length is 3 and the mask 0xFF >> 4
    // = 0x0F, which leaves 2; the next two bytes add six bits each and give 0x20AC.
    char32_t code = lead & (0xFF >> (length + 1));
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte & 0x3F);
    }
    // Each length has a smallest code that needs it: E0 80 80 decodes to 0, below 0x800, and is
    // refused.
    const bool overlong = code < (length == 4 ? 0x10000u : length == 3 ? 0x800u : 0x80u);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

void skipCharacter(std::string_view& text) {
    // At least one byte goes even where no sequence is well-formed; otherwise the loops over
    // damaged text would never end.
    text.remove_prefix(std::max<std::size_t>(sequenceLength(text), 1));
}

/// The code point that starts a well-formed text; a stray byte stands for itself.
char32_t firstCodePoint(std::string_view text) {
    const std::size_t length = sequenceLength(text);
    const auto lead = static_cast<unsigned char>(text.front());
    if (length <= 1)
        return lead;
    char32_t code = lead & (0xFF >> (length + 1));
    for (const unsigned char byte : text.substr(1, length - 1))
        code = code << 6 | (byte & 0x3F);
    return code;
}

constexpr char32_t zeroWidthJoiner = 0x200D;

bool isIndic(char32_t code) {
    // Nine blocks of 128 code points, from 0x0900 to 0x0D7F.
    return code >= 0x0900 && code < 0x0D80;
}

/// The Indic blocks share one plan, 128 code points each: signs sit at the same places in every script. A letter or
/// two of some scripts counts as a sign, which only keeps it with the letter before it.
bool isIndicSign(char32_t code) {
    const char32_t place = code & 0x7F;
    return isIndic(code) && (place <= 0x03 || (place >= 0x3A && place <= 0x4F) || (place >= 0x51 && place <= 0x57) ||
                             place == 0x62 || place == 0x63);
}

bool isVirama(char32_t code) {
    // A virama binds the consonant before it to the next one. Malayalam has two more, outside the
    // shared place 0x4D.
    return isIndic(code) && ((code & 0x7F) == 0x4D || code == 0x0D3B || code == 0x0D3C);
}

bool isRegionalIndicator(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

/// What belongs to the character before it.
bool extends(char32_t code) {
    // Besides the Indic signs these are combining marks, the zero-width joiner and non-joiner,
    // variation selectors, skin tones and tag characters.
    const auto within = [code](char32_t first, char32_t last) { return code >= first && code <= last; };
    return isIndicSign(code) || within(0x0300, 0x036F) || within(0x1AB0, 0x1AFF) || within(0x1DC0, 0x1DFF) ||
           within(0x200C, 0x200D) || within(0x20D0, 0x20FF) || within(0xFE00, 0xFE0F) || within(0xFE20, 0xFE2F) ||
           within(0x1F3FB, 0x1F3FF) || within(0xE0020, 0xE007F) || within(0xE0100, 0xE01EF);
}

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        if (c >= fromA && c <= fromA + ('z' - 'a'))
            c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    const std::string digits = trim(text);
    // std::from_chars takes a minus but no plus, so one plus is stepped over. In "+-5" it is left
    // in place, which makes the parse fail instead of giving -5.
    const bool plusSign = digits.starts_with('+') && !digits.starts_with("+-");
    const char* end = digits.data() + digits.size();
    Number value{};
    const auto [stop, error] = std::from_chars(digits.data() + plusSign, end, value);
    // The number must reach the end: "12a" stops early and gives nothing, as do an empty text and
    // a value out of range for the type.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); skipCharacter(text))
        ++count;
    return count;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        skipCharacter(rest);
    return std::string(text.substr(0, text.size() - rest.size()));
}

std::string withoutLastCharacter(std::string_view text) {
    // Takes off one code point, not a whole visible character: of a letter and a combining accent
    // only the accent goes.
    return text.empty() ? std::string() : firstCharacters(text, characterCount(text) - 1);
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::vector<std::size_t> characterBoundaries(std::string_view text) {
    std::vector<std::size_t> boundaries{0};
    char32_t previous = 0;
    int flagLetters = 0;
    for (std::string_view rest = text; !rest.empty(); skipCharacter(rest)) {
        const char32_t code = firstCodePoint(rest);
        // A letter after a virama stays with the consonant before it: 0915 094D 0937, three bytes
        // each, gives only the boundaries 0 and 9.
        const bool joined = previous == zeroWidthJoiner || (isVirama(previous) && isIndic(code));
        // A flag is a pair of regional indicators, so in a run of four the second and the fourth
        // join the one before, which gives 0, 8 and 16.
        const bool secondFlagLetter = isRegionalIndicator(code) && flagLetters % 2 == 1;
        const std::size_t at = text.size() - rest.size();
        if (at > 0 && !extends(code) && !joined && !secondFlagLetter)
            boundaries.push_back(at);
        flagLetters = isRegionalIndicator(code) ? flagLetters + 1 : 0;
        previous = code;
    }
    if (!text.empty())
        boundaries.push_back(text.size());
    return boundaries;
}

std::string firstWholeCharacters(std::string_view text, std::size_t count) {
    // The cut by code points may fall inside a visible character, so it moves back to the last
    // boundary that is not after it. A three-byte letter with a three-byte vowel sign has the
    // boundaries 0 and 6: for a count of 1 the cut at 3 moves to 0 and the result is empty. The
    // leading 0 keeps std::prev within the vector.
    const std::size_t end = firstCharacters(text, count).size();
    const std::vector<std::size_t> boundaries = characterBoundaries(text);
    return std::string(text.substr(0, *std::prev(std::ranges::upper_bound(boundaries, end))));
}

namespace {

bool isInvisible(char32_t code) {
    constexpr std::pair<char32_t, char32_t> hidden[] = {
        {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD}, {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x180E, 0x180E}, {0x200B, 0x200B}, {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F},
        {0x3164, 0x3164}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE007F},
    };
    return std::ranges::any_of(hidden,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

} // namespace

std::string withoutInvisibles(std::string_view text) {
    std::string visible;
    visible.reserve(text.size());
    for (std::string_view rest = text; !rest.empty(); skipCharacter(rest)) {
        const std::size_t length = sequenceLength(rest);
        if (length > 0 && !isInvisible(firstCodePoint(rest)))
            visible.append(rest.substr(0, length));
    }
    return visible;
}

std::string visibleName(std::string_view text) {
    // Trimming comes second, since taking out an invisible character can leave a space at either
    // end.
    return trim(withoutInvisibles(text));
}

std::string trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, hence the test. What was put in is not
    // searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseLong(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    const std::optional<double> value = parseNumber<double>(text);
    // std::from_chars reads "inf" and "nan" as numbers, so they are sorted out here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace platform
