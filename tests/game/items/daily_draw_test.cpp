// The day's draw of one-time offers counts in the copy that stands: a restore gives its turn back unless the server had
// stored all that it drew.
#include "game/backend/server_copy.h"
#include "game/core/managers_test.h"
#include "game/items/striker_store_data/daily_draw.h"

namespace game {
namespace {

using platform::Json;
using DailyDraw = ManagersTest;

constexpr std::int64_t turnBefore = 1'736'900'000'000;
constexpr HTTP_STATE strikers = HTTP_STATE::STRIKER_STORE_DATA_API;

std::string lastTurn() {
    return platform::preferences().getString("miliForAssignOneTime");
}

void stored(HTTP_STATE upload) {
    ServerCopy::ended(upload, Json::parse(R"({"Result":"OK"})"));
}

/// A restore is asked for, and takes its copy in: whether the turn was given back.
bool restored() {
    daily_draw::beforeRestoring();
    return daily_draw::givesTurnBack();
}

TEST_F(DailyDraw, IsMarkedStoredOnlyOnceNoneOfItsUploadsIsOwed) {
    launchManagers([] { storeProfile(R"({"User_Id":4711})"); });

    // The draw's upload is asked for and has not reached the server when another upload is asked for.
    daily_draw::drawn(turnBefore);
    ServerCopy::mayQueue(strikers);
    daily_draw::beforeUpload();
    EXPECT_TRUE(restored()) << "the copy that comes in does not hold the draw";
    EXPECT_EQ(lastTurn(), std::to_string(turnBefore));

    // Drawn again; this time its upload is stored before the next is asked for, which a later change then owes.
    daily_draw::drawn(turnBefore);
    stored(strikers);
    ASSERT_FALSE(ServerCopy::isOwed(strikers));
    daily_draw::beforeUpload();
    ServerCopy::mayQueue(strikers);
    platform::preferences().setString("miliForAssignOneTime", "1");
    EXPECT_FALSE(restored()) << "the server holds the draw, on every copy that comes from it";
    EXPECT_EQ(lastTurn(), "1");
}

} // namespace
} // namespace game
