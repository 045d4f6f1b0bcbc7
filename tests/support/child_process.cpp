/*
 * Forks copies of the running process or starts other programs, and turns the way each ended into
 * one integer. Forks go through forkDependant() and reaping through waitFor(), so exit statuses
 * and fatal signals share one scale. The test helpers report a body's outcome through the child's
 * exit status alone. ChildProcess holds one end of a socket for the child's input and output, and
 * stores the status once the child is reaped.
 */
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <system_error>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

constexpr int notStartedStatus = 127;
constexpr int signalledStatus = 128;

pid_t forkDependant() {
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    // The kernel kills the child when its parent dies; the setting outlasts the execv() of an
    // ordinary program.
    if (id == 0)
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    return id;
}

int waitFor(pid_t id) {
    int status = 0;
    while (waitpid(id, &status, 0) < 0) {
        if (errno != EINTR)
            return notStartedStatus;
    }
    // A child killed by SIGKILL, signal 9, gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : signalledStatus + WTERMSIG(status);
}

} // namespace

std::filesystem::path ownProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path builtProgram(std::string_view name) {
    return ownProgram().parent_path() / name;
}

void inOwnProcess(const std::function<void()>& body) {
    inOwnProcesses(1, [&](int) { body(); });
}

void inOwnProcesses(int count, const std::function<void(int number)>& body) {
    std::vector<pid_t> children;
    for (int number = 0; number < count; ++number) {
        // fork() returns 0 in the child, so the parent goes on to the next number while the child
        // runs the body and leaves at std::exit() below, never forking siblings.
        if (children.emplace_back(forkDependant()) != 0)
            continue;
        try {
            body(number);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    for (const pid_t id : children)
        EXPECT_EQ(waitFor(id), EXIT_SUCCESS) << "the part of the test that ran in its own process failed: see above";
}

void killedInOwnProcess(const std::function<void()>& body) {
    const pid_t child = forkDependant();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (testing::Test::HasFailure())
            std::exit(EXIT_FAILURE);
        std::raise(SIGKILL);
    }
    EXPECT_EQ(waitFor(child), signalledStatus + SIGKILL)
        << "the part of the test that ran in its own process failed: see above";
}

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           Streams streams) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // A socket rather than two pipes: writing to a dead child then gives an error in place of SIGPIPE.
    std::array ends{-1, -1};
    if (streams != Streams::Shared && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) < 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");

    id_ = forkDependant();
    if (id_ == 0) {
        if (streams != Streams::Shared) {
            // The copies that dup2() makes lack the close-on-exec flag and survive execv(). Both
            // originals close there, so the child keeps no copy of our end and can see its input
            // end.
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
        }
        if (streams == Streams::PipedWithErrors)
            dup2(ends[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        perror(argv[0]);
        // Unlike exit(), this runs no exit handlers and flushes no buffers inherited from the test
        // process.
        _exit(notStartedStatus);
    }
    socket_ = ends[0];
    // With this copy of the child's end still open, read() would never report the end of the
    // output.
    if (streams != Streams::Shared)
        close(ends[1]);
}

ChildProcess::~ChildProcess() {
    signal(SIGKILL);
    wait();
    if (socket_ >= 0)
        close(socket_);
}

void ChildProcess::writeLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    if (send(socket_, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text))
        throw std::system_error(errno, std::generic_category(), "writing to a child process");
}

std::optional<std::string> ChildProcess::readLine() {
    std::size_t end;
    // One read may bring several lines or part of one: from "a\nb" this call returns "a", and "b"
    // stays in unread_ until its newline arrives.
    while ((end = unread_.find('\n')) == std::string::npos) {
        std::array<char, 4096> buffer;
        const ssize_t count = read(socket_, buffer.data(), buffer.size());
        if (count > 0)
            unread_.append(buffer.data(), count);
        else if (count == 0 || errno != EINTR)
            return std::nullopt;
    }
    std::string line = unread_.substr(0, end);
    unread_.erase(0, end + 1);
    return line;
}

void ChildProcess::signal(int number) {
    // Once the child is reaped, its id may belong to an unrelated process.
    if (!status_)
        kill(id_, number);
}

int ChildProcess::wait() {
    if (!status_) {
        if (socket_ >= 0)
            shutdown(socket_, SHUT_WR);
        status_ = waitFor(id_);
    }
    return *status_;
}

} // namespace support
