/*
 * Keeps the driver's commands in a table by name and runs one line of text against it. Command
 * objects add themselves when they are constructed; runCommand then finds the entry by the line's
 * first word, wraps the rest in Arguments and calls the action. A bad argument is an exception,
 * which runCommand turns into an error answer.
 */
#include "app/driver/commands.h"

#include "platform/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace app {
namespace {

using platform::Json;

constexpr float longestWaitSeconds = 86'400;
constexpr double largestNumber = 1e6;

struct Entry {
    std::string_view usage;
    Command::Action action;
};

std::map<std::string_view, Entry>& registry() {
    // Built on first use, so a Command in another file can register no matter which file's statics
    // are initialised first.
    static std::map<std::string_view, Entry> commands;
    return commands;
}

std::string_view firstWord(std::string_view line) {
    return line.substr(0, line.find(' '));
}

bool hasTooManyWords(const Arguments& arguments, std::string_view usage) {
    // Each blank in the usage allows one word: "wait SECONDS" has one, so "wait 1 2" is refused.
    // Too few words show up later, when the action asks for one.
    return usage.find("...") == usage.npos && arguments.count() > std::size_t(std::ranges::count(usage, ' '));
}

const Command help("help", [](Driver&, const Arguments&, Json& answer) {
    for (const auto& [name, entry] : registry())
        answer.edit("commands").push(entry.usage);
});

} // namespace

Command::Command(std::string_view usage, Action action) {
    // The table keeps views of the usage, not copies, so the text must last as long as the table,
    // as a literal does. A repeated name replaces the earlier entry.
    registry()[firstWord(usage)] = {usage, action};
}

Json runCommand(Driver& driver, std::string_view line) {
    try {
        const std::string_view name = firstWord(line);
        const auto found = registry().find(name);
        if (found == registry().end())
            throw DriverError(fmt::format("unknown command '{}': try help", name));

        const auto& [usage, action] = found->second;
        const Arguments arguments(line.substr(name.size()), usage);
        if (hasTooManyWords(arguments, usage))
            arguments.reject();
        Json answer = Json::object({{"ok", true}});
        action(driver, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        if (driver.hasHalted())
            throw;
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

Arguments::Arguments(std::string_view text, std::string_view usage)
    : text_(platform::trim(text)), words_(platform::split(text_, ' ')), usage_(usage) {
    // Two blanks in a row leave an empty word, which would upset the count and the indexes.
    std::erase(words_, "");
}

void Arguments::reject() const {
    throw DriverError(fmt::format("usage: {}", usage_));
}

const std::string& Arguments::text() const {
    if (text_.empty())
        reject();
    return text_;
}

const std::string& Arguments::word(std::size_t index) const {
    if (index >= words_.size())
        reject();
    return words_[index];
}

bool Arguments::isNumber(std::size_t index) const {
    // Never throws, so an action can use it to choose between forms. It ignores the size limit:
    // 2e6 is a number here, yet number() rejects it.
    return index < words_.size() && platform::parseDouble(words_[index]).has_value();
}

float Arguments::number(std::size_t index) const {
    const std::optional<double> value = platform::parseDouble(word(index));
    if (!value || std::abs(*value) > largestNumber)
        reject();
    return float(*value);
}

float Arguments::seconds(std::size_t index) const {
    const float value = number(index);
    if (value < 0 || value > longestWaitSeconds)
        reject();
    return value;
}

} // namespace app
