// A test program of four tests that write down that they ran, in the file that TESTS_RAN_FILE names: the test of the
// main that every test program shares counts them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

void writeDown() {
    const char* file = std::getenv("TESTS_RAN_FILE");
    ASSERT_NE(file, nullptr);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::ofstream(file, std::ios::app) << test.test_suite_name() << '.' << test.name() << '\n';
}

TEST(Recorded, First) {
    writeDown();
}

TEST(Recorded, Second) {
    writeDown();
}

TEST(Recorded, Third) {
    writeDown();
}

TEST(Recorded, Fourth) {
    writeDown();
}

} // namespace
