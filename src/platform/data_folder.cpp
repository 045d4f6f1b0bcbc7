/*
 * Keeps named files below one root folder, using POSIX calls for permissions, syncing and locking.
 * Names pass through path(), which refuses any that would leave root_. A write fills a draft
 * beside the target, syncs it, renames it over the target and then syncs the folder. fail() turns
 * errno into a StorageError, and lockDescriptor_ keeps the claim made by lock() until the object
 * is destroyed.
 */
#include "platform/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t ownerOnlyFile = 0600;
constexpr mode_t ownerOnlyFolder = 0700;

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor out of programs started later; an inherited copy would keep a
    // flock held after this process ends. The mode matters only when O_CREAT makes a new file.
    Descriptor(const fs::path& file, int flags) : number_(::open(file.c_str(), flags | O_CLOEXEC, ownerOnlyFile)) {}
    ~Descriptor() {
        if (isOpen())
            ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    // Hands the descriptor to the caller, who must close it; the -1 left behind makes the
    // destructor do nothing.
    int release() { return std::exchange(number_, -1); }

private:
    int number_;
};

// The default argument reads errno at the call, before formatting can change it. A caller that
// makes other system calls first must save the error and pass it.
[[noreturn]] void fail(std::string_view action, const fs::path& path, int error = errno) {
    throw StorageError(fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// Works from the top down: for /a/b/c it recurses until it meets a folder that exists, then makes
// the missing ones on the way back. Existing folders keep their permissions.
void createFolders(const fs::path& folder) {
    std::error_code ignored;
    if (fs::is_directory(folder, ignored))
        return;
    if (folder.has_relative_path())
        createFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), ownerOnlyFolder) != 0) {
        const int error = errno;
        // Another process may have made the folder since the check above, so a failed mkdir counts
        // only if there is still no folder.
        if (!fs::is_directory(folder, ignored))
            fail("create the folder", folder, error);
    }
}

bool writeAndSync(const fs::path& file, std::string_view bytes) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.isOpen())
        return false;
    // write() may take only part of the bytes, or be interrupted by a signal before taking any, so
    // the rest is offered again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(output.number(), bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    // The bytes must be on disk before the caller renames the draft, or a power cut could leave
    // the new name on incomplete contents.
    return ::fsync(output.number()) == 0;
}

/// A rename outlasts a power cut only once its folder is synced.
void syncFolder(const fs::path& folder) {
    if (const Descriptor handle(folder, O_RDONLY | O_DIRECTORY); handle.isOpen())
        ::fsync(handle.number());
}

} // namespace

// The path is made absolute so that a later change of working directory does not move the folder.
DataFolder::DataFolder(fs::path root) : root_(fs::absolute(root)) {
    createFolders(root_);
    if (::access(root_.c_str(), R_OK | W_OK | X_OK) != 0)
        fail("write to the folder", root_);
}

DataFolder::~DataFolder() {
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

fs::path DataFolder::defaultLocation() {
    // A relative XDG_DATA_HOME is ignored, as if it were unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "tarnwick";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tarnwick";
    throw StorageError("cannot find a home folder: give one with --data-dir");
}

void DataFolder::lock() {
    if (lockDescriptor_ >= 0)
        return;
    Descriptor file(root_ / "lock", O_RDWR | O_CREAT);
    if (!file.isOpen())
        fail("write to the folder", root_);
    // The claim is the flock, not the file's existence, so a "lock" file left by a crash blocks
    // nobody. LOCK_NB reports a rival at once instead of waiting for it.
    if (::flock(file.number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw StorageError(fmt::format("another copy is already running on {}", root_.string()));
        fail("lock the folder", root_);
    }
    // Without the release, the local Descriptor would close the file on return and drop the lock.
    lockDescriptor_ = file.release();
}

fs::path DataFolder::path(std::string_view name) const {
    // An empty name passes staysInside() but would mean the root folder itself, so it is refused
    // here.
    if (name.empty() || !staysInside(name))
        throw StorageError(fmt::format("\"{}\" is not a name inside the data folder", name));
    return root_ / name;
}

bool DataFolder::exists(std::string_view name) const {
    std::error_code ignored;
    return fs::exists(path(name), ignored);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    if (!exists(name))
        return std::nullopt;
    // An empty file gives an empty string; only a missing one gives nothing.
    std::optional<std::string> bytes = readFile(path(name));
    if (!bytes)
        fail("read", path(name));
    return bytes;
}

void DataFolder::write(std::string_view name, std::string_view bytes) {
    const fs::path target = path(name);
    // The draft shares the target's folder, and so its file system, which lets rename() replace
    // the target in one step.
    const fs::path draft = target.string() + ".new";
    createFolders(target.parent_path());
    if (!writeAndSync(draft, bytes) || ::rename(draft.c_str(), target.c_str()) != 0) {
        // Saved first, because unlink() may overwrite errno.
        const int error = errno;
        ::unlink(draft.c_str());
        fail("write", target, error);
    }
    syncFolder(target.parent_path());
}

void DataFolder::remove(std::string_view name) {
    const fs::path file = path(name);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        fail("remove", file);
}

std::string DataFolder::setAside(std::string_view name) {
    std::string aside;
    int number = 0;
    // rename() would silently replace an existing file, so numbers are tried until one is free:
    // with "a.damaged-1" taken, "a" becomes "a.damaged-2".
    do
        aside = fmt::format("{}.damaged-{}", name, ++number);
    while (exists(aside));
    if (::rename(path(name).c_str(), path(aside).c_str()) != 0)
        fail("set aside", path(name));
    return aside;
}

std::optional<std::string> readFile(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    if (!input.isOpen())
        return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    // Zero marks the end of the file; -1 also enters the loop, where an interrupted read is
    // retried.
    while (const ssize_t count = ::read(input.number(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return std::nullopt;
    }
    return bytes;
}

// Compares whole path components: "a..b" passes, while "a/../b" is refused although it would end
// up inside.
bool staysInside(const fs::path& relativePath) {
    return relativePath.is_relative() &&
           std::find(relativePath.begin(), relativePath.end(), "..") == relativePath.end();
}

} // namespace platform
