/*
 * Checks the stored form and the counting rules of two player records, the match statistics and
 * the A/B assignment. The statistics tests call AnalyticsData's static functions and then read its
 * static fields or the unpacked text in preferences; the assignment tests start the managers and
 * compare the group they hold with the stored bytes. Stored texts are compared whole, so a changed
 * field order fails as surely as a changed value.
 */
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/core/managers_test.h"
#include "platform/base64.h"
#include "platform/clock.h"

namespace game {
namespace {

using namespace std::string_view_literals;
using platform::Json;
using platform::preferences;
using Statistics = ManagersTest;
using ABTests = ManagersTest;

TEST_F(Statistics, AreStoredAsAFixedDocument) {
    launchEmpty();
    // The wins pass false as the second argument and count as 1V1, the loss passes true and counts
    // as 2V2. The loss in fourth place ends a streak of three, the best, and the two wins after it
    // make the current streak 2.
    for (const bool won : {true, true, true, false, true, true}) {
        AnalyticsData::IncrementMatchesPlayed(true, !won);
        AnalyticsData::IncrementResultValues(true, won);
    }
    AnalyticsData::IncrementMatchesPlayed(false, false);
    AnalyticsData::IncrementResultValues(false, false);
    EXPECT_EQ(unzipped("AnalyticsData"),
              R"({"totalMatches":7,"totalMatches_offline":1,"totalMatches_online":6,"total1V1MatchesOnline":5,)"
              R"("total2V2MatchesOnline":1,"totalVictoriesOnline":5,"totalVictoriesOffline":0,"BestWinStreak":3,)"
              R"("CurrentWinsStreak":2,"total1V1MatchesOffline":1,"total2V2MatchesOffline":0,"totalLossesOnline":1,)"
              R"("totalLossesOffline":1})");
}

TEST_F(Statistics, AMatchThatWasQuitCountsOnceAsALoss) {
    launchEmpty();
    // The mark must outlast a text that cannot be read; the loss is counted with the next one that
    // can.
    preferences().setInt("OnlineGameLeft", 1);
    AnalyticsData::setComplressedJson("damaged");
    EXPECT_TRUE(preferences().hasKey("OnlineGameLeft"));

    AnalyticsData::setComplressedJson(HttpRequestHandler::ZipData(R"({"CurrentWinsStreak":4,"BestWinStreak":4})"));
    AnalyticsData::loadAnalytcisData();
    EXPECT_EQ(AnalyticsData::totalLossesOnline, 1);
    EXPECT_EQ(AnalyticsData::currentWinStreak, 0);
    EXPECT_EQ(AnalyticsData::bestWinStreak, 4);
}

TEST_F(Statistics, CountDaysFromTheFirstStart) {
    launchEmpty();
    platform::SimulatedClock device;
    platform::Provide<platform::Clock> provided(device);
    // The hours add up to 0, 20 and 50. Fifty hours hold two whole days and the count starts at 1,
    // hence day 3.
    for (const auto [hoursLater, day, returns] : {std::array{0, 1, 0}, {20, 1, 0}, {30, 3, 1}}) {
        device.advance(hoursLater * 3600);
        AnalyticsData::CheckPhysicalDay();
        EXPECT_EQ(AnalyticsData::PhysicalDay, day);
        EXPECT_EQ(AnalyticsData::consecuticeDays, returns);
    }
}

TEST_F(ABTests, AnAssignmentIsStoredAsFixedBytesAndHoldsAtTheNextStart) {
    inLaunch(managersOnly(), [] {
        ABTestManager::manager->aBTestGroup.parseConfig(Json::parse(
            R"({"Data":{"ABTestResult":[{"name":"other","result":"x"},{"name":"AdsAB","result":"ironsource_only"}]}})"));
    });
    launchManagers();
    // The sv suffix keeps the zero bytes, at the first of which a plain C string would end.
    EXPECT_EQ(platform::base64Decode(preferences().getString("ABTestGroupKey")),
              "\2\0\0\0\0\2\0On\1\x0f\0ironsource_only"sv);
    const ABTestGroup& group = ABTestManager::manager->aBTestGroup;
    EXPECT_EQ(group.getAdSetting(), AdSetting::IronSourceOnly);
    EXPECT_EQ(group.serializeTestGroup().dump(),
              R"({"ABTestResult":[{"name":"analtyics","result":"On","isResultReceived":false},)"
              R"({"name":"AdsAB","result":"ironsource_only","isResultReceived":true}]})");
}

TEST_F(ABTests, ARecordThatEndsEarlyCountsAsAbsent) {
    // The text says Off, yet the default On is expected: a record cut short is dropped whole, not
    // kept up to the cut.
    launchManagers([] { preferences().setString("ABTestGroupKey", platform::base64Encode("\2\0\0\0\1\3\0Off\1"sv)); });
    EXPECT_TRUE(ABTestManager::manager->aBTestGroup.isAnalyticsOn());
}

} // namespace
} // namespace game
