// A database that the services may not write, or whose log they could not make, stops the start with a refusal that
// says so, and nothing made beside it. Root may write whatever the mode bits say, but no immutable file or folder.

#include "services/backend/database_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace services {
namespace {

/// Sets a flag of a file or a folder, immutable or append-only, for as long as it lives, where the system lets it.
class Flagged {
public:
    Flagged(fs::path path, int flag) : path_(std::move(path)), flag_(flag) {
        if (!setFlag(true))
            failure_ = std::generic_category().message(errno);
    }
    ~Flagged() { release(); }
    Flagged(const Flagged&) = delete;
    Flagged& operator=(const Flagged&) = delete;

    /// Empty once it is set, or why it is not.
    const std::string& failure() const { return failure_; }
    void release() {
        if (failure_.empty() && !path_.empty())
            setFlag(false);
        path_.clear();
    }

private:
    bool setFlag(bool on) const {
        const int descriptor = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;
        bool set = descriptor >= 0 && ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | flag_ : flags & ~flag_;
        set = set && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        const int error = errno;
        if (descriptor >= 0)
            ::close(descriptor);
        errno = error;
        return set;
    }

    fs::path path_;
    int flag_;
    std::string failure_;
};

class ReadOnlyDatabaseFile : public DatabaseFile {
protected:
    /// What is made so that the services may not write it, and what the refusal names and says.
    struct Case {
        const char* what;
        fs::path barred;
        std::string named;
        const char* says;
    };

    std::vector<Case> cases() const {
        const std::string named = file().string();
        return {
            {"the file", file(), named, "it cannot be written"},
            {"its log", file().string() + "-wal", named, "-wal cannot be written"},
            {"its log's index", file().string() + "-shm", named, "-shm cannot be written"},
            {"the folder that its link leads to", elsewhere(), named, "cannot be written"},
            {"the data folder", folder.path(), folder.path().string(), "cannot write to the folder"},
        };
    }

    fs::path elsewhere() const { return away.path() / "files"; }

    /// A file with a player, killed with it in the log for a case of the log, or else stopped; in the folder elsewhere,
    /// through a link, for the case of that folder.
    UserId prepare(const Case& barred) {
        removeTheDatabase();
        fs::remove_all(elsewhere());
        start();
        const UserId player = newPlayer("kept");
        if (barred.barred.string().starts_with(file().string() + "-"))
            kill();
        else
            stop();
        if (barred.barred == elsewhere()) {
            fs::create_directories(elsewhere());
            if (asUser)
                EXPECT_EQ(::chown(elsewhere().c_str(), asUser->first, asUser->second), 0);
            fs::rename(file(), elsewhere() / "x.sqlite");
            fs::create_symlink(elsewhere() / "x.sqlite", file());
        }
        return player;
    }

    std::map<std::string, std::string> everything() const {
        std::map<std::string, std::string> found = everythingIn(folder.path());
        for (const auto& [name, fingerprint] : everythingIn(away.path()))
            found["elsewhere: " + name] = fingerprint;
        return found;
    }

    /// Refused while barred, with all as it was, and started once it is not.
    void expectRefusedUntilWritable(const Case& barred, const std::function<void()>& bar,
                                    const std::function<void()>& lift) {
        SCOPED_TRACE(barred.what);
        const UserId player = prepare(barred);
        const auto found = everything();
        bar();
        const std::string refusal = refusedStart(folder.path(), barred.named);
        EXPECT_NE(refusal.find(barred.says), std::string::npos) << refusal;
        EXPECT_EQ(everything(), found);
        lift();

        start();
        EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "kept");
        stop();
    }

    /// Why a file here cannot be given the flag, or empty if it can.
    std::string whyNotFlagged(int flag) {
        fs::create_directories(elsewhere());
        std::ofstream(elsewhere() / "probe") << "probe";
        const Flagged probe(elsewhere() / "probe", flag);
        return probe.failure();
    }
    support::TemporaryFolder away;
};

TEST_F(ReadOnlyDatabaseFile, AnImmutableFileOrFolderIsRefusedWithNothingMadeBesideIt) {
    if (const std::string failure = whyNotFlagged(FS_IMMUTABLE_FL); !failure.empty())
        GTEST_SKIP() << "this file system or this user cannot make a file immutable here (" << failure
                     << "), and root may write any other";
    stop();
    for (const Case& barred : cases()) {
        std::optional<Flagged> immutable;
        expectRefusedUntilWritable(
            barred, [&] { ASSERT_EQ(immutable.emplace(barred.barred, FS_IMMUTABLE_FL).failure(), "") << barred.what; },
            [&] { immutable.reset(); });
    }
}

// The system opens an append-only file to write, and SQLite, which writes pages in place, finds out only once it has
// made the log and its index beside it.
TEST_F(ReadOnlyDatabaseFile, AnAppendOnlyFileOrLogIsRefusedWithNothingMadeBesideIt) {
    if (const std::string failure = whyNotFlagged(FS_APPEND_FL); !failure.empty())
        GTEST_SKIP() << "this file system or this user cannot make a file append-only here (" << failure << ")";
    stop();
    for (const Case& barred : cases()) {
        if (!barred.barred.string().starts_with(file().string()))
            continue;
        std::optional<Flagged> appendOnly;
        expectRefusedUntilWritable(
            barred, [&] { ASSERT_EQ(appendOnly.emplace(barred.barred, FS_APPEND_FL).failure(), "") << barred.what; },
            [&] { appendOnly.reset(); });
    }
}

// Root may write whatever the mode says: as root, the test runs the services as nobody, who owns their files.
TEST_F(ReadOnlyDatabaseFile, OneThatItsModeKeepsFromTheServicesIsRefusedWithNothingMadeBesideIt) {
    stop();
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || !fs::exists(setpriv))
            GTEST_SKIP() << "root may write whatever the mode says, and this machine has no nobody or no " << setpriv
                         << " to run the services as another user";
        asUser.emplace(nobody->pw_uid, nobody->pw_gid);
        for (const fs::path& root : {folder.path(), away.path()}) {
            ASSERT_EQ(::chown(root.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
                ASSERT_EQ(::lchown(entry.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0) << entry.path();
        }
    }
    for (const Case& barred : cases()) {
        fs::perms was{};
        expectRefusedUntilWritable(
            barred,
            [&] {
                was = fs::status(barred.barred).permissions();
                fs::permissions(barred.barred,
                                fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
            },
            [&] { fs::permissions(barred.barred, was); });
    }
}

} // namespace
} // namespace services
