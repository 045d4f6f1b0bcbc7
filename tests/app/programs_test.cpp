/*
 * Runs the built programs as child processes and judges them by exit status and printed lines. The
 * parametrised tests put the same demands on both programs: help, version and one-line refusals.
 * The Drive tests talk to carrom-drive line by line, or start it from a scratch install tree with
 * one asset missing or damaged. Each test works in temporary folders, so runs share no saved data.
 */
#include "platform/data_folder.h"
#include "support/drive_process.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using support::ChildProcess;
using testing::ElementsAre;
using testing::HasSubstr;

struct Outcome {
    int status;
    std::vector<std::string> lines;
};

// Sends all the input before waiting for the exit, and collects the output last, until readLine
// has no more to give. Error output is piped as well, so that a refusal can be found among the
// lines.
Outcome run(const fs::path& program, const std::vector<std::string>& flags,
            const std::vector<std::string>& input = {}) {
    ChildProcess child(program, flags, ChildProcess::Streams::PipedWithErrors);
    for (const std::string& line : input)
        child.writeLine(line);
    Outcome outcome{child.wait()};
    while (const std::optional<std::string> line = child.readLine())
        outcome.lines.push_back(*line);
    return outcome;
}

/// Links `to` to all that is in `from`, but makes real folders along the way to `leftOut`, which stays out.
void mirror(const fs::path& from, const fs::path& to, const fs::path& leftOut) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        // Just the first part of leftOut matters at each level. For sounds/ui/booster.wav, sounds
        // becomes a real folder and the rest is ui/booster.wav; then ui becomes one and the rest
        // is booster.wav; there the rest is "." and nothing is made. The folders must be real
        // because a file written through a linked folder would land in the built assets.
        if (name != *leftOut.begin())
            fs::create_symlink(fs::canonical(entry.path()), to / name);
        else if (const fs::path rest = leftOut.lexically_relative(name); rest != ".")
            mirror(entry.path(), to / name, rest);
    }
}

// A refusal is exactly one line holding the reason, so a stray warning or a second message fails
// the test too.
void expectRefusal(const Outcome& outcome, const std::string& reason) {
    EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
    EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(reason)));
}

// The parameter is the program's name. GoogleTest builds a new fixture for each test, so the
// scratch folder starts empty each time.
class Programs : public testing::TestWithParam<const char*> {
protected:
    const fs::path program = support::builtProgram(GetParam());
    const support::TemporaryFolder scratch;
    // Built from scratch, so it has to be declared after it.
    const std::string dataFolder = scratch.path() / "data";
};

TEST_P(Programs, AnswerHelpAndVersion) {
    const Outcome help = run(program, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.lines, testing::Contains(HasSubstr("--data-dir")));
    // With no ad to load, a launch waits for none.
    EXPECT_THAT(help.lines, testing::Contains(testing::AllOf(HasSubstr("--no-ads"), HasSubstr("no ad shows"),
                                                             testing::Not(HasSubstr("wait")))));

    const Outcome version = run(program, {"--version"});
    EXPECT_EQ(version.status, 0);
    // MatchesRegex must match the whole line, so nothing may follow the number.
    EXPECT_THAT(version.lines, ElementsAre(testing::MatchesRegex("Tarnwick [0-9.]+")));
}

TEST_P(Programs, RefuseBadFlagsInOneLine) {
    // Flags paired with a text that the refusal must contain. The sizes lack a height, have a zero
    // width, or overflow 32 bits; the last case names a folder that cannot be made, as /proc takes
    // no new entries.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--loud"}, "--loud"},
        {{"--size", "540"}, "WxH"},
        {{"--size", "0x960"}, "WxH"},
        {{"--size", "540x99999999999"}, "WxH"},
        {{"--offline", "--services", "client.json"}, "--offline"},
        {{"--data-dir", dataFolder, "--services", "/no/client.json"}, "/no/client.json"},
        {{"--data-dir", "/proc/tarnwick"}, "/proc/tarnwick"},
    };
    for (const auto& [flags, reason] : cases) {
        SCOPED_TRACE(flags.back());
        expectRefusal(run(program, flags), reason);
    }
}

TEST_P(Programs, RefuseAFolderThatAnotherCopyHolds) {
    platform::DataFolder held(dataFolder);
    // The lock has to be held by this process for as long as the child runs, so held must live to
    // the end of the test.
    held.lock();
    expectRefusal(run(program, {"--data-dir", dataFolder}), dataFolder);
}

TEST_P(Programs, RefuseToRunWithoutTheirAssets) {
    // The copy's bin folder has no share/tarnwick next to it, which is where the built program has
    // its assets.
    const fs::path lonely = scratch.path() / "bin" / program.filename();
    fs::create_directory(lonely.parent_path());
    fs::copy_file(program, lonely);
    expectRefusal(run(lonely, {"--data-dir", dataFolder}), "assets are missing");
}

INSTANTIATE_TEST_SUITE_P(Both, Programs, testing::Values("carrom", "carrom-drive"));

TEST(Drive, AnswersEveryLineAndOutlivesBadOnes) {
    const support::TemporaryFolder folder;
    support::DriveProcess device(folder.path(), {"--offline"});
    EXPECT_EQ(device.scene(), "Logo");

    for (const char* bad : {"dance", "wait", "wait soon", "wait -1", "wait nan", "wait 1 2", "tap", "tap Nothing",
                            "drag 1 2 3", "press 1e30 0", "network maybe", "type unfocused", "picture /no/where.png"}) {
        const platform::Json answer = device.attempt(bad);
        EXPECT_FALSE(answer["ok"].asBool(true)) << bad;
        EXPECT_NE(answer["error"].asString(), "") << bad;
    }
    // An ordinary command after the bad ones proves that the process still answers, and a
    // preference that was never set reads as null.
    EXPECT_TRUE(device.run("pref NeverSet")["value"].isNull());

    // The same ten-second wait is made twice: while paused it leaves the logo up, and once resumed
    // it reaches the menu.
    device.run("pause");
    device.run("wait 10");
    EXPECT_EQ(device.scene(), "Logo");
    device.run("resume");
    device.run("wait 10");
    EXPECT_EQ(device.scene(), "MainMenu");
    EXPECT_GT(device.run("sounds")["sounds"].size(), 0u);
    // Asking for the sounds also empties the list, so the second answer has none.
    EXPECT_EQ(device.run("sounds")["sounds"].size(), 0u);
}

TEST(Drive, StopsInOneLineOnAMissingSoundOrAGarbledTable) {
    const fs::path program = support::builtProgram("carrom-drive");
    const fs::path assets = program.parent_path().parent_path() / "share" / "tarnwick";
    const std::optional<std::string> strikers = platform::readFile(assets / "data" / "strikers.json");
    ASSERT_TRUE(strikers);

    // Without a replacement the file is simply absent; with one, the first half of the real table
    // is written in its place, which is no longer complete JSON.
    const struct {
        fs::path file;
        std::optional<std::string> replacement;
        std::string named;
    } cases[] = {{"sounds/ui/booster.wav", std::nullopt, "ui/booster"},
                 {"data/strikers.json", strikers->substr(0, strikers->size() / 2), "data/strikers.json"}};
    for (const auto& [file, replacement, named] : cases) {
        SCOPED_TRACE(file);
        const support::TemporaryFolder scratch;
        // Must come before the replacement is written: it makes the folders and leaves the file's
        // place free, so the stream creates a new file instead of writing through a link.
        mirror(assets, scratch.path() / "share" / "tarnwick", file);
        if (replacement)
            std::ofstream(scratch.path() / "share" / "tarnwick" / file) << *replacement;
        fs::create_directory(scratch.path() / "bin");
        fs::copy_file(program, scratch.path() / "bin" / program.filename());

        // Two commands are sent, yet the one line expected back is the failure, so neither command
        // may be answered.
        const Outcome outcome = run(scratch.path() / "bin" / program.filename(),
                                    {"--offline", "--data-dir", scratch.path() / "data"}, {"wait 8", "screen"});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(named)));
    }
}

TEST(Drive, TwoDevicesWithOneSeedDrawTheSamePicture) {
    const support::TemporaryFolder folder;
    support::DriveProcess first(folder.path() / "first"), second(folder.path() / "second");
    support::runTogether({&first, &second}, "wait 10");
    first.run("picture {}/first.png", folder.path().string());
    second.run("picture {}/second.png", folder.path().string());

    const std::optional<std::string> picture = platform::readFile(folder.path() / "first.png");
    ASSERT_TRUE(picture);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pictures. A missing
    // second picture also fails, as an empty optional never equals a filled one.
    EXPECT_TRUE(picture == platform::readFile(folder.path() / "second.png"));
}

} // namespace
