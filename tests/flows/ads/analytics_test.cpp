/*
 * Plays through launches, matches and claims, then compares what the analytics client reported
 * with what arrived. Reports go two ways: to the game's own backend, read through storedEvents()
 * and eventsNamed(), and to the platform's analytics, read through platformEventNames(). The
 * backend's events carry the id of a profile that has to be created first, so several tests
 * replace the answer to that creation. The platform's events also depend on a readiness flag of
 * the push service, which tests set by hand. Both readers of the backend let a second pass first,
 * so that requests under way can land.
 */
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "flows/ads/ads_test.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics/analytics_request.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/events/event_handler.h"
#include "game/match/facets/match_result.h"
#include "game/match/ftue_manager.h"
#include "game/progression/season_handler.h"
#include "game/social/fcm_handler.h"
#include "platform/http.h"
#include "services/ads/test_ad_network.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Answers every request for a profile in the server's place.
class ScriptedCreation final : public platform::Http {
public:
    // The request still goes to the real transport, and only its answer is swapped. The new
    // completion holds a copy of the old one and reads `reply` when the answer arrives, so a test
    // may change `reply` between requests, but this object has to live until the last answer is
    // in.
    void send(platform::WebRequest request, Completion completion) override {
        if (request.url.ends_with("CreateProfileAnalytics.php"))
            completion = [=, this](platform::WebResponse) { completion(reply); };
        real_.send(std::move(request), std::move(completion));
    }

    platform::WebResponse reply{.status = 200};

private:
    // Has to stand before `inPlace_`: members are initialised in this order, and once this object
    // is provided as the transport, http() would lead back to it and send() would call itself.
    Http& real_ = platform::http();
    platform::Provide<Http> inPlace_{*this};
};

class Analytics : public AdsTest {
protected:
    // Reached through the test manager, so a scene that has set up ABTestManager::manager must be
    // running.
    static ZyndarAnalytics& client() { return *ABTestManager::manager->analytics; }
    // Despite its name, this preference holds the profile's number, with -1 while none is stored.
    // The server's configuration uses the same name for an on/off switch.
    static int storedId() { return preferences().getInt("zyndarAnalyticsOn", -1); }

    /// Each stored event as its name and its own parameters.
    std::vector<std::string> storedEvents() {
        // Works on the whole history of the backend, because the id check below depends on the
        // position of each event. The common fields are checked and then removed, so that the
        // expected lines show only what is particular to an event.
        wait(1);
        std::vector<std::string> lines;
        // Taken by value, since the loop erases fields from it.
        for (Json event : backend().analyticsEvents()) {
            const std::string name = event["eventName"].asString();
            EXPECT_TRUE(event["snapShotParams"].asBool() && event.has("appVersion"));
            // The first event leaves before any profile exists and carries -1; those after it must
            // carry the stored id.
            EXPECT_EQ(event["userId"].asInt(), lines.empty() ? -1 : storedId()) << name;
            for (const char* common : {"userId", "appVersion", "eventName", "snapShotParams"})
                event.erase(common);
            lines.push_back(name + " " + event.dump());
        }
        return lines;
    }

    std::vector<std::string> platformEventNames() {
        std::vector<std::string> names;
        for (const auto& event : standIns().analytics.events())
            names.push_back(event.name);
        return names;
    }
};

TEST_F(Analytics, TheBackendHoldsAFirstRunAndOneMatch) {
    launch({.ads = true});
    tapThrough({"Use", "Guest", "ConfirmProfile", "LetsGo", "Spotlit", "Spotlit", "Spotlit", "BeginTutorial", "Skip",
                "ConfirmSkip"});
    // A shot is possible in the tutorial too, so the manager's absence is what tells that the real
    // match has begun.
    ASSERT_TRUE(waitUntil([] { return !FTUEManager::instance && app::canShoot(); }));
    // Ends the match at once, without playing it.
    MatchResult::instance->userWonTheGame(false);
    waitForControl("Home");

    const std::vector<std::string> expected{
        R"(GameOpen {"physicalDay":1,"TotalGameCount":0,"Gems":5,"Coins":2000,"XP":1})",
        R"(GameOpenNativeInit {})",
        R"(GameOpenNative {})",
        R"(FTUEStart {})",
        R"(InGameStarted {"Mode":"FTUE","TotalMatches":0,"TotalMatchesSpecific":0})",
        R"(FTUESkipTutorial {})",
        R"(FTUECongratulation {})",
        R"(InGameStarted {"Mode":"AI_2","TotalMatches":1,"TotalMatchesSpecific":0})",
        R"(FTUEMatchStart {})",
        R"(PlayWithComputerStart {"physicalDay":1,"TotalGameCount":1,"Gems":5,"Coins":2000,"XP":1,)"
        R"("player_mode":0,"game_mode":0,"difficultyLevel":0})",
        R"(GameOver {"Mode":"AI_2","TotalMatches":2,"TotalMatchesSpecific":1,"Victory":"win"})",
        R"(CoinsSource {"physicalDay":1,"TotalGameCount":1,"Gems":5,"Coins":2050,"value":50,)"
        R"("source":"GAME_WIN_COMPUTER"})",
        R"(PlayWithComputerEnd {"physicalDay":1,"TotalGameCount":1,"Gems":5,"Coins":2050,"XP":1,)"
        R"("player_mode":0,"game_mode":0,"difficultyLevel":0,"isWinner":true})"};
    // Compares the complete list in order, and each event as dumped text. An added event, a
    // changed order or a renamed parameter fails here. The win's 50 coins show as 2000 before
    // CoinsSource and 2050 from there on.
    EXPECT_THAT(storedEvents(), testing::ElementsAreArray(expected));

    const std::vector<Json> profiles = backend().analyticsProfiles();
    ASSERT_EQ(profiles.size(), 1u);
    // The profile carries the number of the player's save, which is a different id from the one in
    // storedId().
    EXPECT_EQ(profiles[0]["ZeriRudezUserId"].asInt(), SaveLoad::savedGames.user_Id);
    EXPECT_EQ(profiles[0]["resolution"].asString(), "540x960");
    EXPECT_EQ(profiles[0]["AdsAB"].asString(), "admob_ironsource");
}

TEST_F(Analytics, AnOnlineMatchReportsItsFeeItsPrizeAndTheTenthMatch) {
    // The interstitials of the home screen begin only past the served count of matches, so 99
    // keeps them out of the way.
    launchWithAds(R"({"shitAdFromAbTesting": 99})");
    // Makes the coming match the tenth, which is what TenMatchCompleted needs.
    AnalyticsData::totalMatches = 9;
    tapThrough({"PlayOnline", "Carrom", "PlayArena0"});
    waitForScene("NewGame");
    // Finding an opponent takes time, hence the longer limit.
    ASSERT_TRUE(waitUntil(app::canShoot, 90));
    MatchResult::instance->userWonTheGame(false);
    wait(5);

    // Looks for these events among others and in no fixed order. The fee is taken before the match
    // is counted, so CoinsSink still has 9 games and the rest have 10. The coins run 2000 - 200 =
    // 1800, then + 400 = 2200.
    EXPECT_THAT(
        storedEvents(),
        testing::IsSupersetOf<std::string>(
            {R"(CoinsSink {"physicalDay":1,"TotalGameCount":9,"Gems":5,"Coins":1800,"value":200,"source":"Looby"})",
             R"(OnlineGameStart {"physicalDay":1,"TotalGameCount":10,"Gems":5,"Coins":1800,"XP":1,)"
             R"("player_mode":0,"game_mode":1,"lobby_mode":0})",
             R"(CoinsSource {"physicalDay":1,"TotalGameCount":10,"Gems":5,"Coins":2200,"value":400,)"
             R"("source":"GAME_WIN_ONLINE"})",
             R"(OnlineGameOver {"physicalDay":1,"TotalGameCount":10,"Gems":5,"Coins":2200,"XP":1,)"
             R"("player_mode":0,"game_mode":1,"lobby_mode":0,"isWinner":true})",
             R"(TenMatchCompleted {})"}));
}

TEST_F(Analytics, ALaterRunUpdatesTheSameProfile) {
    // The first run creates the profile and stores its id. The launch after it has to find that id
    // and update the profile, so one Init event and one profile must remain over both runs.
    inLaunch({}, [&] {
        waitForScene("MainMenu");
        client().init();
        wait(1);
    });
    launch();
    waitForScene("MainMenu");
    client().updateAndroidNotificationId("token");
    EXPECT_EQ(eventsNamed("GameOpenNativeUpdate").size(), 1u);
    EXPECT_EQ(eventsNamed("GameOpenNativeInit").size(), 1u);
    ASSERT_EQ(backend().analyticsProfiles().size(), 1u);
    EXPECT_EQ(backend().analyticsProfiles()[0]["android_notificaion_id"].asString(), "token");
}

TEST_F(Analytics, ACreationThatFailedStoresNoId) {
    launch();
    waitForScene("MainMenu");
    {
        ScriptedCreation server;
        // The answers in turn: success without an id, an error with the id 0, and an id that is
        // not a number.
        for (const char* reply : {R"({"Result": "OK"})", R"({"Result": "Error", "userId": 0})", R"({"userId": "x"})"}) {
            server.reply.body = reply;
            client().init([] { ADD_FAILURE() << "the continuation ran"; });
            // The second that eventsNamed() waits also lets the scripted answer arrive, while
            // `server` is still alive.
            EXPECT_THAT(eventsNamed("GameOpenNative"), IsEmpty());
            EXPECT_EQ(storedId(), -1) << reply;
        }
    }
    // With the real answers back, the same client succeeds in the same launch, so the failures
    // have not blocked a later attempt.
    client().init();
    EXPECT_EQ(eventsNamed("GameOpenNative").size(), 1u);
    EXPECT_GT(storedId(), 0);
}

TEST_F(Analytics, TheServerOrTheTestGroupSwitchesItOff) {
    launch();
    // Served as "on", the group leaves the client off. The second half sets it to "On", so that
    // only the server's switch remains to hold the events back.
    backend().configure(Json::parse(R"({"ABTestGroups": {"analtyics": "on"}})"));
    waitForScene("MainMenu");
    // Without this the platform's list would be empty anyway, and the last check would prove
    // nothing.
    FCMHandler::instance->isFirebaseInitiated = true;
    client().init();
    client().FTUE_EVENT(0);

    ABTestManager::manager->aBTestGroup.getAbTestObject("analtyics")->defaultOption = "On";
    client().parseConfig(Json::object({{"zyndarAnalyticsOn", false}}));
    client().init();
    client().FTUE_EVENT(0);

    EXPECT_THAT(storedEvents(), IsEmpty());
    EXPECT_THAT(backend().analyticsProfiles(), IsEmpty());
    EXPECT_THAT(platformEventNames(), IsEmpty());
}

TEST_F(Analytics, ThePlatformGetsItsShareOnceItIsReady) {
    launchWithAds(R"({"ABTestGroups": {"AdsAB": "ironsource_only"}})");
    // As before the push service's first token, which the launch has already had.
    FCMHandler::instance->isFirebaseInitiated = false;
    // Sent too early, this event is dropped and not kept for later: the platform's list below
    // begins with PlayWithFriendEnd.
    client().FTUE_EVENT(0);
    FCMHandler::instance->isFirebaseInitiated = true;
    // The coins are more than 32 bits can hold and must still arrive in full.
    client().PlayWithFriendEnd(2, 7, 5, 9'000'000'000, 3, 1, true);
    client().fireGameStartEvent();
    // These steps, like the game start above, add nothing to the platform's list.
    for (const int silentStep : {-1, 1, 7, 11})
        client().FTUE_EVENT(silentStep);
    CustomAnalytics::REMOVE_ADS_NEW_YEAR(60);
    MenuRewardPanels::instance->collectGiftWithAd();
    closeAd();

    ASSERT_THAT(platformEventNames(),
                ElementsAre("PlayWithFriendEnd", "REMOVE_ADS_60", "AdShownEvent", "ad_impression"));
    // The platform gets every value as text, in this order, and a true flag as "True".
    const std::vector<platform::AnalyticsParameter> asTexts{
        {"physicalDay", "2"}, {"TotalGameCount", "7"}, {"Gems", "5"},       {"Coins", "9000000000"},
        {"XP", "3"},          {"game_mode", "1"},      {"isWinner", "True"}};
    EXPECT_EQ(standIns().analytics.events().front().parameters, asTexts);
}

TEST_F(Analytics, ASessionStartsOnlyWithAnIdAndEndsWhateverTheServerSays) {
    using enum ANALYTICS_STATE;
    launchWithAds();
    CustomAnalytics& sessions = *CustomAnalytics::Instance();
    // Goes through the request pool directly, without the client's own checks, and waits until the
    // answer has been handled.
    const auto send = [&](ANALYTICS_STATE operation) {
        sessions.getHttpReuestFromPool().request(analyticsUrlOf(operation), operation, Json::object());
        wait(1);
    };
    ScriptedCreation server;
    server.reply = {.status = 200, .body = R"({"Result": "OK"})", .headers = {{"phpsessid", "first"}}};
    send(CREATE_ANALYTICS_PROFILE);
    // An answer without an id starts no session, yet its session header is kept. The second answer
    // brings the id 7 and starts the session, but its header does not replace the first.
    EXPECT_FALSE(sessions.session.IsAnalyticsStarted);

    server.reply = {.status = 200, .body = R"({"Result": "OK", "userId": 7})", .headers = {{"phpsessid", "second"}}};
    send(CREATE_ANALYTICS_PROFILE);
    EXPECT_TRUE(sessions.session.IsAnalyticsStarted);
    EXPECT_EQ(preferences().getInt("zeriRudezUserID"), 7);
    EXPECT_EQ(AnalyticsRequest::sessionID, "first");

    send(CLOSE_SESSION_MIDDLE);
    EXPECT_FALSE(AnalyticsRequest::sessionID);
}

TEST_F(Analytics, ASeasonClaimReportsItsStageOnEachTrack) {
    launchWithAds(R"({"shitAdFromAbTesting": 99})");
    FCMHandler::instance->isFirebaseInitiated = true;
    economy().setMasterXpLevel(3);
    SeasonHandler::setSeasonEnable(true);
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints);
    MenuSeasonPanels::instance->Active_SeasonPanel();
    tapThrough({"Free1", "Video1"});
    // Stops half a second before the video's end; watchVideo() then taps the reward.
    wait(services::TestAdNetwork::videoSeconds - 0.5f);
    watchVideo();
    wait(1);
    ASSERT_EQ(pass.seasonStages[0].video.state, RewardState::Collected);

    const auto stagesOf = [&](std::string_view name) {
        std::vector<std::string> stages;
        for (const Json& event : eventsNamed(name))
            stages.push_back(fmt::format("{}/{}", event["seasonIndex"].asInt(), event["rewardCollectIndex"].asInt()));
        return stages;
    };
    // The stage counts from 1; a video is reported as it is asked for and again as it pays.
    EXPECT_THAT(stagesOf("SeasonFreeRewardCollect"), ElementsAre("56/1"));
    EXPECT_THAT(stagesOf("SeasonVideoRewardCollect"), ElementsAre("56/1", "56/1"));
    const std::vector<std::string> names = platformEventNames();
    // The platform hears of the video reward once, although the backend stores two events for it.
    EXPECT_EQ(std::ranges::count(names, "Season_Sci_Fi_Free_Reward_1"), 1);
    EXPECT_EQ(std::ranges::count(names, "Season_Sci_Fi_Video_Reward_1"), 1);
}

TEST_F(Analytics, AnEventRewardReportsItsStepCountedFromOne) {
    launchWithAds();
    app::scheduleEvents();
    wait(0.5f);
    // A position in the list of events. The report carries the event's type instead, as the check
    // of eventIndex shows.
    constexpr int rotatingBoard = 2;
    Event& event = EventHandler::Instance->getEventAtIndex(rotatingBoard);
    event.AddCurrentToken(event.eventRewardList[0].TokenRequired);
    app::openEventPanel(*this, rotatingBoard);
    wait(3);
    tap("Claim");
    wait(0.5f);
    // Steps count from 0 here and from 1 in the report.
    ASSERT_EQ(event.GetRewardStatus(0), EventRewardStatus::Claimed);

    const std::vector<Json> claims = eventsNamed("EventRewardCollect");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["eventIndex"].asInt(), static_cast<int>(event.eventType));
    EXPECT_EQ(claims[0]["rewardCollectIndex"].asInt(), 1) << "the first step";
}

} // namespace
} // namespace game
