// backend.sqlite may be a link to a file elsewhere, or be reached through links: SQLite follows them all, and reads the
// log beside the file at their end. Every case of the start's first look holds however the file is reached.

#include "services/backend/database_file.h"

namespace services {
namespace {

/// How the data folder's backend.sqlite reaches its file.
enum class Way {
    Itself,
    Link,
    RelativeLink,
    LinkToALink,
    LinkThroughALinkedFolder,
    DataFolderThroughALink,
};

constexpr std::array everyWay{Way::Itself,
                              Way::Link,
                              Way::RelativeLink,
                              Way::LinkToALink,
                              Way::LinkThroughALinkedFolder,
                              Way::DataFolderThroughALink};
constexpr std::array linkedFiles{Way::Link, Way::RelativeLink, Way::LinkToALink, Way::LinkThroughALinkedFolder};

const char* nameOf(Way way) {
    switch (way) {
    case Way::Itself: return "the file itself";
    case Way::Link: return "a link";
    case Way::RelativeLink: return "a relative link";
    case Way::LinkToALink: return "a link to a link";
    case Way::LinkThroughALinkedFolder: return "a link through a linked folder";
    case Way::DataFolderThroughALink: return "the data folder through a link";
    }
    return "";
}

constexpr std::array besides{"", "-wal", "-shm"};

class LinkedDatabaseFile : public DatabaseFile {
protected:
    /// Where the services are started, the name of the database there, and the file that it reaches.
    struct Placed {
        fs::path dataDir;
        fs::path named;
        fs::path file;
    };

    /// Moves the stopped services' file, with what lies beside it, to where `way` leads from the data folder.
    Placed place(Way way) {
        const fs::path target = away.path() / "files" / "x.sqlite";
        fs::create_directories(target.parent_path());
        if (way == Way::Itself)
            return {folder.path(), file(), file()};
        if (way == Way::DataFolderThroughALink) {
            fs::create_directory_symlink(folder.path(), away.path() / "data");
            return {away.path() / "data", away.path() / "data" / "backend.sqlite", file()};
        }
        for (const char* beside : besides)
            if (fs::exists(file().string() + beside))
                fs::rename(file().string() + beside, target.string() + beside);
        if (way == Way::Link) {
            fs::create_symlink(target, file());
        } else if (way == Way::RelativeLink) {
            fs::create_symlink(fs::relative(target, folder.path()), file());
        } else if (way == Way::LinkToALink) {
            fs::create_symlink("x.sqlite", target.parent_path() / "hop.sqlite");
            fs::create_symlink(target.parent_path() / "hop.sqlite", file());
        } else {
            fs::create_directory_symlink("files", away.path() / "to-files");
            fs::create_symlink(away.path() / "to-files" / "x.sqlite", file());
        }
        return {folder.path(), file(), target};
    }

    /// Moves the stopped services' file, with what lies beside it, elsewhere, and gives it its name in the data folder
    /// again as a second name.
    Placed hardLinked() {
        const fs::path target = away.path() / "files" / "x.sqlite";
        fs::create_directories(target.parent_path());
        for (const char* beside : besides)
            if (fs::exists(file().string() + beside))
                fs::rename(file().string() + beside, target.string() + beside);
        fs::create_hard_link(target, file());
        return {folder.path(), file(), target};
    }

    /// Takes away the database and every link, for the next way.
    void clear() {
        removeTheDatabase();
        for (const fs::directory_entry& entry : fs::directory_iterator(away.path()))
            fs::remove_all(entry.path());
    }

    /// The data folder, the folder elsewhere, and all in them.
    std::map<std::string, std::string> everything() const {
        std::map<std::string, std::string> found;
        for (const auto& [name, fingerprint] : everythingIn(folder.path()))
            found["data folder: " + name] = fingerprint;
        for (const auto& [name, fingerprint] : everythingIn(away.path()))
            found["elsewhere: " + name] = fingerprint;
        return found;
    }

    /// A new file of the services, with a player written to its log only, as a kill leaves it.
    UserId killedWithAPlayerInTheLog(const std::string& name) {
        clear();
        start();
        const UserId player = newPlayer(name);
        kill();
        return player;
    }

    /// Starts the services on the placed file, and expects a refusal that says `says`, with all as it was.
    void expectRefusedWithAllAsItWas(const Placed& placed, const char* says) {
        const auto found = everything();
        const std::string refusal = refusedStart(placed.dataDir, placed.named.string());
        EXPECT_NE(refusal.find(says), std::string::npos) << refusal;
        EXPECT_EQ(everything(), found);
    }

    support::TemporaryFolder away;
};

TEST_F(LinkedDatabaseFile, AnotherProgramsFileWithItsTablesInItsLogIsRefusedWithAllAsItWas) {
    stop();
    for (const Way way : everyWay) {
        for (const Left left : {Left::Log, Left::LogAndItsIndex}) {
            SCOPED_TRACE(fmt::format("{}, {}", nameOf(way), left == Left::Log ? "the log" : "the log and its index"));
            clear();
            ASSERT_TRUE(
                writeAnotherProgramsFile("PRAGMA journal_mode = WAL; CREATE TABLE profiles (id text, something blob);"
                                         " INSERT INTO profiles VALUES ('a', 'b')",
                                         left));
            const Placed placed = place(way);
            ASSERT_TRUE(fs::exists(placed.file.string() + "-wal"));
            expectRefusedWithAllAsItWas(placed, "another program");
        }
    }
}

TEST_F(LinkedDatabaseFile, OursWithADamagedPageInItsLogIsRefusedWithNothingCheckpointed) {
    stop();
    for (const Way way : everyWay) {
        SCOPED_TRACE(nameOf(way));
        killedWithAPlayerInTheLog("P");
        damageTheLog(file().string() + "-wal");
        expectRefusedWithAllAsItWas(place(way), "damaged");
    }
}

TEST_F(LinkedDatabaseFile, OursStartsWithWhatItsLogHoldsAndKeepsItsLogBesideIt) {
    stop();
    for (const Way way : everyWay) {
        SCOPED_TRACE(nameOf(way));
        const UserId player = killedWithAPlayerInTheLog("kept in the log");
        const Placed placed = place(way);

        start(placed.dataDir);
        EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "kept in the log");
        const UserId later = newPlayer("later");
        EXPECT_TRUE(fs::exists(placed.file.string() + "-wal"));
        if (placed.file != file()) {
            for (const char* beside : {"-wal", "-shm"})
                EXPECT_FALSE(fs::exists(fs::symlink_status(file().string() + beside))) << beside;
        }
        stop();
        start(placed.dataDir);
        EXPECT_EQ(welcome(later)["Data"]["Profile"]["Data"]["playerName"], "later");
        stop();
    }
}

// SQLite reads the log beside the name that it opens: one beside another name of the file would be left out, and
// replayed over what the services wrote once that name is opened.
TEST_F(LinkedDatabaseFile, AFileWithAnotherNameIsRefusedWithAllAsItWas) {
    stop();
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ours, with a player in its log", [&] { killedWithAPlayerInTheLog("kept in the log"); }},
        {"ours, with a damaged page in its log",
         [&] {
             killedWithAPlayerInTheLog("P");
             damageTheLog(file().string() + "-wal");
         }},
        {"another program's, with its tables in its log",
         [&] {
             clear();
             ASSERT_TRUE(
                 writeAnotherProgramsFile("PRAGMA journal_mode = WAL; CREATE TABLE profiles (id text, something blob);"
                                          " INSERT INTO profiles VALUES ('a', 'b')",
                                          Left::LogAndItsIndex));
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        const Placed placed = hardLinked();
        ASSERT_TRUE(fs::exists(placed.file.string() + "-wal"));
        expectRefusedWithAllAsItWas(placed, "has 2 names (hard links), and its -wal and -shm may lie beside another");
    }

    const UserId player = killedWithAPlayerInTheLog("kept in the log");
    const Placed placed = hardLinked();
    fs::remove(placed.file);
    for (const char* beside : {"-wal", "-shm"})
        fs::rename(placed.file.string() + beside, file().string() + beside);
    start();
    EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "kept in the log") << "given one name";
    stop();
}

TEST_F(LinkedDatabaseFile, ALinkToNoFileIsRefusedWithNothingMade) {
    stop();
    for (const Way way : linkedFiles) {
        SCOPED_TRACE(nameOf(way));
        clear();
        const Placed placed = place(way);
        ASSERT_FALSE(fs::exists(placed.file));
        expectRefusedWithAllAsItWas(placed, "where no file is");
    }
}

// A file moved away and linked to, with its log left behind: SQLite would read the file without the log, and lose what
// the log holds, or take the log for another file's once the link is gone.
TEST_F(LinkedDatabaseFile, ALogBesideTheLinkRatherThanItsFileIsRefusedWithAllAsItWas) {
    stop();
    for (const Way way : linkedFiles) {
        SCOPED_TRACE(nameOf(way));
        const UserId player = killedWithAPlayerInTheLog("kept in the log");
        const Placed placed = place(way);
        for (const char* beside : {"-wal", "-shm"})
            fs::rename(placed.file.string() + beside, file().string() + beside);
        expectRefusedWithAllAsItWas(placed, "lies beside the link");

        for (const char* beside : {"-wal", "-shm"})
            fs::rename(file().string() + beside, placed.file.string() + beside);
        start();
        EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "kept in the log");
        stop();
    }
}

// The data folder's lock keeps a second copy of the services out of the folder; a link from another folder leads it to
// the same file, which it must not read while the first writes, nor write beside it.
TEST_F(LinkedDatabaseFile, ASecondCopyOfTheServicesIsKeptOutOfTheFileThatALinkLeadsTo) {
    const UserId player = newPlayer("first");
    const fs::path other = away.path() / "other";
    fs::create_directory(other);
    fs::create_symlink(file(), other / "backend.sqlite");
    const auto found = filesOfTheDatabase();

    EXPECT_NE(refusedStart(other, (other / "backend.sqlite").string()).find("another copy of the services is running"),
              std::string::npos);
    EXPECT_EQ(filesOfTheDatabase(), found);
    EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "first");

    stop();
    support::ChildProcess second(support::builtProgram("carrom-services"), {"--data-dir", other},
                                 support::ChildProcess::Streams::Piped);
    EXPECT_TRUE(second.readLine().value_or("").starts_with("Ready"));
    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), EXIT_SUCCESS);
}

} // namespace
} // namespace services
