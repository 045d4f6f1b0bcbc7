/*
 * Checks the roff manual page built from a program's CLI11 flags, both as a returned string and as
 * printed by the flag that asks for it. Flags are defined as a program would define them, given to
 * addManualFlag, and the page is then matched against fragments of roff in which hyphens are
 * escaped.
 */
#include "app/manual_page.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(ManualPage, ListsEveryShownFlagWithItsOwnWords) {
    std::string folder, address = "127.0.0.1";
    CLI::App flags("Serves the board.\nA second line that only --help shows.", "board-server");
    flags.add_option("--data-dir", folder, "Keep everything here")->type_name("DIR")->required();
    bool quietly = false;
    CLI::Option* quiet = flags.add_flag("--quiet", quietly, "Say nothing");
    flags.add_option("--listen", address, "Listen on this address")->capture_default_str()->excludes(quiet);
    addManualFlag(flags, {}, "1.2");

    const std::string page = manualPage(flags, {.files = {{"board.json", "The board"}}}, "1.2");
    EXPECT_THAT(page, HasSubstr(".TH board\\-server 6 \"\" \"Tarnwick 1.2\""));
    EXPECT_THAT(page, HasSubstr("board\\-server \\- Serves the board\n"));
    EXPECT_THAT(page, HasSubstr("\n\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR\n"));
    EXPECT_THAT(page, HasSubstr("[\\fB\\-\\-quiet\\fR]\n"));
    EXPECT_THAT(page, HasSubstr("Keep everything here. It must be given.\n"));
    EXPECT_THAT(page, HasSubstr("Listen on this address (by default 127.0.0.1). Not with \\fB\\-\\-quiet\\fR.\n"));
    EXPECT_THAT(page, HasSubstr("\\fB\\-h, \\-\\-help\\fR"));
    EXPECT_THAT(page, HasSubstr(".SH FILES\n.TP\n\\fIboard.json\\fR\nThe board\n"));
    // The flag that prints the page leaves itself out of it.
    EXPECT_THAT(page, Not(HasSubstr("manual")));

    // Roff takes a dot at the start of a line for a request and a backslash for an escape, so text
    // holding them must come out with \& and \e.
    const std::string described = manualPage(flags, {.description = {".hidden, or a \\ escape"}}, "1.2");
    EXPECT_THAT(described, HasSubstr(".PP\n\\&.hidden, or a \\e escape\n"));
}

TEST(ManualPage, IsWrittenByItsFlagEvenWhenOthersAreRequired) {
    std::string folder;
    CLI::App flags("Serves the board.", "board-server");
    flags.add_option("--data-dir", folder, "Keep everything here")->required();
    addManualFlag(flags, {}, "1.2");

    testing::internal::CaptureStdout();
    // CLI::Success shows that the page came before the check for required flags, since the missing
    // --data-dir would have thrown a different error.
    EXPECT_THROW(flags.parse(std::vector<std::string>{"--manual-page"}), CLI::Success);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(".SH OPTIONS\n"));
}

} // namespace
} // namespace app
