/*
 * Drives a child program over a line protocol: a command is one line, and its answer is one line
 * of JSON. run() is send() followed by receive(), while attempt() hands back the answer unchecked.
 * lastCommand_ gives failure messages their context, and running_ tells the destructor whether the
 * child still has to be closed in an orderly way.
 */
#include "support/drive_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace support {
namespace {

using platform::Json;

std::vector<std::string> withCommonFlags(const std::filesystem::path& folder, std::vector<std::string> flags) {
    flags.insert(flags.begin(), {"--data-dir", folder.string(), "--no-ads"});
    return flags;
}

} // namespace

DriveProcess::DriveProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags)
    : child_(builtProgram("carrom-drive"), withCommonFlags(dataFolder, std::move(flags)),
             ChildProcess::Streams::Piped) {}

// An early return leaves the child to the destructor of child_, which kills it.
DriveProcess::~DriveProcess() {
    // After a failure it may be stuck in a command, waiting for the other devices.
    if (!running_ || testing::Test::HasFailure() || std::uncaught_exceptions() > 0)
        return;
    // An exception that left a destructor would end the whole test program.
    try {
        quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
}

void DriveProcess::send(std::string_view command) {
    lastCommand_ = command;
    child_.writeLine(command);
}

Json DriveProcess::nextAnswer() {
    const std::optional<std::string> line = child_.readLine();
    // wait() supplies the child's status for the message, such as 137 after SIGKILL.
    if (!line)
        throw std::runtime_error(fmt::format("carrom-drive ended with status {} at `{}`", child_.wait(), lastCommand_));
    return Json::parse(*line);
}

Json DriveProcess::receive() {
    Json answer = nextAnswer();
    // A failed expectation does not throw, so the caller still gets the answer.
    EXPECT_TRUE(answer["ok"].asBool()) << '`' << lastCommand_ << "` gave " << answer.dump();
    return answer;
}

Json DriveProcess::attempt(std::string_view command) {
    send(command);
    return nextAnswer();
}

std::string DriveProcess::scene() {
    return run("screen")["scene"].asString();
}

bool DriveProcess::shows(std::string_view text) {
    const Json screen = run("screen");
    return std::ranges::any_of(screen["texts"].items(),
                               [&](const Json& shown) { return shown.asString().find(text) != std::string::npos; });
}

bool DriveProcess::canTap(std::string_view control) {
    const Json screen = run("screen");
    return std::ranges::any_of(screen["controls"].items(),
                               [&](const Json& reachable) { return reachable["name"].asString() == control; });
}

void DriveProcess::quit() {
    // Cleared first, so that the destructor does not quit a second time if a command below throws.
    running_ = false;
    EXPECT_EQ(run("errors")["errors"].dump(), "[]");
    EXPECT_EQ(child_.wait(), EXIT_SUCCESS);
}

void DriveProcess::kill() {
    running_ = false;
    child_.signal(SIGKILL);
    child_.wait();
}

std::vector<Json> runTogether(const std::vector<DriveProcess*>& devices, std::string_view command) {
    for (DriveProcess* device : devices)
        device->send(command);
    // Reading starts only once all devices have the command; a device that waits for the others
    // would otherwise block the first receive().
    std::vector<Json> answers;
    for (DriveProcess* device : devices)
        answers.push_back(device->receive());
    return answers;
}

} // namespace support
