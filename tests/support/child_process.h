#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

/// The running test program.
std::filesystem::path ownProgram();

/// A program of the same build, such as "carrom-drive".
std::filesystem::path builtProgram(std::string_view name);

/// Runs `body` in a copy of this process and waits for it. Its failed expectations fail the test; whatever it
/// does to static state is gone afterwards. Call it before this process starts a thread.
void inOwnProcess(const std::function<void()>& body);
/// The same in several copies at once, each told its number from 0.
void inOwnProcesses(int count, const std::function<void(int number)>& body);
/// The same, but once `body` has returned, its copy is killed with no chance to clean up.
void killedInOwnProcess(const std::function<void()>& body);

/// Another program, which never outlives this object or this process.
class ChildProcess {
public:
    enum class Streams {
        Shared,          ///< it prints where we do
        Piped,           ///< we write its input and read its output; errors go where ours do
        PipedWithErrors, ///< its errors arrive among its output
    };

    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 Streams streams = Streams::Shared);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(std::string_view line);
    /// Blocks for the next line of output; nothing once the output has ended.
    std::optional<std::string> readLine();

    void signal(int number);
    /// Ends its input and waits for it. Returns its exit status, or 128 plus the signal that killed it.
    int wait();

private:
    pid_t id_ = -1;
    int socket_ = -1;
    std::string unread_;
    std::optional<int> status_;
};

} // namespace support
