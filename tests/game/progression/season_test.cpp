/*
 * Covers the season pass from earning points to the end of the season: unlocking and claiming
 * stages, storing and reading back their states, merging copies from two devices, and following
 * the schedule. The tests work on the one SeasonHandler that the launch creates, and on the
 * preferences and static flags behind it. Loops over cases therefore put back the starting state
 * before each case. Times come from the headless host's clock, so a test can place a season around
 * the present or move past its end.
 */
#include "game/backend/cavantor_constants.h"
#include "game/backend/stored_documents.h"
#include "game/core/save_load.h"
#include "game/items/striker_store_data.h"
#include "game/progression/progression_test.h"
#include "game/progression/reward_engine.h"
#include "game/progression/season_handler.h"
#include "host/headless/headless_host.h"
#include "platform/clock.h"

namespace game {
namespace {

using platform::Json;

class Season : public ProgressionTest {
protected:
    static app::LaunchOptions withSeason() {
        app::LaunchOptions options = managers();
        // The managers' own start is copied into the capture before the member is overwritten, so
        // the new callback can run it first and then add the season's clock node.
        options.start = [start = options.start] {
            start();
            engine::loadNode("managers/season_clock");
        };
        return options;
    }
    static SeasonHandler& season() { return *SeasonHandler::instance; }
    /// Milliseconds after the epoch of the season's times, `days` from now.
    std::int64_t daysAhead(double days) {
        // The fraction is kept until the product is cut to whole milliseconds: -0.01 days is 864
        // seconds ago, and 1.0 / 24 is an hour ahead.
        return host().clock().utcMilliseconds() - EpochBase + std::int64_t(days * 86'400'000);
    }
    // The field seasonNoofDay carries the end as a time on the same scale as the start, not a
    // number of days.
    static Json config(int id, std::int64_t start, std::int64_t end) {
        return Json::object({{"seasonID", id}, {"seasonStartTime", start}, {"seasonNoofDay", end}});
    }
};

TEST_F(Season, PointsUnlockWhenTheScreenOpensAndAClaimMovesOneStageKeepingTheRest) {
    launch(withSeason());
    SeasonHandler& pass = season();
    const int first = pass.seasonStages[0].requiredPoints;
    // One point short of the first stage, so the slider stands just below full, at (first - 1) /
    // first.
    pass.AddSeasonPoint(first - 1);
    EXPECT_FLOAT_EQ(pass.getSliderValue(), float(first - 1) / float(first));
    // The 1 completes the stage and the 250 is surplus, which has to survive the claim below.
    pass.AddSeasonPoint(1 + 250);
    EXPECT_EQ(pass.seasonStages[0].free.state, RewardState::Lock) << "nothing unlocks before the screen opens";
    pass.updateSeasonPoint();
    EXPECT_EQ(pass.seasonStages[0].free.state, RewardState::Avaliable);
    EXPECT_EQ(pass.seasonStages[0].video.state, RewardState::Avaliable);

    // Collecting is played by setting the state by hand; the call after it moves the stage on and
    // takes the stage's price from the points. From first + 250 that leaves 250, in memory and in
    // the saved game alike.
    pass.seasonStages[0].free.state = RewardState::Collected;
    pass.updateSeasonPoint_AT_COLLECT_REWARD();
    pass.updateSeasonPoint();
    EXPECT_EQ(pass.MyCurrentStage(), 1);
    EXPECT_EQ(pass.MyRewardPoint(), 250);
    EXPECT_EQ(SaveLoad::savedGames.seasonRewardPoint, 250);
    // A later stage that the surplus already pays for waits in Animation and becomes available
    // when the animation is reported complete.
    EXPECT_EQ(pass.seasonStages[1].free.state, RewardState::Animation);
    pass.AnimationCompleteState();
    EXPECT_EQ(pass.seasonStages[1].video.state, RewardState::Avaliable);

    int told = 0;
    SeasonHandler::seasonStageEvent.connect(keeper(), [&](int stage) { told = stage; });
    // The stage is held at 20, the end of the track, yet listeners hear the number that was asked
    // for. At the end the slider stays full.
    pass.setMyCurrentStage(25);
    EXPECT_EQ(pass.MyCurrentStage(), 20);
    EXPECT_EQ(told, 25);
    EXPECT_FLOAT_EQ(pass.getSliderValue(), 1);
}

TEST_F(Season, TheStoredStatesReadBackByPositionAndCollectedItemsAreListed) {
    launch(withSeason());
    SeasonHandler& pass = season();
    // Rows carry no stage number, so position alone ties a row to its stage. As the checks show, a
    // stored 1 reads as Collected, and 3 as Unlock.
    Json rows = Json::array();
    rows.push(Json::object({{"freeRewardState", 1}, {"videoRewardState", 1}})); // row 0
    // The unknown 7 falls back to Lock. The 4 does so too for a video reward, although the next
    // row's free reward reads it as Animation.
    rows.push(Json::object({{"freeRewardState", 7}, {"videoRewardState", 4}})); // unknown, and an animation
    rows.push(Json::object({{"freeRewardState", 4}, {"videoRewardState", 3}})); // row 2
    // Fills up to 25 rows, five more than there are stages, so that reading must stop by itself;
    // writing back gives 20 again.
    for (int extra = 3; extra < 25; ++extra)
        rows.push(Json::object({{"freeRewardState", 1}, {"videoRewardState", 1}}));
    platform::preferences().setString(SeasonHandler::storageKey, Json::object({{"Season", rows}}).dump());
    pass.LoadDataSeason();
    EXPECT_EQ(pass.seasonStages[1].free.state, RewardState::Lock);
    EXPECT_EQ(pass.seasonStages[1].video.state, RewardState::Lock);
    EXPECT_EQ(pass.seasonStages[2].free.state, RewardState::Animation);
    EXPECT_EQ(pass.seasonStages[2].video.state, RewardState::Unlock);
    EXPECT_EQ(pass.seasonStages[19].free.state, RewardState::Collected) << "the first 20 entries apply";
    EXPECT_EQ(Json::parse(pass.GetSeasonDataString())["Season"].size(), 20u);
    // Loading also fills the list of collected striker skins, whose first entry must be found
    // again by its id. The unknown id 99 falls back to a default name, or to a picture without a
    // name.
    EXPECT_FALSE(pass.strikerSkinList.empty());
    EXPECT_EQ(pass.getStrikerName(pass.strikerSkinList.front().id), pass.strikerSkinList.front().strikerName);
    EXPECT_EQ(pass.getStrikerName(99), "Fame");
    EXPECT_EQ(pass.getSeasonPuckName(99), "Marble");
    EXPECT_TRUE(pass.getAvatarIcon(99).name.empty());

    platform::preferences().setString(SeasonHandler::storageKey, "not a document");
    pass.LoadDataSeason();
    EXPECT_EQ(pass.seasonStages[0].free.state, RewardState::Collected) << "an unreadable document changes nothing";
}

TEST_F(Season, ARestoredCopyBringsTheSeasonThatItIsOfWithItsPlaceOnTheTrack) {
    launch(withSeason());
    SeasonHandler& pass = season();
    platform::Preferences& prefs = platform::preferences();
    using Stand = std::tuple<std::string, int, int>;
    // Puts the device at a season start, points and stage. The start is kept as text in the
    // preferences, but the written document carries it as a number.
    const auto standAt = [&](const Stand& stand) {
        prefs.setString(SeasonHandler::seasonStartKey, std::get<0>(stand));
        pass.setMyRewardPoint(std::get<1>(stand));
        pass.setMyCurrentStage(std::get<2>(stand));
    };
    const auto stand = [&] {
        return Stand{prefs.getString(SeasonHandler::seasonStartKey), pass.MyRewardPoint(), pass.MyCurrentStage()};
    };
    const Stand own{"1000", 7, 2};
    standAt(own);
    // Written from the device's own stand, so its rows can serve all copies below, which differ
    // just in season, points and stage.
    const Json written = Json::parse(pass.GetSeasonDataString());
    EXPECT_EQ(written["seasonStartTime"], Json(std::int64_t{1000}));
    EXPECT_EQ(written["myRewardPoints"], Json(7));
    EXPECT_EQ(written["currentStage"], Json(2));

    const Json& rows = written["Season"];
    struct Case {
        const char* what;
        Json document;
        Stand taken;
    };
    // Start 2000 differs from the device's 1000, so its 3 points and stage 1 replace 7 and 2
    // although both are lower. Missing fields, numbers sent as text and negative points leave the
    // device's values alone.
    const Case cases[] = {
        {"a copy of another season, a stage further on",
         Json::object({{"Season", rows}, {"seasonStartTime", 2000}, {"myRewardPoints", 3}, {"currentStage", 1}}),
         {"2000", 3, 1}},
        {"one from before it carried them", Json::object({{"Season", rows}}), own},
        {"values that cannot be read",
         Json::object({{"Season", rows}, {"seasonStartTime", "2000"}, {"myRewardPoints", -3}, {"currentStage", "1"}}),
         own},
    };
    for (const Case& each : cases) {
        // The first case leaves the device in season 2000, so each case begins from its own stand
        // again.
        standAt(own);
        prefs.setString(SeasonHandler::storageKey, each.document.dump());
        pass.takeInRestoredCopy();
        EXPECT_EQ(stand(), each.taken) << each.what;
    }
}

// Stage 1 needs 10 points and stage 2 15. A copy's first reward, stage and points: {free state, stage, points}.
TEST_F(Season, CopiesChangedOnTwoDevicesKeepTheLaterSeasonOrBothDevicesPointsAndClaimsWithEachStagePaidOnce) {
    launch(withSeason());
    const auto copy = [](std::int64_t start, RewardState first, int stage, int points) {
        Json rows = Json::array({Json::object({{"freeRewardState", int(first)}, {"videoRewardState", 0}}),
                                 Json::object({{"freeRewardState", 0}, {"videoRewardState", 0}})});
        return Json::object(
            {{"Season", rows}, {"seasonStartTime", start}, {"myRewardPoints", points}, {"currentStage", stage}});
    };
    // The last state that both devices shared: 2 points and nothing claimed. What each side has
    // beyond it counts as earned there.
    const Json base = copy(1000, RewardState::Lock, 0, 2);
    struct Case {
        const char* what;
        Json server, own, base, merged;
    };
    // Points are compared with the price of claimed stages added back. In the second case the
    // server has 10 + 1 = 11 and the device 6, so 11 + 6 - 2 = 15 were earned in all, and the one
    // claimed stage leaves 5. When both claimed it, 11 + 13 - 2 = 22 less a single 10 leaves 12. A
    // base from season 500 cannot be subtracted, so the larger of 5 and 6 stands.
    const Case cases[] = {
        {"points earned on each add up", copy(1000, RewardState::Lock, 0, 5), copy(1000, RewardState::Lock, 0, 6), base,
         copy(1000, RewardState::Lock, 0, 9)},
        {"a claim on one keeps the other's points", copy(1000, RewardState::Collected, 1, 1),
         copy(1000, RewardState::Lock, 0, 6), base, copy(1000, RewardState::Collected, 1, 5)},
        {"a stage claimed on both is one claim, its points spent once", copy(1000, RewardState::Collected, 1, 1),
         copy(1000, RewardState::Collected, 1, 3), base, copy(1000, RewardState::Collected, 1, 12)},
        {"a reward taken on one is taken, though the other holds it available",
         copy(1000, RewardState::Avaliable, 0, 12), copy(1000, RewardState::Collected, 1, 2), base,
         copy(1000, RewardState::Collected, 1, 12)},
        {"an unlocked reward is not locked again", copy(1000, RewardState::Lock, 0, 12),
         copy(1000, RewardState::Avaliable, 0, 12), base, copy(1000, RewardState::Avaliable, 0, 22)},
        {"without a base of that season, the more points stand", copy(1000, RewardState::Lock, 0, 5),
         copy(1000, RewardState::Lock, 0, 6), copy(500, RewardState::Lock, 0, 2), copy(1000, RewardState::Lock, 0, 6)},
        {"of two seasons the server's later one stands whole", copy(2000, RewardState::Lock, 0, 1),
         copy(1000, RewardState::Collected, 1, 6), base, copy(2000, RewardState::Lock, 0, 1)},
        {"and so does the device's", copy(1000, RewardState::Collected, 1, 6), copy(2000, RewardState::Lock, 0, 1),
         base, copy(2000, RewardState::Lock, 0, 1)},
    };
    // Takes the merge registered for the season's storage key, which expects the server's copy,
    // the device's and the base in that order.
    const auto merge = documentOwner(CavantorConstants::SEASON_SAVE_STORAGE_KEY).merge;
    for (const Case& each : cases)
        EXPECT_EQ(Json::parse(merge(each.server, each.own, each.base)).dump(), each.merged.dump()) << each.what;
}

TEST_F(Season, TheScheduleEnablesOnlyThisBuildsSeasonWhileItsEndLiesAhead) {
    launch(withSeason());
    struct Case {
        const char* what;
        Json config;
        bool enabled;
    };
    // Season 56 is the one accepted here. An older current season gives way to its announced
    // successor, which is enabled two days before its start, so a start that lies ahead does not
    // hold it back.
    const Case cases[] = {
        {"this season, ending ahead", config(56, daysAhead(-3), daysAhead(10)), true},
        {"this season, ended", config(56, daysAhead(-3), daysAhead(-0.01)), false},
        {"a newer season", config(57, daysAhead(-3), daysAhead(10)), false},
        {"the next one is this build's, not begun yet",
         Json::object({{"seasonID", 55},
                       {"next_seasonID", 56},
                       {"next_season_startTime", daysAhead(2)},
                       {"next_season_endTime", daysAhead(30)}}),
         true},
    };
    for (const Case& each : cases) {
        // Clears what the previous configuration left, so that each result comes from its own.
        SeasonHandler::restart();
        SeasonHandler::setConfig(each.config);
        EXPECT_EQ(SeasonHandler::IsSeasonEnable, each.enabled) << each.what;
    }
    // The last case named 55 as current and 56 as next, so the successor's id is the one kept.
    EXPECT_EQ(SeasonHandler::server_SeasonID, 56);
}

TEST_F(Season, TheEndOfTheSeasonTakesItsSkinsAndPointsButKeepsEventSkins) {
    launch(withSeason());
    SeasonHandler::setConfig(config(56, daysAhead(-3), daysAhead(1.0 / 24)));
    ASSERT_TRUE(SeasonHandler::IsSeasonEnable);
    season().AddSeasonPoint(7);
    StrikerStoreData& store = *StrikerStoreData::instance;
    // Two values side by side: 20 belongs to the season and is reset to -1, while 21 belongs to an
    // event and must stay.
    store.strikers.at(0).strikerSkinValue = 20;
    store.strikers.at(1).strikerSkinValue = 21;
    // 3,601 seconds, one more than the hour that the season had left. The test makes no call that
    // ends it; that happens in the frames run next.
    host().clock().setUtcMilliseconds(host().clock().utcMilliseconds() + 3'601'000);
    runFrames(2);
    EXPECT_FALSE(SeasonHandler::IsSeasonEnable);
    EXPECT_EQ(season().MyRewardPoint(), 0);
    EXPECT_EQ(store.strikers.at(0).strikerSkinValue, -1);
    EXPECT_EQ(store.strikers.at(1).strikerSkinValue, 21);
}

TEST_F(Season, TheCountdownShowsDaysOrSeconds) {
    // From a full day on, the text drops the seconds: 90,061,000 ms is a day, an hour, a minute
    // and a second, and the second is not shown. One second below the day, the form with seconds
    // still applies.
    const std::pair<std::int64_t, const char*> cases[] = {
        {90'061'000, "1d:1h:1m"}, {3'723'000, "1h:2m:3s"}, {86'399'000, "23h:59m:59s"}, {86'400'000, "1d:0h:0m"}};
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(SeasonHandler::GetTimeStringfromMilliseconnds(milliseconds), text);
}

} // namespace
} // namespace game
