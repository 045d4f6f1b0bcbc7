// What carrom-services does with a database file that it cannot trust: it stops before it serves, says which file, and
// writes nothing to it.

#include "platform/random.h"
#include "services/backend/real_services.h"

#include <fstream>
#include <sqlite3.h>

namespace services {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class DatabaseFile : public RealServices {
protected:
    fs::path file() const { return folder.path() / "backend.sqlite"; }

    /// Starts another carrom-services on the folder, and expects it to stop: its output, which names the file.
    std::string refusedStart() {
        support::ChildProcess refused(support::builtProgram("carrom-services"), {"--data-dir", folder.path()},
                                      support::ChildProcess::Streams::PipedWithErrors);
        std::string output;
        while (const std::optional<std::string> line = refused.readLine()) {
            output += *line + "\n";
            if (line->starts_with("Ready"))
                refused.signal(SIGTERM);
        }
        EXPECT_EQ(refused.wait(), EXIT_FAILURE) << output;
        EXPECT_EQ(output.find("Ready"), std::string::npos) << output;
        EXPECT_NE(output.find(file().string()), std::string::npos) << output;
        return output;
    }

    /// Stops the services and puts in place of their file one that another program wrote with `sql`; if it `keepsLog`,
    /// the program stopped with its last writes in its log, whose index went with it.
    bool writeAnotherProgramsFile(const char* sql, bool keepsLog) {
        stop();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().starts_with("backend.sqlite"))
                fs::remove(entry.path());
        sqlite3* other = nullptr;
        const bool written = sqlite3_open(file().c_str(), &other) == SQLITE_OK &&
                             sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (keepsLog)
            sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(other);
        fs::remove(folder.path() / "backend.sqlite-shm");
        return written;
    }

    void expectNoLog() const {
        for (const char* log : {"backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite-journal"})
            EXPECT_FALSE(fs::exists(folder.path() / log)) << log;
    }
};

TEST_F(DatabaseFile, DamagedInItsMiddleItStopsTheStartAndStaysAsItWas) {
    for (int player = 0; player < 150; ++player)
        welcome(-1, Json::object({{"playerName", "P"}, {"story", std::string(3000, 'a' + player % 26)}}));
    stop();
    std::string bytes = bytesOf(file());
    constexpr std::size_t page = 4096;
    ASSERT_GT(bytes.size(), 100 * page);
    platform::Random random(7);
    for (std::size_t at = bytes.size() / page / 2 * page; at < bytes.size() / page / 2 * page + 3 * page; ++at)
        bytes[at] = static_cast<char>(random.range(0, 256));
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << bytes;

    EXPECT_NE(refusedStart().find("damaged"), std::string::npos);
    EXPECT_EQ(bytesOf(file()), bytes);
    expectNoLog();
}

TEST_F(DatabaseFile, OneOfAnotherProgramIsRefusedUnchangedWithoutALog) {
    ASSERT_TRUE(writeAnotherProgramsFile("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", false));
    const std::string bytes = bytesOf(file());

    EXPECT_NE(refusedStart().find("another program"), std::string::npos);
    EXPECT_EQ(bytesOf(file()), bytes);
    expectNoLog();
}

TEST_F(DatabaseFile, OneOfAnotherProgramWithItsLogIsRefusedUnchangedWithoutAnIndexOfTheLog) {
    ASSERT_TRUE(writeAnotherProgramsFile("PRAGMA journal_mode = WAL; CREATE TABLE notes (text TEXT);"
                                         " PRAGMA wal_checkpoint; INSERT INTO notes VALUES ('mine')",
                                         true));
    const fs::path log = folder.path() / "backend.sqlite-wal";
    ASSERT_TRUE(fs::exists(log));
    const std::string bytes = bytesOf(file()), logBytes = bytesOf(log);

    EXPECT_NE(refusedStart().find("another program"), std::string::npos);
    EXPECT_EQ(bytesOf(file()), bytes);
    EXPECT_EQ(bytesOf(log), logBytes);
    EXPECT_FALSE(fs::exists(folder.path() / "backend.sqlite-shm"));
}

} // namespace
} // namespace services
