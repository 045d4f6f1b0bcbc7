#pragma once

#include "platform/cipher.h"
#include "platform/random.h"
#include "services/backend/log_lines.h"
#include "services/backend/real_services.h"

#include <fstream>
#include <sqlite3.h>

namespace services {

namespace fs = std::filesystem;

inline std::string bytesOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What a program that stops with writes in its log leaves beside its file.
enum class Left { Nothing, Log, LogAndItsIndex };

/// carrom-services on a folder of its own, stopped and started again on a database file that it may not trust.
class DatabaseFile : public RealServices {
protected:
    fs::path file() const { return folder.path() / "backend.sqlite"; }

    /// A link as where it leads, a folder as such, a file as its size and a hash of its bytes.
    static std::string fingerprint(const fs::path& path) {
        if (fs::is_symlink(fs::symlink_status(path)))
            return "a link to " + fs::read_symlink(path).string();
        if (fs::is_directory(fs::symlink_status(path)))
            return "a folder";
        const std::string bytes = bytesOf(path);
        std::string hash;
        for (const char byte : platform::sha256(bytes))
            hash += fmt::format("{:02x}", static_cast<unsigned char>(byte));
        return fmt::format("{} bytes, sha256 {}", bytes.size(), hash);
    }

    /// The file and whatever lies beside it, each with its size and a hash of its bytes.
    std::map<std::string, std::string> filesOfTheDatabase() const {
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            if (const std::string name = entry.path().filename().string(); name.starts_with("backend.sqlite"))
                files[name] = fingerprint(entry.path());
        }
        return files;
    }

    /// Everything in a folder and below it, links not followed.
    static std::map<std::string, std::string> everythingIn(const fs::path& root) {
        std::map<std::string, std::string> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            found[entry.path().lexically_relative(root).string()] = fingerprint(entry.path());
        return found;
    }

    void removeTheDatabase() const {
        for (const auto& [name, bytes] : filesOfTheDatabase())
            fs::remove(folder.path() / name);
    }

    void kill() {
        server->signal(SIGKILL);
        server->wait();
    }

    /// Changes the stopped services' file with `sql`, as another program would.
    static bool change(const fs::path& file, const char* sql) {
        sqlite3* other = nullptr;
        const bool changed = sqlite3_open(file.c_str(), &other) == SQLITE_OK &&
                             sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(other);
        return changed;
    }

    /// Damages three pages in the middle of the file: bytes that the quick check reads.
    static void damageTheMiddle(const fs::path& file) {
        std::string bytes = bytesOf(file);
        constexpr std::size_t page = 4096;
        ASSERT_GT(bytes.size(), 100 * page);
        platform::Random random(7);
        for (std::size_t at = bytes.size() / page / 2 * page; at < bytes.size() / page / 2 * page + 3 * page; ++at)
            bytes[at] = static_cast<char>(random.range(0, 256));
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    /// Writes bytes at random over the newest page of the log but the first, and gives every frame its checksum again:
    /// a log whose frames are all sound, and one of whose pages is damaged.
    static void damageTheLog(const fs::path& log) {
        std::string bytes = bytesOf(log);
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t byte = at; byte < at + 4; ++byte)
                value = value << 8 | static_cast<unsigned char>(bytes[byte]);
            return value;
        };
        const auto put = [&](std::size_t at, std::uint32_t value) {
            for (std::size_t byte = at + 4; byte-- > at; value >>= 8)
                bytes[byte] = static_cast<char>(value & 0xff);
        };
        constexpr std::size_t header = 32, frameHeader = 24;
        const bool bigEndianSums = (word(0) & 1) != 0;
        const std::size_t page = word(8), frame = frameHeader + page;
        ASSERT_GT(bytes.size(), header + 2 * frame);
        const std::size_t frames = (bytes.size() - header) / frame;

        // Newer frames are all of the first page, so that this one is the page's newest.
        std::size_t damaged = frames - 1;
        while (damaged > 0 && word(header + damaged * frame) == 1)
            --damaged;
        ASSERT_NE(word(header + damaged * frame), 1u);
        platform::Random random(7);
        for (std::size_t at = header + damaged * frame + frameHeader; at < header + (damaged + 1) * frame; ++at)
            bytes[at] = static_cast<char>(random.range(0, 256));

        // Each frame's sum goes on from the one before, over its first 8 bytes and its page, in pairs of words.
        std::uint32_t first = word(24), second = word(28);
        const auto add = [&](std::size_t from, std::size_t to) {
            for (std::size_t at = from; at < to; at += 8) {
                std::uint32_t x = word(at), y = word(at + 4);
                if (!bigEndianSums) {
                    x = __builtin_bswap32(x);
                    y = __builtin_bswap32(y);
                }
                first += x + second;
                second += y + first;
            }
        };
        for (std::size_t at = header; at + frame <= bytes.size(); at += frame) {
            add(at, at + 8);
            add(at + frameHeader, at + frame);
            put(at + 16, first);
            put(at + 20, second);
        }
        std::ofstream(log, std::ios::binary | std::ios::trunc) << bytes;
    }

    UserId playerWithAStory(int player) {
        const Json local = Json::object({{"playerName", "P"}, {"story", std::string(3000, 'a' + player % 26)}});
        return welcome(-1, local)["Data"]["Profile"]["Data"]["userId"].asLong();
    }

    /// Starts another carrom-services on the folder, and expects it to stop: its output, which names the file.
    std::string refusedStart() { return refusedStart(folder.path(), file().string()); }
    /// On the folder as reached by `dataDir`: its output, which names `named`.
    std::string refusedStart(const fs::path& dataDir, const std::string& named) {
        std::optional<support::ChildProcess> refused;
        launch(refused, dataDir, support::ChildProcess::Streams::PipedWithErrors);
        std::string output;
        while (const std::optional<std::string> line = refused->readLine()) {
            output += *line + "\n";
            if (line->starts_with("Ready"))
                refused->signal(SIGTERM);
        }
        EXPECT_EQ(refused->wait(), EXIT_FAILURE) << output;
        EXPECT_EQ(output.find("Ready"), std::string::npos) << output;
        EXPECT_NE(output.find(named), std::string::npos) << output;
        return output;
    }

    /// Puts in place of the stopped services' file one that another program wrote with `sql`, leaving `left` beside it.
    bool writeAnotherProgramsFile(const char* sql, Left left) {
        removeTheDatabase();
        sqlite3* other = nullptr;
        const bool written = sqlite3_open(file().c_str(), &other) == SQLITE_OK &&
                             sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (left != Left::Nothing)
            sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(other);
        if (left != Left::LogAndItsIndex)
            fs::remove(folder.path() / "backend.sqlite-shm");
        return written;
    }

    /// Starts the services as start() does, and gives what they wrote up to their "Ready", errors among it.
    std::string startWithItsLog() {
        launch(server, folder.path(), support::ChildProcess::Streams::PipedWithErrors);
        std::string output;
        while (const std::optional<std::string> line = server->readLine()) {
            output += *line + "\n";
            if (line->starts_with("Ready"))
                break;
        }
        EXPECT_NE(output.find("Ready"), std::string::npos) << output;
        return output;
    }

    /// Stops the services that startWithItsLog() started, and gives what they wrote after their "Ready".
    std::string stopWithItsLog() {
        if (http)
            http.emplace(config.settings.certificate);
        server->signal(SIGTERM);
        std::string output;
        while (const std::optional<std::string> line = server->readLine())
            output += *line + "\n";
        server->wait();
        return output;
    }

    void expectNoLog() const {
        for (const char* log : {"backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite-journal"})
            EXPECT_FALSE(fs::exists(folder.path() / log)) << log;
    }
};

} // namespace services
