// The game keeps its state in static fields, so a process can hold only one launch. This main gives every
// test a process of its own: when several are selected, it runs itself once for each.

#include "support/child_process.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& program) {
    std::vector<std::string> names;
    for (int suiteIndex = 0; suiteIndex < program.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *program.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            if (test.should_run())
                names.push_back(fmt::format("{}.{}", suite.name(), test.name()));
        }
    }
    return names;
}

class ProcessPerTest : public testing::EmptyTestEventListener {
public:
    explicit ProcessPerTest(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    // The first moment at which the filter has been applied.
    void OnTestProgramStart(const testing::UnitTest& program) override {
        const std::vector<std::string> names = selectedTests(program);
        if (names.size() < 2 && GTEST_FLAG_GET(repeat) == 1)
            return;
        // The shard's tests are chosen now; a child told of the shards too would choose again among its one test,
        // and run nothing in every shard but the first.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");

        int passed = 0;
        int failed = 0;
        for (int round = 0; round < GTEST_FLAG_GET(repeat); ++round) {
            for (const std::string& name : names)
                ++(passesAlone(name) ? passed : failed);
        }
        fmt::print("{} passed, {} failed\n", passed, failed);
        std::exit(failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    bool passesAlone(const std::string& name) const {
        std::vector<std::string> arguments = arguments_;
        arguments.insert(arguments.end(), {"--gtest_filter=" + name, "--gtest_repeat=1", "--gtest_brief=1"});
        const bool passed = support::ChildProcess(support::ownProgram(), arguments).wait() == EXIT_SUCCESS;
        fmt::print("[{:^10}] {}\n", passed ? "OK" : "FAILED", name);
        std::fflush(stdout);
        return passed;
    }

    std::vector<std::string> arguments_;
};

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest(std::move(arguments)));
    return RUN_ALL_TESTS();
}
