#include "game/core/server_settings.h"
#include "game/progression/progression_test.h"
#include "game/progression/season_handler.h"
#include "host/headless/headless_host.h"
#include "platform/clock.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::int64_t minute = 60'000;

/// A window that raises the lobby's video reward to 400 coins and 40 gems, shown as 100 % more, found in the
/// preferences as the game stores it.
void storeWindow(const std::string& start) {
    platform::Preferences& prefs = platform::preferences();
    prefs.setInt("isExtraRewardCollected", 1);
    prefs.setString("startExtraRewardTime", start);
    prefs.setInt("isExtraRewardvalue", 400);
    prefs.setInt("isExtraGemsRewardvalue", 40);
    prefs.setInt("extraRewardInPercentanage", 100);
}

/// The device's local time `minutesAgo` before now, as "dd/MM/yyyy HH:mm:ss" with `separator` in the date.
std::string localTime(std::int64_t minutesAgo, char separator = '/') {
    const platform::DateTime t = platform::toDateTime(platform::clock().localMilliseconds() - minutesAgo * minute);
    return fmt::format("{:02}{}{:02}{}{:04} {:02}:{:02}:{:02}", t.day, separator, t.month, separator, t.year, t.hour,
                       t.minute, t.second);
}

bool windowIsOpen() {
    return ServerSettings::lobbyVideoRewards == 400 && ServerSettings::lobbyVideoGemsRewards == 40 &&
           platform::preferences().getInt("isExtraRewardCollected") == 1;
}

void expectClosed(const std::string& what) {
    const platform::Preferences& prefs = platform::preferences();
    EXPECT_EQ(ServerSettings::lobbyVideoRewards, ServerSettings::defaultVideoRewardsValue) << what;
    EXPECT_EQ(ServerSettings::lobbyVideoGemsRewards, ServerSettings::defaultVideoGemsRewardsValue) << what;
    EXPECT_EQ(prefs.getInt("isExtraRewardCollected"), 0) << what;
    EXPECT_EQ(prefs.getString("startExtraRewardTime", "unset"), "") << what;
    EXPECT_EQ(prefs.getInt("isExtraRewardvalue"), ServerSettings::defaultVideoRewardsValue) << what;
    EXPECT_EQ(prefs.getInt("isExtraGemsRewardvalue"), ServerSettings::defaultVideoGemsRewardsValue) << what;
    EXPECT_EQ(prefs.getInt("extraRewardInPercentanage"), 0) << what;
}

class ExtraRewardWindow : public ProgressionTest {
protected:
    static app::LaunchOptions withSeason(std::function<void()> prepare = {}) {
        app::LaunchOptions options = managers(std::move(prepare));
        options.start = [start = options.start] {
            start();
            engine::loadNode("managers/season_clock");
        };
        return options;
    }
    static SeasonHandler& season() { return *SeasonHandler::instance; }
    void passMinutes(std::int64_t minutes) {
        host().clock().setUtcMilliseconds(host().clock().utcMilliseconds() + minutes * minute);
        runFrames(2);
    }
};

TEST_F(ExtraRewardWindow, AStoredWindowRaisesTheLobbyRewardsUntilAnHourAfterItsStartByTheLocalClock) {
    launch(withSeason([] { storeWindow(localTime(30)); }));
    runFrames(2);
    EXPECT_TRUE(windowIsOpen());
    passMinutes(29);
    EXPECT_TRUE(windowIsOpen()) << "59 minutes after its start";

    // Two minutes more on the wall clock, none in UTC: a zone east of the last one.
    host().clock().setTimeZoneOffsetSeconds(120);
    runFrames(2);
    expectClosed("61 minutes after its start on the local clock");
}

TEST_F(ExtraRewardWindow, ItsStartIsReadWithDashesOrSlashesAndOneThatCannotBeReadClosesIt) {
    launch(withSeason());
    struct Case {
        const char* what;
        std::function<std::string()> start;
        bool readable;
    };
    // Started 59 minutes ago; the day (15) is no month, so a day read as the month fails.
    const Case cases[] = {
        {"dd-MM-yyyy", [] { return localTime(59, '-'); }, true},
        {"dd/MM/yyyy", [] { return localTime(59, '/'); }, true},
        {"yyyy-MM-dd", [] { return fmt::format("{:04}-{:02}-{:02} 11:01:00", 2025, 1, 15); }, false},
        {"dots", [] { return localTime(59, '.'); }, false},
        {"both separators", [] { return localTime(59, '/').replace(5, 1, "-"); }, false},
        {"a day of no month", [] { return "31/02/2025 11:01:00"; }, false},
        {"nothing", [] { return ""; }, false},
    };
    for (const Case& each : cases) {
        const std::string start = each.start();
        storeWindow(start);
        season().start();
        runFrames(1);
        if (each.readable) {
            EXPECT_TRUE(windowIsOpen()) << each.what << ": " << start;
            passMinutes(2);
        }
        expectClosed(fmt::format("{}: {}", each.what, start));
    }
}

TEST_F(ExtraRewardWindow, BothResetsCloseIt) {
    launch(withSeason());
    const std::pair<const char*, void (SeasonHandler::*)()> resets[] = {
        {"the season's end", &SeasonHandler::ResetValuesasDefault},
        {"a new season", &SeasonHandler::ResetSeasonData},
    };
    for (const auto& [what, reset] : resets) {
        storeWindow(localTime(0));
        season().start();
        ASSERT_TRUE(windowIsOpen()) << what;
        (season().*reset)();
        expectClosed(what);
    }
}

} // namespace
} // namespace game
