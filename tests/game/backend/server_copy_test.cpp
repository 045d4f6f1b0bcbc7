// Which server's version the device's copy stands on, as each kind of welcome leaves it.
#include "game/backend/server_copy.h"
#include "game/core/managers_test.h"

namespace game {
namespace {

using platform::Json;
using ServerCopyAtAWelcome = ManagersTest;

// Stored again before each case, so a case that expects this number back shows that its reply left
// the version alone.
constexpr int versionBefore = 5;

// Each case lets a welcome begin, hands its reply to ended() and reads what that leaves behind.
// The version, the leave to upload and the owed upload are told apart: a damaged profile keeps the
// old version yet lets uploads go, while a refusal keeps the version and holds them back.
TEST_F(ServerCopyAtAWelcome, RecordsTheServersVersionOnlyFromAnAnswerAboutThePlayersOwnProfile) {
    const struct {
        const char* welcome;
        const char* reply;
        // The highest version that does not count as ahead of the device once the welcome has
        // ended.
        int standsOn;
        bool uploadsGo;
        bool stillOwed;
    } cases[] = {
        {"answered", R"({"Result":"OK","GlobalVersion":7,"Data":{"Profile":{"Result":"OK"}}})", 7, true, true},
        // Whose profile it is cannot be read, so the version in that reply is none of his.
        {"finding the profile damaged",
         R"({"Result":"OK","GlobalVersion":0,"Data":{"Profile":{"Result":"Error","Code":500}}})", versionBefore, true,
         true},
        {"without a version", R"({"Result":"OK","Data":{"Profile":{"Result":"OK"}}})", versionBefore, false, true},
        {"refused", R"({"Result":"Error","Code":403})", versionBefore, false, true},
        {"finding the profile deleted",
         R"({"Result":"OK","GlobalVersion":3,"Data":{"Profile":{"Result":"Error","Code":209}}})", versionBefore, false,
         false},
    };
    launchManagers([] { storeProfile(R"({"User_Id":4711})"); });
    for (const auto& one : cases) {
        SCOPED_TRACE(one.welcome);
        platform::preferences().setInt("serverVersionSeen", versionBefore);
        // Asked before the upload, since the next check wants the upload held back while the
        // welcome is under way.
        ASSERT_TRUE(ServerCopy::mayQueue(HTTP_STATE::WELCOME_API));
        EXPECT_FALSE(ServerCopy::mayQueue(HTTP_STATE::UPDATE_PROFILE)) << "an upload waits for the welcome";
        ServerCopy::ended(HTTP_STATE::WELCOME_API, Json::parse(one.reply));

        // The pair pins the version from both sides: standing on 7, a 7 is not ahead and an 8 is.
        EXPECT_FALSE(ServerCopy::isAheadOfDevice(one.standsOn));
        EXPECT_TRUE(ServerCopy::isAheadOfDevice(one.standsOn + 1));
        EXPECT_TRUE(ServerCopy::isSettled());
        EXPECT_EQ(ServerCopy::mayQueue(HTTP_STATE::UPDATE_PROFILE_TROPHIES), one.uploadsGo);
        EXPECT_EQ(ServerCopy::isOwed(HTTP_STATE::UPDATE_PROFILE), one.stillOwed) << "a deleted profile owes nothing";
    }
}

} // namespace
} // namespace game
