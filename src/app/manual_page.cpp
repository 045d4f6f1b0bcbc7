/*
 * Turns a program's CLI11 flags and a ManualText into one string of man macros, built up section
 * by section. Name, synopsis and options are read from the flags, the other sections from the
 * ManualText. Text from either source passes through escaped() exactly once, before the markup is
 * put around it; escaping a finished piece would spoil its font changes. The flag added at the end
 * does its work during parsing, so the page can be had without the flags that are otherwise
 * required.
 */
#include "app/manual_page.h"

#include <fmt/format.h>

#include <cstdio>

namespace app {
namespace {

/// Text that the man macros show as it stands.
std::string escaped(std::string_view text) {
    // A dot or quote that begins a line would be read as a macro, so "\&", which prints nothing,
    // goes before it. The dot in "client.json" stays as it is, while "--size" becomes "\-\-size".
    std::string out;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

// CLI11 leaves an option with an empty group out of --help, and the page follows the same rule.
bool isShown(const CLI::Option& option) {
    return !option.get_group().empty();
}

/// "--size WxH", with the flag in bold and its value in italics.
std::string usageOf(const CLI::Option& option) {
    // The names come joined by bare commas: "-v,--verbose" becomes "-v, --verbose". The search
    // goes on at comma + 2, just past the space put in.
    std::string names = option.get_name(false, true);
    for (std::size_t comma = names.find(','); comma != std::string::npos; comma = names.find(',', comma + 2))
        names.insert(comma + 1, " ");
    std::string usage = fmt::format("\\fB{}\\fR", escaped(names));
    if (option.get_type_size() != 0 && !option.get_type_name().empty())
        usage += fmt::format(" \\fI{}\\fR", escaped(option.get_type_name()));
    return usage;
}

// The clauses are strung together and closed with one full stop, so a description must not end in
// its own. A required option reads "... write client.json. It must be given." The newline at the
// end lets the next macro begin a line.
std::string meaningOf(const CLI::Option& option) {
    std::string meaning = escaped(option.get_description());
    if (!option.get_default_str().empty())
        meaning += fmt::format(" (by default {})", escaped(option.get_default_str()));
    if (option.get_required())
        meaning += ". It must be given";
    for (const CLI::Option* other : option.get_excludes())
        meaning += fmt::format(". Not with \\fB{}\\fR", escaped(other->get_name()));
    for (const CLI::Option* other : option.get_needs())
        meaning += fmt::format(". Only with \\fB{}\\fR", escaped(other->get_name()));
    return meaning + ".\n";
}

// Without entries the heading is left out too.
void appendEntries(std::string& page, std::string_view heading, const std::vector<ManualText::Entry>& entries) {
    if (entries.empty())
        return;
    page += fmt::format(".SH {}\n", heading);
    for (const auto& [name, meaning] : entries)
        page += fmt::format(".TP\n\\fI{}\\fR\n{}\n", escaped(name), escaped(meaning));
}

} // namespace

std::string manualPage(const CLI::App& flags, const ManualText& text, std::string_view version) {
    const std::string name = flags.get_name();
    const auto options = flags.get_options([](const CLI::Option* option) { return isShown(*option); });
    std::string description = flags.get_description();
    // The NAME line takes only the first line of the description, less its full stop. Without a
    // newline, find() gives npos and the whole text is kept.
    description = description.substr(0, description.find('\n'));
    if (description.ends_with('.'))
        description.pop_back();

    std::string page = fmt::format(".TH {} 6 \"\" \"Tarnwick {}\" \"Games\"\n", escaped(name), escaped(version));
    page += fmt::format(".SH NAME\n{} \\- {}\n", escaped(name), escaped(description));
    page += fmt::format(".SH SYNOPSIS\n.B {}\n", escaped(name));
    for (const CLI::Option* option : options)
        page += option->get_required() ? usageOf(*option) + "\n" : fmt::format("[{}]\n", usageOf(*option));
    page += ".SH DESCRIPTION\n";
    for (const std::string_view paragraph : text.description)
        page += fmt::format(".PP\n{}\n", escaped(paragraph));
    page += ".SH OPTIONS\n";
    for (const CLI::Option* option : options)
        page += fmt::format(".TP\n{}\n{}", usageOf(*option), meaningOf(*option));
    appendEntries(page, "ENVIRONMENT", text.environment);
    appendEntries(page, "FILES", text.files);
    if (!text.seeAlso.empty()) {
        page += ".SH SEE ALSO\n";
        for (std::size_t i = 0; i < text.seeAlso.size(); ++i)
            page += fmt::format("{}\\fB{}\\fR(6)", i == 0 ? "" : ",\n", escaped(text.seeAlso[i]));
        page += "\n";
    }
    return page;
}

// The page is made when the flag is met, so flags added after this call are in it too. ManualText
// holds views, so the text behind them must live until parsing is over.
void addManualFlag(CLI::App& flags, ManualText text, std::string version) {
    flags
        .add_flag_callback(
            "--manual-page",
            [&flags, text = std::move(text), version = std::move(version)] {
                std::fputs(manualPage(flags, text, version).c_str(), stdout);
                // Ends the parsing; parseAndRun() catches it and turns it into the exit status.
                throw CLI::Success();
            },
            "Write this program's manual page")
        ->group("");
}

} // namespace app
