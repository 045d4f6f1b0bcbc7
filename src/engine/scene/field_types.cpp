/*
 * Turns the text of attributes into typed values, one `parseValue` for each type, and throws
 * std::invalid_argument with the text and what was expected when it does not fit. Numbers go
 * through `parseNumber`, vectors and insets through `numbers`, and a gradient parses each of its
 * colours like a single one. Named colours, pictures and sounds are looked up in the running
 * engine, which must be up by then.
 */
#include "engine/scene/field_types.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/runtime.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/words.h"
#include "platform/audio.h"
#include "platform/pictures.h"

namespace engine {
namespace {

[[noreturn]] void reject(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number, class... Base>
Number parseNumber(std::string_view text, std::string_view expected, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The whole text has to be used up, so "12px" is refused instead of giving 12. A number out of
    // range is refused too.
    if (error != std::errc() || end != text.data() + text.size())
        reject(text, expected);
    return number;
}

template <class Vector>
Vector parseVector(std::string_view text) {
    const std::vector<float> values = numbers(text);
    if (values.size() != 1 && values.size() != std::size_t(Vector::length()))
        reject(text, fmt::format("{} numbers, or one for all", Vector::length()));
    // One number fills every component, so "2" gives a `Vec3` of 2, 2, 2. Otherwise the loop
    // overwrites all but the first.
    Vector vector(values[0]);
    for (std::size_t i = 1; i < values.size(); ++i)
        vector[int(i)] = values[i];
    return vector;
}

Color parseHexColor(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8)
        reject(digits, "a colour of 6 or 8 digits");
    auto bytes = parseNumber<std::uint32_t>(digits, "a colour", 16);
    // Six digits mean fully opaque: ff8000 becomes ff8000ff, with 255 as the last byte.
    if (digits.size() == 6)
        bytes = bytes << 8 | 0xff;
    return Color::fromBytes(int(bytes >> 24), int(bytes >> 16 & 0xff), int(bytes >> 8 & 0xff), int(bytes & 0xff));
}

} // namespace

void parseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false" && text != "1" && text != "0")
        reject(text, "true or false");
    value = text == "true" || text == "1";
}

void parseValue(std::string_view text, std::int64_t& value) {
    value = parseNumber<std::int64_t>(text, "a whole number");
}

void parseValue(std::string_view text, float& value) {
    value = parseNumber<float>(text, "a number");
}

void parseValue(std::string_view text, double& value) {
    value = parseNumber<double>(text, "a number");
}

void parseValue(std::string_view text, std::string& value) {
    value = text;
}

void parseValue(std::string_view text, Vec2& value) {
    value = parseVector<Vec2>(text);
}

void parseValue(std::string_view text, Vec3& value) {
    value = parseVector<Vec3>(text);
}

void parseValue(std::string_view text, Insets& value) {
    const std::vector<float> sides = numbers(text);
    // With one number, front and back are the same. "4 8" gives 4, 8, 4, 8.
    if (sides.size() == 1 || sides.size() == 2)
        value = {sides.front(), sides.back(), sides.front(), sides.back()};
    else if (sides.size() == 4)
        value = {sides[0], sides[1], sides[2], sides[3]};
    else
        reject(text, "1, 2 or 4 numbers");
}

void parseValue(std::string_view text, Color& value) {
    const std::size_t slash = text.find('/');
    const std::string_view name = text.substr(0, slash);
    if (name.starts_with('#'))
        value = parseHexColor(name.substr(1));
    else if (const Color* named = runtime().scenes.library().findColor(name))
        value = *named;
    else
        reject(name, "a colour of the theme");
    // Scales the alpha that the colour already has, so "/0.5" halves it.
    if (slash != std::string_view::npos)
        value.a *= parseArgument<float>(text.substr(slash + 1));
}

void parseValue(std::string_view text, Gradient& value) {
    // Drops the colours the member had before, so "none" leaves an empty list.
    value.colors.clear();
    if (text != "none")
        for (const std::string_view color : words(text))
            value.colors.push_back(parseArgument<Color>(color));
}

void parseValue(std::string_view text, Picture& value) {
    // Asked before the member is touched, so a refused name leaves the old picture in place.
    if (!platform::pictures().exists(std::string(text)))
        reject(text, "a picture");
    value.name = text;
}

void parseValue(std::string_view text, Sound& value) {
    if (!platform::audio().exists(std::string(text)))
        reject(text, "a sound");
    value.name = text;
}

} // namespace engine
