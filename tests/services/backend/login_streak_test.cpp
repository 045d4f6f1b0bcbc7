// The daily reward's streak that the devices of one account report, counted and paid once on the server.
#include "platform/clock.h"
#include "services/backend/backend.h"
#include "services/backend/login_streak.h"
#include "services/local_services.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace services {
namespace {

namespace streak = login_streak;

constexpr std::int64_t day = 24 * 3600 * 1000;
/// Noon of a day, in the reward time of a device.
constexpr std::int64_t noon = 20'000 * day + day / 2;

class LoginStreak : public testing::Test {
protected:
    Json ask(const std::string& script, Json request) {
        request.set("appId", 18).set("secretKey", services.clientConfig().settings.backendSecretKey);
        return services.backend().answer("/com/zyndar/api/client/" + script, request);
    }

    UserId newUser() {
        const Json local = Json::object({{"coins", 2000}, {"masterXpLevel", 1}});
        return ask("profile/WelcomeAPIForCarrom.php",
                   Json::object({{"userId", -1}, {"data", local}}))["Data"]["Profile"]["Data"]["userId"]
            .asLong();
    }

    /// A device's check at `time`, with the streak that the device holds, and its claim if it makes one.
    Json report(std::int64_t time, int dayOfStreak = 1, bool collected = false, const char* claim = nullptr,
                std::optional<std::int64_t> claimTime = {}) {
        Json request = Json::object(
            {{"userId", user}, {streak::day, dayOfStreak}, {streak::time, time}, {streak::collected, collected}});
        if (claim)
            request.set(streak::claim, claim).set(streak::claimTime, claimTime.value_or(time));
        return ask("profile/UpdateDailyReward.php", request);
    }

    Json stored() { return ask("profile/GetProfile.php", Json::object({{"userId", user}}))["Data"]; }

    support::TemporaryFolder folder;
    platform::SimulatedClock clock;
    LocalServices services{folder.path(), clock};
    UserId user = newUser();
};

TEST_F(LoginStreak, TheAccountCountsCalendarDaysOfEveryDevicesChecks) {
    struct Check {
        std::int64_t time;
        int deviceDay; ///< what the reporting device had counted on its own
        int day;       ///< the account's day after it
        bool due;      ///< today's reward waits
    };
    const Check checks[] = {
        {noon, 3, 3, false},                    // the first report brings the device's own streak
        {noon + day / 4, 1, 3, false},          // the same day, from a device that counted alone
        {noon + day, 1, 4, true},               // the next day goes on, whatever the device counted
        {noon + day - day / 4, 9, 4, true},     // a device behind, on the day before
        {noon + 3 * day, 5, 1, true},           // a day without a check starts again
        {noon + 3 * day + day / 3, 2, 1, true}, // late on the same day
    };
    bool first = true;
    for (const Check& check : checks) {
        const Json reply = report(check.time, check.deviceDay, first);
        first = false;
        EXPECT_EQ(reply["Result"], "OK");
        EXPECT_EQ(reply["Data"][streak::day].asInt(), check.day) << check.time;
        EXPECT_EQ(reply["Data"][streak::collected].asBool(), !check.due) << check.time;
        EXPECT_EQ(stored()[streak::day].asInt(), check.day);
    }
    EXPECT_EQ(stored()[streak::time].asLong(), noon + 3 * day + day / 3) << "the latest check";
}

TEST_F(LoginStreak, ADayIsPaidToTheFirstClaimAndToItsRepeatOnly) {
    report(noon);
    const Json paid = report(noon + 1000, 1, false, "a-key");
    EXPECT_TRUE(paid["Data"][streak::claimed].asBool());
    EXPECT_TRUE(paid["Data"][streak::collected].asBool());
    EXPECT_FALSE(report(noon + 2000, 1, false, "b-key")["Data"][streak::claimed].asBool()) << "another device";
    EXPECT_TRUE(report(noon + 3000, 1, false, "a-key")["Data"][streak::claimed].asBool()) << "its answer was lost";
    EXPECT_TRUE(report(noon + 4000)["Data"][streak::collected].asBool());
    EXPECT_FALSE(report(noon + 4000)["Data"].has(streak::claimed)) << "a report without a claim";
    EXPECT_FALSE(stored().has(streak::collectedBy)) << "no other player reads the key";

    // The next day a claim of the day before collects nothing: the one that collected it is told so again (its answer
    // was lost), another is not paid. Today's is paid once.
    const Json late = report(noon + day, 1, false, "a-key", noon);
    EXPECT_TRUE(late["Data"][streak::claimed].asBool());
    EXPECT_FALSE(late["Data"][streak::collected].asBool());
    EXPECT_FALSE(report(noon + day, 1, false, "b-key", noon)["Data"][streak::claimed].asBool());
    EXPECT_TRUE(report(noon + day, 2, false, "c-key")["Data"][streak::claimed].asBool());
    EXPECT_FALSE(report(noon + day, 2, false, "a-key")["Data"][streak::claimed].asBool());
}

// Claims of days that are over, whose answers a device never had, go with its next check: each is told whether it
// collected its day, for as long as the services remember that day's claim.
TEST_F(LoginStreak, EarlierClaimsAreToldWhetherTheyCollectedTheirDay) {
    report(noon);
    report(noon, 1, false, "first");
    report(noon + day, 2, false, "second");
    report(noon + 2 * day, 3);
    const auto settled = [&](std::int64_t time, std::initializer_list<std::pair<const char*, std::int64_t>> claims) {
        Json request =
            Json::object({{"userId", user}, {streak::day, 1}, {streak::time, time}, {streak::collected, false}});
        Json earlier = Json::array();
        for (const auto& [key, claimTime] : claims)
            earlier.push(Json::object({{"key", key}, {"time", claimTime}}));
        request.set(streak::earlierClaims, earlier);
        const Json reply = ask("profile/UpdateDailyReward.php", request)["Data"];
        EXPECT_FALSE(reply[streak::collected].asBool()) << "an earlier claim collects nothing now";
        return reply[streak::earlierClaimed];
    };
    EXPECT_EQ(settled(noon + 2 * day, {{"first", noon}, {"second", noon + day}, {"second", noon}, {"third", noon}}),
              Json::parse(R"({"first": true, "second": false, "third": false})"))
        << "a key is paid only the day that it collected";
    EXPECT_EQ(settled(noon + 2 * day, {{"today", noon + 2 * day}}), Json::parse(R"({"today": false})"))
        << "nor does it collect the day that runs";
    EXPECT_EQ(settled(noon + 6 * day, {{"first", noon}, {"second", noon + day}}),
              Json::parse(R"({"first": true, "second": true})"))
        << "after days without a check";
    EXPECT_EQ(settled(noon + streak::keptDays * day, {{"first", noon}, {"second", noon + day}}),
              Json::parse(R"({"first": false, "second": true})"))
        << "a day's claim is kept so long";
    EXPECT_FALSE(stored().has(streak::collectedBefore)) << "no other player reads the keys";

    Json many = Json::array();
    for (int i = 0; i < 40; ++i)
        many.push(Json::object({{"key", "k" + std::to_string(i)}, {"time", noon}}));
    const Json reply = ask(
        "profile/UpdateDailyReward.php",
        Json::object({{"userId", user}, {streak::time, noon + streak::keptDays * day}, {streak::earlierClaims, many}}));
    EXPECT_EQ(reply["Data"][streak::earlierClaimed].size(), streak::mostEarlierClaims);
}

TEST_F(LoginStreak, AnUpdateWithoutTheStreakLeavesIt) {
    report(noon, 2, true);
    EXPECT_EQ(ask("profile/UpdateProfile.php", Json::object({{"userId", user}, {"coins", 5}}))["Result"], "OK");
    const Json profile = stored();
    EXPECT_EQ(profile[streak::day].asInt(), 2);
    EXPECT_TRUE(profile[streak::collected].asBool());
    EXPECT_EQ(profile["coins"].asInt(), 5);
}

} // namespace
} // namespace services
