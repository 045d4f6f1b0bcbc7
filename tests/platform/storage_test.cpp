/*
 * Checks what reaches the disk through DataFolder, Assets and Preferences, with a temporary folder
 * for each test. Changes to Preferences wait in memory for a flush, so the tests write through one
 * object and open a second one on the same folder to see what was stored. The later tests damage
 * the stored text, limit the file size or kill a writing process, and check what survives.
 */
#include "platform/assets.h"
#include "platform/data_folder.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "support/temporary_folder.h"

#include <csignal>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Storage : testing::Test {
    // Declared before the folder, which takes its path from it and is destroyed first.
    support::TemporaryFolder temporary;
    DataFolder folder{temporary.path() / "data"};
};

TEST_F(Storage, FilesAreOwnerOnlyAndStayInside) {
    folder.write("pictures/a", "bytes");
    EXPECT_EQ(folder.read("pictures/a"), "bytes");
    for (const fs::path& path : {folder.root(), folder.path("pictures"), folder.path("pictures/a")})
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;

    folder.remove("pictures/a");
    EXPECT_EQ(folder.read("pictures/a"), std::nullopt);
    EXPECT_THROW(folder.write("../escape", ""), StorageError);
    EXPECT_THROW(folder.read("/etc/passwd"), StorageError);
    EXPECT_THROW(DataFolder("/proc/nowhere"), StorageError);
}

TEST_F(Storage, OnlyOneCopyHoldsAFolder) {
    {
        // The scope ends the first holder, and its lock with it; the same folder object that was
        // refused inside can then take the lock.
        DataFolder first(folder.root());
        first.lock();
        EXPECT_THROW(folder.lock(), StorageError);
    }
    EXPECT_NO_THROW(folder.lock());
}

TEST_F(Storage, AssetsAreListedInOrderAndMissedByName) {
    for (const char* name : {"scenes/z.xml", "scenes/menu/a.xml", "scenes/.gitkeep", "data/b.json"})
        folder.write(name, name);
    const Assets assets(folder.root());
    EXPECT_EQ(assets.list("scenes"), (std::vector<std::string>{"scenes/menu/a.xml", "scenes/z.xml"}));
    EXPECT_TRUE(assets.list("sounds").empty());
    EXPECT_EQ(assets.read("data/b.json"), "data/b.json");
    EXPECT_THROW(assets.read("data/c.json"), std::runtime_error);
}

TEST_F(Storage, PreferencesComeBackExactlyAndByType) {
    // The length is given because the text holds a zero byte, which would otherwise end it. The
    // bytes are not valid UTF-8 either, so a JSON file cannot carry them as they are.
    const std::string notText("\xff\0\xc3", 3);
    Preferences before(folder);
    before.setInt("int", -7);
    before.setFloat("float", 0.1f);
    before.setString("name", "कैरम \"x\"");
    before.setString("raw", notText);
    before.setInt("gone", 1);
    before.deleteKey("gone");
    before.save();
    ASSERT_TRUE(before.flushIfRequested());

    const Preferences after(folder);
    EXPECT_EQ(after.getInt("int"), -7);
    EXPECT_EQ(after.getFloat("float"), 0.1f);
    EXPECT_EQ(after.getString("name"), "कैरम \"x\"");
    EXPECT_EQ(after.getString("raw"), notText);
    EXPECT_EQ(after.getString("int", "other type"), "other type");
    EXPECT_FALSE(after.hasKey("gone"));
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideNeverOverwritten) {
    const std::vector<std::string> damaged = {"{\"a\": 1, \"b", "[]", "\"a\""};
    for (const std::string& text : damaged) {
        folder.write(Preferences::fileName, text);
        Preferences preferences(folder);
        EXPECT_FALSE(preferences.hasKey("a"));
        preferences.setInt("fresh", 1);
        // The flush puts a new store in place of the damaged one, so the three rounds leave three
        // files set aside, numbered from 1 in the order of the damage.
        EXPECT_TRUE(preferences.flushIfChanged());
    }
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(folder.read("preferences.json.damaged-" + std::to_string(i + 1)), damaged[i]);
}

TEST_F(Storage, AnUnreadableValueIsSetAsideAloneAndNamed) {
    for (const char* value : {"99999999999", "0.5", "[1]", "{\"float\": \"many\"}", "null"}) {
        SCOPED_TRACE(value);
        folder.write(Preferences::fileName, fmt::format(R"({{"name": "Asha", "soundOn": {}, "coins": 7}})", value));
        testing::internal::CaptureStderr();
        const Preferences preferences(folder);
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_FALSE(preferences.hasKey("soundOn"));
        EXPECT_EQ(preferences.getString("name"), "Asha");
        EXPECT_EQ(preferences.getInt("coins"), 7);
        // The value stays in the store as text under a second key: 0.5 comes back as the string
        // "0.5".
        EXPECT_EQ(preferences.getString("soundOn.unreadable"), Json::parse(value).dump());
        EXPECT_THAT(said, testing::HasSubstr("\"soundOn\""));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    EXPECT_FALSE(folder.exists("preferences.json.damaged-1"));
}

TEST_F(Storage, AFullDiskKeepsTheOldStoreAndTheNextSaveCatchesUp) {
    Preferences preferences(folder);
    preferences.setString("profile", "old");
    ASSERT_TRUE(preferences.flushIfChanged());

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{1000, normal.rlim_max};
    // A write past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error, as on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    preferences.setString("profile", std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = preferences.flushIfChanged();
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(Preferences(folder).getString("profile"), "old");
    // Nothing was set since the failed flush, so a true here means that the change was still
    // waiting.
    EXPECT_TRUE(preferences.flushIfChanged());
    EXPECT_EQ(Preferences(folder).getString("profile").size(), 5000u);
}

TEST_F(Storage, AKillWhileSavingLeavesAWholeStore) {
    // The content follows from the generation, so a store that mixes two saves gives itself away:
    // generation 27 has to hold the letter 'b' throughout.
    const auto contentOf = [](int generation) { return std::string(50'000, static_cast<char>('a' + generation % 26)); };
    const auto saveNext = [&](Preferences& preferences) {
        const int generation = preferences.getInt("generation") + 1;
        preferences.setInt("generation", generation);
        preferences.setString("content", contentOf(generation));
        preferences.flushIfChanged();
    };

    Random random(1);
    for (int round = 0; round < 40; ++round) {
        Preferences preferences(folder);
        saveNext(preferences);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it runs none of the checks below and no
        // destructors; the parent's SIGKILL ends it at a random moment.
        while (child == 0)
            saveNext(preferences);
        usleep(static_cast<useconds_t>(random.range(0, 20'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Preferences survivor(folder);
        // The parent's object still holds the generation saved before the fork. The child may have
        // saved any number of times since, or not once.
        ASSERT_GE(survivor.getInt("generation"), preferences.getInt("generation"));
        // Compared inside ASSERT_TRUE, so that a failure does not print two texts of 50,000
        // characters.
        ASSERT_TRUE(survivor.getString("content") == contentOf(survivor.getInt("generation")));
    }
}

} // namespace
} // namespace platform
