/*
 * Translates between an enumeration's values and names by walking the text of its declaration on
 * each call, with no table kept. Both directions share `walk`, which counts values as C++ does.
 */
#include "engine/scene/scene_enum.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/words.h"

namespace engine {
namespace {

std::int64_t parseWhole(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a" would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is no number", text));
    return number;
}

/// Walks the declaration's names with their values; `visit` answers true to stop.
template <class Visit>
bool walk(std::string_view declaration, Visit visit) {
    // The value to give the next name that has none written: "A, B = 5, C" visits A with 0, B with
    // 5 and C with 6.
    std::int64_t value = 0;
    for (const std::string_view item : words(declaration, ',')) {
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos)
            value = parseWhole(trimmed(item.substr(equals + 1)));
        if (visit(trimmed(item.substr(0, equals)), value++))
            return true;
    }
    return false;
}

} // namespace

std::int64_t SceneEnum::valueOf(std::string_view text) const {
    std::int64_t found = 0;
    // No C++ name starts with a digit or a minus, so the first character decides. A number must
    // still be a declared value: with A = 0 and B = 5, "5" is found and "3" throws.
    const bool isNumber = !text.empty() && (text.front() == '-' || (text.front() >= '0' && text.front() <= '9'));
    const std::int64_t number = isNumber ? parseWhole(text) : 0;
    if (walk(declaration, [&](std::string_view each, std::int64_t value) {
            found = value;
            return isNumber ? value == number : each == text;
        }))
        return found;
    throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, name));
}

std::string SceneEnum::nameOf(std::int64_t value) const {
    std::string found = std::to_string(value);
    // Stops at the first match, so of two names with the same value the one declared first is
    // given.
    walk(declaration, [&](std::string_view each, std::int64_t eachValue) {
        if (eachValue == value)
            found = each;
        return eachValue == value;
    });
    return found;
}

} // namespace engine
