#pragma once

#include "platform/json.h"
#include "support/child_process.h"

#include <fmt/format.h>

namespace support {

/// One device in a process of its own: a `carrom-drive` child.
class DriveProcess {
public:
    /// `flags` follow `--data-dir dataFolder`.
    explicit DriveProcess(const std::filesystem::path& dataFolder, std::vector<std::string> flags = {});
    /// Quits, unless that was done.
    ~DriveProcess();

    /// Sends a command and returns its answer. One that is not "ok" fails the test.
    template <class... Args>
    platform::Json run(fmt::format_string<Args...> command, Args&&... args) {
        send(fmt::format(command, std::forward<Args>(args)...));
        return receive();
    }
    /// The answer, whether it is "ok" or not.
    platform::Json attempt(std::string_view command);

    // The halves of run(), for devices that move in lockstep: send to all of them, then receive from each.
    void send(std::string_view command);
    platform::Json receive();

    std::string scene();
    /// Whether some visible text contains `text`.
    bool shows(std::string_view text);
    bool canTap(std::string_view control);

    /// Closes the game as a player would. Recorded errors and an unclean exit fail the test.
    void quit();
    /// Ends it with no chance to save.
    void kill();

private:
    platform::Json nextAnswer();

    ChildProcess child_;
    std::string lastCommand_;
    bool running_ = true;
};

/// Gives one command to several devices at once, and returns their answers in order.
std::vector<platform::Json> runTogether(const std::vector<DriveProcess*>& devices, std::string_view command);

} // namespace support
