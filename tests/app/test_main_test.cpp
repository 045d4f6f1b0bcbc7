// The main of every test program: each test in a process of its own, and each exactly once however it is sharded.
#include "platform/data_folder.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

namespace {

/// Sets a variable of the environment, or clears it, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* before = std::getenv(name))
            before_ = before;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(platform::readFile(file).value_or(""));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Four tests, so that every shard of two holds two, each run in a child of its own.
TEST(TestMain, RunsEachTestOnceWhetherShardedOrNot) {
    const support::TemporaryFolder scratch;
    const std::filesystem::path ran = scratch.path() / "ran";
    const ScopedVariable record("TESTS_RAN_FILE", ran.string());
    const struct {
        const char* name;
        std::vector<std::optional<std::string>> shardIndices; // a run for each, of no shard for none
        std::optional<std::string> totalShards;
    } runs[] = {{"unsharded", {std::nullopt}, std::nullopt}, {"in two shards", {"0", "1"}, "2"}};
    for (const auto& [name, shardIndices, totalShards] : runs) {
        SCOPED_TRACE(name);
        std::filesystem::remove(ran);
        const ScopedVariable total("GTEST_TOTAL_SHARDS", totalShards);
        for (const std::optional<std::string>& index : shardIndices) {
            const ScopedVariable shard("GTEST_SHARD_INDEX", index);
            support::ChildProcess program(support::builtProgram("recorded-tests"), {},
                                          support::ChildProcess::Streams::PipedWithErrors);
            const int status = program.wait();
            std::string output;
            while (const std::optional<std::string> line = program.readLine())
                output += *line + '\n';
            EXPECT_EQ(status, 0) << output;
        }
        EXPECT_THAT(linesOf(ran), testing::UnorderedElementsAre("Recorded.First", "Recorded.Second", "Recorded.Third",
                                                                "Recorded.Fourth"));
    }
}

} // namespace
