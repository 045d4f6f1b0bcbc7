// The driver's language: one line in, one JSON object out.
#pragma once

#include "app/driver/driver.h"
#include "platform/json.h"

namespace app {

/// The answer has "ok" and, if that is false, "error". It throws only what halts the game (see Driver::hasHalted).
platform::Json runCommand(Driver& driver, std::string_view line);

/// What follows a command's name. Asking for what is not there throws a DriverError that shows the usage.
class Arguments {
public:
    Arguments(std::string_view text, std::string_view usage);

    /// All of it, blanks included. Not empty.
    const std::string& text() const;
    std::size_t count() const { return words_.size(); }
    const std::string& word(std::size_t index) const;
    bool isNumber(std::size_t index) const;
    float number(std::size_t index) const;
    /// From 0 to a day.
    float seconds(std::size_t index) const;
    /// Two numbers.
    engine::Vec2 position(std::size_t index) const { return {number(index), number(index + 1)}; }

    [[noreturn]] void reject() const;

private:
    std::string text_;
    std::vector<std::string> words_;
    std::string_view usage_;
};

/// Adds a command, from any file of `app`:
///
///     const Command waitCommand("wait SECONDS", [](Driver& driver, const Arguments& arguments, Json& answer) {...});
///
/// The usage gives the name, and how many words may follow: one for each of its own, or any number if it
/// holds "...".
struct Command {
    using Action = void (*)(Driver& driver, const Arguments& arguments, platform::Json& answer);

    Command(std::string_view usage, Action action);
};

} // namespace app
