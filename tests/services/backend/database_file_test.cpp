// What carrom-services does with a database file that it cannot trust: it stops before it serves, says which file, and
// writes nothing to it, nor beside it.

#include "services/backend/database_file.h"

namespace services {
namespace {

TEST_F(DatabaseFile, DamagedInItsMiddleItStopsTheStartAndStaysAsItWas) {
    // Stories of 3,000 characters for 150 players come to some 450,000 bytes, above the 409,600
    // (100 pages of 4,096) that damageTheMiddle() insists on. With far fewer players its assertion
    // fails, and since that leaves only the helper, the rest of the test would run on an undamaged
    // file.
    for (int player = 0; player < 150; ++player)
        playerWithAStory(player);
    stop();
    damageTheMiddle(file());
    // Read after the damage, because the damaged bytes are what the refused start has to leave
    // alone.
    const std::string bytes = bytesOf(file());

    // The pages of the middle are the players' profiles, and the refusal points at a recovery that keeps the rest.
    const std::string refusal = refusedStart();
    EXPECT_NE(refusal.find("was left as it was: it is damaged in its table profiles ("), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("Recover what can be read into a new file to keep its players (with sqlite3's .dump, as "
                           "\"A file damaged in its structure\" in docs/backend.md shows)"),
              std::string::npos)
        << refusal;
    EXPECT_EQ(bytesOf(file()), bytes);
    expectNoLog();
}

TEST_F(DatabaseFile, DamagedInItsMiddleWithItsLogBesideItStopsTheStartAndAllStaysAsItWas) {
    for (int player = 0; player < 150; ++player)
        playerWithAStory(player);
    // The clean stop brings the 150 players into the file itself, so that it is large enough to
    // damage. The kill further down then leaves a log that holds only what came after the second
    // start.
    stop();
    start();
    playerWithAStory(150);
    kill();
    ASSERT_TRUE(fs::exists(folder.path() / "backend.sqlite-wal"));
    damageTheMiddle(file());

    // Both rounds use the same damaged file and log, so the order matters: the index is there at
    // first and is removed for the second round. Nothing is built anew between them, as the first
    // refusal must have changed nothing.
    for (const Left left : {Left::LogAndItsIndex, Left::Log}) {
        if (left == Left::Log)
            fs::remove(folder.path() / "backend.sqlite-shm");
        // Taken after the index is removed: were the refused start to make a new one, its name
        // would be an extra entry in the map and the comparison would fail.
        const auto found = filesOfTheDatabase();
        EXPECT_NE(refusedStart().find("damaged"), std::string::npos);
        EXPECT_EQ(filesOfTheDatabase(), found) << static_cast<int>(left);
    }
}

// The check is of the pages' structure: bytes garbled inside one profile's fields stop no start, and the start names
// it.
TEST_F(DatabaseFile, OneProfileGarbledInsideItsRecordStopsNoStartAndIsNamedInTheLog) {
    // The text must occur nowhere else in the file, since the search below takes the first match
    // as the victim's record.
    const std::string story = "a story that is found once in the file, and garbled in its middle";
    const UserId victim =
        welcome(-1, Json::object({{"playerName", "V"}, {"story", story}}))["Data"]["Profile"]["Data"]["userId"]
            .asLong();
    const UserId friendOfHis = newPlayer("F");
    befriend(victim, friendOfHis);
    stop();
    // The first bytes end the JSON string early, and the second are raw zeros, which JSON does not
    // allow in a string. The zeros need their length given, as a view made from the literal alone
    // would end at the first of them.
    for (const std::string_view bytes : {std::string_view(R"("}]{)"), std::string_view("\0\0\0\0\0\0\0\0", 8)}) {
        SCOPED_TRACE(bytes.size());
        std::string stored = bytesOf(file());
        const std::size_t at = stored.find(story);
        ASSERT_NE(at, std::string::npos);
        // As many bytes are replaced as are put in, so nothing in the page moves and its structure
        // stays sound. The story has 65 characters: the garbling starts at offset 32 and covers 4
        // bytes in the first round, 8 in the second.
        stored.replace(at + story.size() / 2, bytes.size(), bytes);
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << stored;

        // The services look through the profiles as they serve: by the time they stop, it is logged.
        std::string log = startWithItsLog();
        EXPECT_EQ(welcome(victim)["Data"]["Profile"]["Message"], "the stored profile is damaged");
        const Json friends = game("social/FetchCustomFriendsProfiles.php", Json::object({{"userId", friendOfHis}}));
        EXPECT_EQ(friends["Result"], "OK");
        EXPECT_EQ(friends["approved"].size(), 0u);
        // The update sends the same story again, which also readies the next round: its search
        // needs the text whole in the file.
        ASSERT_FALSE(
            refused(game("profile/UpdateProfile.php",
                         Json::object({{"userId", victim}, {"story", story}, {"coins", 1}, {"masterXpLevel", 1}}))));
        EXPECT_EQ(
            game("social/FetchCustomFriendsProfiles.php", Json::object({{"userId", friendOfHis}}))["approved"].size(),
            1u)
            << "made again by the update";
        log += stopWithItsLog();
        // One line is expected although the damaged profile is met more than once, by the welcome
        // and by the friend's list. The count covers the output from before and after "Ready".
        EXPECT_EQ(linesWith(log, fmt::format("the stored profile {} is damaged", victim)), 1) << log;
    }
}

TEST_F(DatabaseFile, KilledBeforeItsFirstCheckpointItStartsWithWhatItsLogHolds) {
    const UserId first = newPlayer("first");
    kill();
    start();
    const UserId second = newPlayer("second");
    kill();
    // The index can be made again from the log, so removing it loses no player; the log itself
    // must stay, as the next line makes sure.
    fs::remove(folder.path() / "backend.sqlite-shm");
    ASSERT_TRUE(fs::exists(folder.path() / "backend.sqlite-wal"));

    start();
    EXPECT_EQ(welcome(first)["Data"]["Profile"]["Data"]["playerName"], "first");
    EXPECT_EQ(welcome(second)["Data"]["Profile"]["Data"]["playerName"], "second");
}

// Moved away alone, as the refusal once advised, the file leaves what its log holds behind: a new file there would be
// taken for the log's own.
TEST_F(DatabaseFile, MovedAwayWithoutItsLogItIsMissedAndNothingIsMadeUntilItComesBack) {
    const UserId player = newPlayer("kept in the log");
    kill();
    ASSERT_TRUE(fs::exists(folder.path() / "backend.sqlite-wal"));
    // The new name does not begin with "backend.sqlite", so filesOfTheDatabase() passes over it.
    // The map then holds only what was left behind, and a new database file made by the refused
    // start would show up in it.
    const fs::path away = folder.path() / "moved.sqlite";
    fs::rename(file(), away);
    const auto found = filesOfTheDatabase();

    const std::string refusal = refusedStart();
    EXPECT_NE(refusal.find("is missing, but its log " + file().string() + "-wal"), std::string::npos) << refusal;
    EXPECT_EQ(filesOfTheDatabase(), found);

    // SQLite finds a log by the database's name with "-wal" added, so the file has to return under
    // its old name to be joined with it.
    fs::rename(away, file());
    start();
    EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "kept in the log");
}

TEST_F(DatabaseFile, OneWithoutTheMarkIsOursOnlyWithOurTablesAndTheirColumns) {
    const UserId player = newPlayer("mine");
    stop();
    // This copy is the master for every case. Its name keeps it out of reach of
    // removeTheDatabase(), which deletes whatever begins with "backend.sqlite".
    const fs::path ours = folder.path() / "ours.sqlite";
    fs::copy_file(file(), ours);
    ASSERT_TRUE(change(ours, "PRAGMA application_id = 0"));
    // Each change is made alone to a fresh unmarked copy. "SELECT 1" alters nothing and so tries
    // the missing mark by itself.
    const struct {
        const char* change;
        bool isOurs;
    } cases[] = {
        {"SELECT 1", true},
        // Older versions made neither the column nor the tables.
        {"ALTER TABLE profiles DROP COLUMN created", true},
        {"DROP TABLE pushes; DROP TABLE invitations", true},
        {"ALTER TABLE profiles ADD COLUMN extra TEXT", false},
        {"ALTER TABLE gifts DROP COLUMN details", false},
        {"CREATE TABLE notes (text TEXT)", false},
        {"CREATE VIEW names AS SELECT fields FROM profiles", false},
        {"CREATE TRIGGER copy AFTER INSERT ON profiles BEGIN SELECT 1; END", false},
        {"DROP TABLE profiles", false},
    };
    for (const auto& unmarked : cases) {
        SCOPED_TRACE(unmarked.change);
        removeTheDatabase();
        fs::copy_file(ours, file());
        ASSERT_TRUE(change(file(), unmarked.change));
        const auto found = filesOfTheDatabase();
        if (unmarked.isOurs) {
            start();
            EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "mine");
            // The services must be stopped before the next round removes and replaces their file.
            stop();
        } else {
            EXPECT_NE(refusedStart().find("another program"), std::string::npos);
            EXPECT_EQ(filesOfTheDatabase(), found);
        }
    }
}

TEST_F(DatabaseFile, OneOfAnotherProgramIsRefusedUnchangedWithoutALog) {
    stop();
    // The second file has a table with the name of one of the services' own but with other
    // columns, so a check of table names alone would not refuse it.
    for (const char* sql :
         {"CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')",
          "CREATE TABLE profiles (id text, something blob); INSERT INTO profiles VALUES ('a', 'b')"}) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(writeAnotherProgramsFile(sql, Left::Nothing));
        const std::string bytes = bytesOf(file());

        EXPECT_NE(refusedStart().find("another program"), std::string::npos);
        EXPECT_EQ(bytesOf(file()), bytes);
        expectNoLog();
    }
}

TEST_F(DatabaseFile, OneOfAnotherProgramWithItsLogIsRefusedUnchangedWithoutAnIndexOfTheLog) {
    stop();
    // The checkpoint moves the table into the file, while the row inserted after it stays in the
    // log alone. Both therefore hold something that the refusal must not lose.
    ASSERT_TRUE(writeAnotherProgramsFile("PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT);"
                                         " PRAGMA wal_checkpoint; INSERT INTO notes VALUES ('mine')",
                                         Left::Log));
    const fs::path log = folder.path() / "backend.sqlite-wal";
    ASSERT_TRUE(fs::exists(log));
    const std::string bytes = bytesOf(file()), logBytes = bytesOf(log);

    EXPECT_NE(refusedStart().find("another program"), std::string::npos);
    EXPECT_EQ(bytesOf(file()), bytes);
    EXPECT_EQ(bytesOf(log), logBytes);
    // An ordinary open of a file in WAL mode makes this index, so its absence shows that the
    // refusal was reached without leaving one.
    EXPECT_FALSE(fs::exists(folder.path() / "backend.sqlite-shm"));
}

TEST_F(DatabaseFile, OneOfAnotherProgramKilledBeforeItsFirstCheckpointIsRefusedWithAllBesideItAsItWas) {
    stop();
    for (const Left left : {Left::LogAndItsIndex, Left::Log}) {
        // With no checkpoint, the table is in the log and not yet in the file, so the file alone
        // does not show whose it is. Each round writes everything anew, as the helper first
        // removes what the last one left.
        ASSERT_TRUE(
            writeAnotherProgramsFile("PRAGMA journal_mode = WAL; CREATE TABLE profiles (id text, something blob);"
                                     " INSERT INTO profiles VALUES ('a', 'b')",
                                     left));
        ASSERT_TRUE(fs::exists(folder.path() / "backend.sqlite-wal"));
        const auto found = filesOfTheDatabase();

        EXPECT_NE(refusedStart().find("another program"), std::string::npos);
        EXPECT_EQ(filesOfTheDatabase(), found) << static_cast<int>(left);
    }
}

/// What a kill in the middle of a transaction leaves beside another program's file in rollback mode: the images of the
/// pages that the file would be given back.
std::string anotherProgramsHotJournal(const fs::path& folder) {
    const fs::path file = folder / "notes.db";
    sqlite3* other = nullptr;
    std::string journal;
    // The update touches 2,000 rows of 500 characters, about 1,000,000 bytes, far more than a
    // cache of two pages holds. SQLite must then write changed pages to the file before any
    // commit, and for that the journal must first hold their old images. The journal is read while
    // the transaction is open, because closing rolls it back and deletes the journal.
    if (sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
        sqlite3_exec(other,
                     "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; CREATE TABLE notes (text TEXT);"
                     " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                     " INSERT INTO notes SELECT printf('%0500d', i) FROM n;"
                     " BEGIN; UPDATE notes SET text = 'changed' || text",
                     nullptr, nullptr, nullptr) == SQLITE_OK)
        journal = bytesOf(file.string() + "-journal");
    sqlite3_close(other);
    fs::remove(file);
    return journal;
}

// The services keep their file in WAL mode, and leave no rollback journal even at a kill while they make a new file:
// SQLite would write whatever pages one beside the file holds into it at the open, and delete it.
TEST_F(DatabaseFile, ARollbackJournalBesideItStopsTheStartAndAllStaysAsItWas) {
    const UserId player = newPlayer("kept");
    stop();
    platform::Random random(7);
    std::string garbage(4096, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random.range(0, 256));
    const std::pair<const char*, std::string> journals[] = {
        {"another program's, hot", anotherProgramsHotJournal(folder.path())},
        {"bytes at random", garbage},
        {"an empty one", ""},
    };
    for (const auto& [what, journal] : journals) {
        SCOPED_TRACE(what);
        // The helper returns an empty string when its SQL fails; without this check that case
        // would pass as a second empty journal.
        ASSERT_TRUE(what == std::string_view("an empty one") || journal.size() >= 4096u) << journal.size();
        // Writing an empty string still creates the file, so the last case has a journal of zero
        // bytes beside the database.
        std::ofstream(file().string() + "-journal", std::ios::binary) << journal;
        const auto found = filesOfTheDatabase();
        const std::string refusal = refusedStart();
        EXPECT_NE(refusal.find("a rollback journal " + file().string() + "-journal lies beside it"), std::string::npos)
            << refusal;
        EXPECT_EQ(filesOfTheDatabase(), found);

        // With the journal gone the same file must start and still know its player, which shows
        // that the journal alone was the reason for the refusal.
        fs::remove(file().string() + "-journal");
        start();
        EXPECT_EQ(welcome(player)["Data"]["Profile"]["Data"]["playerName"], "kept");
        stop();
    }
}

} // namespace
} // namespace services
