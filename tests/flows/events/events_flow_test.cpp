// The timed events as a player meets them: the menu, the tickets, and the event matches to their end.
#include "app/driver/commands.h"
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/camera.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/leader_board_player_data.h"
#include "game/backend/replies/rankings.h"
#include "game/core/app_links.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/core/match_status.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/player_profile_manager.h"
#include "game/events/event_handler.h"
#include "game/events/event_manager.h"
#include "game/events/event_reward_handler.h"
#include "game/events/event_rewards.h"
#include "game/events/event_screens.h"
#include "game/events/events_ui.h"
#include "game/items/iap_manager.h"
#include "game/items/item.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"
#include "game/match/facets/match_result.h"
#include "game/social/social_network_handler.h"
#include "host/headless/headless_host.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "support/game_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using platform::Json;

// The slot index of the rotating board. The skins added in the tests below carry it as their
// eventId too.
constexpr int rotatingBoard = 2;

// Drives the events both by taps and by direct calls on the game's singletons. The accessors
// return references to live objects, so a test that writes a ticket count or a score changes what
// the game itself reads next.
class EventFlows : public support::GameTest {
protected:
    // The schedule comes after the menu is entered, and the half second lets the home screen take
    // it up before a test looks at it.
    void launchAtHome() {
        launch({.offline = true});
        app::enterMenu(*this);
        app::scheduleEvents();
        wait(0.5f);
    }

    static EventHandler& events() { return *EventHandler::Instance; }
    static Event& slot(int index) { return events().getEventAtIndex(index); }
    // Dereferences the match's own manager, so call it only once an event's match is up.
    static EventManager& variant() { return *EventManager::instance; }

    void openPanel(int index) {
        app::openEventPanel(*this, index);
        wait(3);
    }

    // A shot too weak to pocket anything. The six seconds let the pieces rest and the turn be
    // judged. A failed ASSERT leaves only this helper, not the test that called it.
    void dryShot() {
        ASSERT_TRUE(waitUntil(app::canShoot));
        app::shoot(*this, {.power = 0.04f});
        wait(6);
    }

    static bool isUp(std::string_view path) { return engine::findNode(path) && engine::findNode(path)->isShown(); }

    /// Every slot's run ended a moment ago.
    static void endAllEvents() {
        // Times are in milliseconds: each run ended 1 ms ago and began 1e9 ms, about eleven and a
        // half days, before that.
        const double over = EventHandler::getCurrentTimeInMillis() - 1;
        Json ended = Json::array();
        for (int i = 0; i < 3; ++i)
            ended.push(Json::object({{"ServerVersion", 2}, {"ServerStartTime", over - 1e9}, {"ServerEndTime", over}}));
        events().setConfig(Json::object({{"CarromEventList", ended}}));
    }
};

// Walks the entry through its states in one launch: nothing scheduled, three events running, then
// all of them over. The network stays off, so the reason given is the same at both ends.
TEST_F(EventFlows, TheMenuListsTheRunningEventsOrSaysWhyNone) {
    launch({.offline = true});
    app::enterMenu(*this);
    EXPECT_FALSE(isUp("OpenEvents/Shine")) << "no event runs before a schedule";
    tap("OpenEvents");
    wait(0.5f);
    EXPECT_TRUE(shows("CHECK YOUR INTERNET CONNECTION")) << "the entry says why none runs";
    tap("Back");
    app::scheduleEvents();
    wait(0.5f);
    EXPECT_TRUE(isUp("OpenEvents/Shine"));
    tap("OpenEvents");
    waitForControl("Play0");
    for (const char* card : {"Play0", "Play1", "Play2"})
        EXPECT_TRUE(canTap(card)) << card;
    EXPECT_TRUE(shows("Event ends in"));
    // Each card names its event, and no two alike.
    const std::set<std::string> names{EventHandler::title(0), EventHandler::title(1), EventHandler::title(2)};
    // A set drops duplicates, so three entries prove three different titles.
    EXPECT_EQ(names.size(), 3u);
    for (const std::string& name : names)
        EXPECT_TRUE(shows(name)) << name;

    tap("Back");
    endAllEvents();
    wait(0.5f);
    EXPECT_FALSE(isUp("OpenEvents/Shine"));
    tap("OpenEvents");
    wait(0.5f);
    EXPECT_FALSE(canTap("Play0"));
    EXPECT_TRUE(shows("CHECK YOUR INTERNET CONNECTION")) << "offline";
}

// With no event running, the entry says why: no network, none scheduled yet, or a newer version that has them. It
// says so in the language chosen while it is open too.
TEST_F(EventFlows, WithNoEventTheEntrySaysWhyAndOffersAnUpdateWhereOneHasThem) {
    // One state of the entry. The English text is held to a literal, and the key fetches the same
    // message in the second language.
    struct Case {
        bool online;
        const char* versionOnServer; // null: the same as this build's
        const char* says;
        const char* key;
        bool offersUpdate;
    };
    // The second row gives the order of the reasons: without a network, a newer version on the
    // server changes nothing and no update is offered.
    const Case cases[] = {
        {false, nullptr, "CHECK YOUR INTERNET CONNECTION", "CHECK_YOUR_INTERNET_CONNECTION", false},
        {false, "999", "CHECK YOUR INTERNET CONNECTION", "CHECK_YOUR_INTERNET_CONNECTION", false},
        {true, nullptr, "COMING SOON", "COMING_SOON", false},
        {true, "999", "New events are now available!", "NEW_EVENTS_ARE_NOW_AVAILABLE_1", true},
    };
    for (const Case& each : cases) {
        inLaunch({.offline = !each.online}, [&] {
            app::enterMenu(*this);
            wait(1);
            endAllEvents();
            // Written before the entry is opened, because the entry compares the versions to
            // choose its message.
            platform::preferences().setString(
                "VersionOnServer", each.versionOnServer ? each.versionOnServer : platform::device().appVersion());
            tap("OpenEvents");
            wait(0.5f);
            const std::string label =
                fmt::format("online {} server {}", each.online, each.versionOnServer ? "newer" : "same");
            EXPECT_FALSE(canTap("Play0")) << label;
            EXPECT_TRUE(shows(each.says)) << label;
            // The panel stays open across the change, so a text set only on opening would still be
            // in English here.
            Localise::selectLanguage("Malayalam");
            EXPECT_TRUE(shows(StringConstants::text(each.key))) << label << " in Malayalam";
            Localise::selectLanguage("English");
            ASSERT_EQ(canTap("Update"), each.offersUpdate) << label;
            // Leaves only the lambda; the loop goes on with the next case.
            if (!each.offersUpdate)
                return;
            tap("Update");
            // Exactly one address was opened, so the tap did not open it twice.
            EXPECT_THAT(host().openedUrls(), testing::ElementsAre(AppLinks::appUrl()));
        });
    }
}

TEST_F(EventFlows, TheOnlineEventsPanelsStepAsideForTheWholeSearch) {
    launch({});
    app::enterMenu(*this);
    app::scheduleEvents();
    wait(0.5f);
    openPanel(1);
    tap("PlayWithTicket");
    // Checked in each of three seconds, so that a panel which comes back in the middle of the
    // search is caught too.
    for (int second = 0; second < 3; ++second) {
        wait(1);
        EXPECT_EQ(MenuNavigation::instance->currentState, GameState::matchMakingPanel);
        EXPECT_FALSE(canTap("PlayWithTicket") || canTap("Play1")) << "at second " << second;
    }
    back();
    wait(1);
    EXPECT_TRUE(canTap("PlayWithTicket")) << "the search ends on the event's panel";
}

// Follows one event's tickets through play, refill and an empty count, where gems are the way left
// to play.
TEST_F(EventFlows, ATicketRefillsAfterItsPeriodAndGemsPayWithout) {
    launchAtHome();
    openPanel(rotatingBoard);
    EXPECT_TRUE(shows("5/5"));
    tap("PlayWithTicket");
    waitForScene("NewGame");
    EXPECT_EQ(slot(rotatingBoard).eventTicket, 4);
    // Forty minutes pass inside the match, enough for the one ticket just spent: 5 became 4 and is
    // 5 again.
    wait(2400);
    EXPECT_EQ(slot(rotatingBoard).eventTicket, 5) << "the manager refills in every scene";

    EventConstants::ResetBooleans(); // to the home screen, not back to the event
    app::enterMenu(*this);
    slot(rotatingBoard).eventTicket = 0;
    // Exactly the price of one play, so the balance ends at 0. With no ticket left, the gems alone
    // can open the match.
    EconomyManager::instance->setMasterDiamonds(25);
    openPanel(rotatingBoard);
    EXPECT_TRUE(shows("0/5"));
    EXPECT_FALSE(engine::findNode("PlayWithTicket")->get<engine::Button>()->isInteractable());
    tap("PlayForGems");
    waitForScene("NewGame");
    EXPECT_EQ(EconomyManager::instance->masterDiamonds(), 0);
}

// The first dry shot is forgiven and the second ends the round, so the two calls to dryShot below
// are not alike.
TEST_F(EventFlows, TheRotatingBoardFailsOnTheSecondDryShotAndPaysItsScoreOnce) {
    launchAtHome();
    EconomyManager::instance->setMasterDiamonds(25);
    openPanel(rotatingBoard);
    tap("PlayWithTicket");
    waitForScene("NewGame");
    dryShot();
    EXPECT_FALSE(canTap("GiveUp")) << "the opening shot may pocket nothing";
    // Set between the two dry shots, since the second ends the round and the score must be there
    // to be paid.
    variant().currentRotatingBoardItemsCollected = 70;
    dryShot();
    waitForControl("GiveUp");
    EXPECT_FALSE(engine::findNode("RocketContinue/ForGems")->get<engine::Button>()->isInteractable())
        << "25 gems are not more than 25";
    // A round of points has no level to fail: it is over, and what it collected is paid.
    EXPECT_TRUE(shows("ROUND OVER"));
    EXPECT_FALSE(shows("LEVEL FAILED"));
    tap("GiveUp");
    wait(2);
    EXPECT_TRUE(canTap("EventContinue"));
    EXPECT_TRUE(shows("WELL PLAYED!"));
    EXPECT_FALSE(shows("LEVEL FAILED"));
    EXPECT_EQ(slot(rotatingBoard).CurrentToken, 70);
    // Gives a late second payment time to show: paid twice, the tokens would stand at 140.
    wait(5);
    EXPECT_EQ(slot(rotatingBoard).CurrentToken, 70);
}

TEST_F(EventFlows, ASoloEventsLossIsHeardOnceAsItFailsAndNotAgainOnItsResult) {
    launchAtHome();
    app::runCommand(*this, "event 2");
    dryShot();
    // Empties the record of sounds, so that the next call returns only what the second shot
    // brings.
    takeSounds();
    dryShot();
    waitForControl("GiveUp");
    EXPECT_EQ(std::ranges::count(takeSounds(), "game/lose"), 1) << "the offer to continue comes with the loss";
    tap("GiveUp");
    // Long enough for the match's own result to come up under the event's, which is when the sound
    // could play again.
    wait(6);
    ASSERT_TRUE(canTap("EventContinue"));
    EXPECT_EQ(std::ranges::count(takeSounds(), "game/lose"), 0) << "the match's result under it is silent";
}

TEST_F(EventFlows, TheRotatingBoardsResultIsTitledForItsEventWithNoMultiplierOverIt) {
    launchAtHome();
    app::runCommand(*this, "event 2");
    dryShot();
    dryShot();
    waitForControl("GiveUp");
    tap("GiveUp");
    wait(6);
    ASSERT_TRUE(canTap("EventContinue"));
    // The label belongs to the match's result, so it must be up before its text is worth
    // comparing.
    ASSERT_TRUE(isUp("PlayType")) << "the match's result lies under the event's";
    EXPECT_EQ(engine::findNode("PlayType")->get<engine::Label>()->text(), EventHandler::title(rotatingBoard));
    EXPECT_FALSE(isUp("Rockets"));
}

TEST_F(EventFlows, AShotThatWinsAsItFailsShowsOnlyTheWin) {
    launchAtHome();
    app::runCommand(*this, "event 2");
    ASSERT_TRUE(waitUntil(app::canShoot));
    // The hand-over asks for the continue offer, then the same shot's pieces are scored and win.
    variant().rotatingBoardChallangeLost();
    MatchResult::instance->userWonTheGame(false);
    EventsUIManager::Instance->openEventCompleteView(true);
    // Outlasts the delay after which the offer to continue would have appeared; an earlier look
    // would prove nothing.
    wait(4);
    EXPECT_FALSE(canTap("GiveUp"));
    EXPECT_TRUE(canTap("EventContinue"));
}

// Follows the two views of a failed level and their bars, with looks placed before, during and
// after each movement.
TEST_F(EventFlows, TheViewsTakeTheEventCameraAndFillTheirBarsOverTime) {
    launchAtHome();
    app::runCommand(*this, "event 0");
    ASSERT_TRUE(waitUntil(app::canShoot));
    EventsUIManager& views = *EventsUIManager::Instance;
    // Each call checks two things: that just one of the two cameras is on, and which one it is.
    const auto eventCameraIsOn = [&] {
        EXPECT_NE(views.gameCamera->isEnabled(), views.eventCamera->isEnabled()) << "exactly one camera is on";
        return views.eventCamera->isEnabled();
    };
    EXPECT_FALSE(eventCameraIsOn());
    views.OpenPauseView();
    EXPECT_TRUE(eventCameraIsOn());
    views.ClosePauseView();
    EXPECT_FALSE(eventCameraIsOn());

    // One piece collected makes half of the level, hence the 0.5 at which the bars below stop or
    // start.
    variant().currentEventChallangeLevelInfo.currentCollected = 1;
    views.openEventHalfFailedPopUp();
    waitForControl("GiveUp");
    EXPECT_TRUE(eventCameraIsOn());
    EXPECT_TRUE(shows("LEVEL FAILED")) << "a challenge level fails";
    engine::Slider& offer = *views.eventLevelFailedPopup->diyaEventCloselyFailedViews->progressSlider;
    EXPECT_EQ(offer.value(), 0) << "the bar waits before it fills";
    // A look in mid-movement: above 0 the bar has started, below 0.5 it has not arrived. The next
    // second takes it to the end.
    wait(0.9f);
    EXPECT_GT(offer.value(), 0);
    EXPECT_LT(offer.value(), 0.5f) << "it fills over a second";
    wait(1);
    EXPECT_FLOAT_EQ(offer.value(), 0.5f);

    // Given up, the failed result shows how far the level came, then drains; it lies over the match's own result.
    tap("GiveUp");
    wait(0.1f);
    EXPECT_TRUE(eventCameraIsOn());
    // The view holds several layouts, of which the one for this event is shown. The ASSERT below
    // must come before the iterator is dereferenced.
    const auto shown = std::ranges::find_if(views.eventLevelCompletedView->eventViews,
                                            [](const auto& view) { return view->node().isShown(); });
    ASSERT_NE(shown, views.eventLevelCompletedView->eventViews.end());
    engine::Slider& result = *(*shown)->progressSlider;
    EXPECT_FLOAT_EQ(result.value(), 0.5f);
    // The bar now runs the other way, from 0.5 down, so about a second after the tap it lies
    // between the two ends.
    wait(0.9f);
    EXPECT_GT(result.value(), 0);
    EXPECT_LT(result.value(), 0.5f);
    wait(4);
    EXPECT_EQ(result.value(), 0);
    // The number beside the bar drains along with it, from the collected count to 0.
    EXPECT_EQ((*shown)->collectedFromLevelTxt->text(), "0");
    EXPECT_TRUE(canTap("EventContinue"));
}

TEST_F(EventFlows, TheRulesHeartIsLostAfterItsBeatsAndWholeAgainWhenReopened) {
    launchAtHome();
    const auto heartIs = [](std::string_view look) { return isUp("HeartsRule/Heart/" + std::string(look)); };
    // The second round is the real test: the first leaves the heart broken and its cover at 10,
    // and reopening must bring back the whole heart and a cover at 0.
    for (int opening = 0; opening < 2; ++opening) {
        events().HandleEventRulesPopup(true, 0);
        wait(1);
        EXPECT_TRUE(heartIs("Whole"));
        EXPECT_EQ(engine::findNode("HeartsRule/Heart/Cover")->get<engine::Slider>()->value(), 0);
        // Between one and four seconds after opening, the heart goes from whole to broken.
        wait(3);
        EXPECT_TRUE(heartIs("Broken"));
        EXPECT_EQ(engine::findNode("HeartsRule/Heart/Cover")->get<engine::Slider>()->value(), 10);
        tap("EventRulesOk");
        wait(1);
    }
}

TEST_F(EventFlows, HeartsNeverFallBelowNone) {
    launchAtHome();
    app::runCommand(*this, "event 0");
    ASSERT_TRUE(waitUntil(app::canShoot));
    // Starts below none on purpose: losing one more heart would give -2, and the count must come
    // to 0 instead.
    variant().currentEventChallangeLevelInfo.heartsGiven = -1;
    variant().challangeEventHearBreak();
    wait(2);
    EXPECT_EQ(variant().currentEventChallangeLevelInfo.heartsGiven, 0);
    // Five hearts are asked for, and the count must end at the number of slots that the screen has
    // for them.
    variant().ContinueChallenge(5);
    EXPECT_EQ(variant().currentEventChallangeLevelInfo.heartsGiven, variant().heartSlots());
}

TEST_F(EventFlows, AClaimedStepStaysClaimedWhenAGainIsAnimatedAgain) {
    launchAtHome();
    Event& event = slot(rotatingBoard);
    // Enough tokens to unlock the first step of the reward track, which is the one claimed below.
    event.AddCurrentToken(600);
    openPanel(rotatingBoard);
    // The balance before the claim. Both later checks subtract it, so a second payment would make
    // the difference larger than what was paid first.
    const int coins = static_cast<int>(EconomyManager::instance->masterCoins());
    EXPECT_EQ(event.GetRewardStatus(0), EventRewardStatus::Unlocked);
    const engine::Node& plate = UIEventPlayView::Instance->eventRewards->rewardItems[0]->image->node();
    EXPECT_EQ(plate.localScale(), Vec3(1)) << "the unlocked step's shake has settled";
    tap("Claim");
    wait(0.5f);
    EXPECT_EQ(event.GetRewardStatus(0), EventRewardStatus::Claimed);
    const int paid = static_cast<int>(EconomyManager::instance->masterCoins()) - coins;
    EXPECT_EQ(paid, event.eventRewardList[0].RewardValue);

    // Back before the animation of a new gain ends, and again: the gain is shown once more.
    event.AddCurrentToken(100);
    // The sum of the 600 and the 100 tokens added above.
    event.displayCurrentToken = 700;
    tap("Back");
    waitForControl("Play2");
    tap("Play2");
    wait(5);
    EXPECT_EQ(event.GetRewardStatus(0), EventRewardStatus::Claimed);
    // Taps the step that is already claimed, the way a player might try to collect it again.
    tap("Plate");
    wait(0.5f);
    EXPECT_EQ(static_cast<int>(EconomyManager::instance->masterCoins()) - coins, paid) << "nothing more is paid";
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Counts the event leaderboard's requests, and passes every request on.
class BoardRequests final : public platform::Http {
public:
    void send(platform::WebRequest request, Completion completion) override {
        // Compares the end of the address, so the server part in front does not matter. It is read
        // here because the request is moved away below.
        if (request.url.ends_with(HttpRequestHandler::getUrl(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD)))
            ++count;
        real_.send(std::move(request), std::move(completion));
    }
    int count = 0;

private:
    // The order of these two members matters. This one takes the current service before the next
    // puts this object in its place; the other way round, send would call itself without end.
    platform::Http& real_ = platform::http();
    platform::Provide<platform::Http> provided_{*this};
};

// Compares the time shown in the picker with the event's own text, first at once and then a day
// later, without closing the picker.
TEST_F(EventFlows, AnEventsSkinInThePickerCountsDownWithItsEvent) {
    launchAtHome();
    EventRewardHandler::getInstance()->strikerSkinList.push_back(
        {.id = 21, .strikerName = "Rocket", .eventId = rotatingBoard});
    MenuItemPanels::instance->Active_DeActiveStrikerSkin(true);
    wait(1.5f);
    ASSERT_TRUE(isUp("StrikerSkins/Content/Skin2/Time"));
    // Finds the label anew on each call, so it holds no pointer to a row that the picker may have
    // rebuilt.
    const auto shown = [] {
        return engine::findNode("StrikerSkins/Content/Skin2/Time/Left")->get<engine::Label>()->text();
    };
    const std::string opened = shown();
    EXPECT_EQ(opened, slot(rotatingBoard).getEventTime(false));

    // A day later, with the picker still open, the days left have moved on.
    constexpr double day = 24 * 3600;
    // The event must have more than 25 hours left, or it would be over after the jump and its skin
    // would have no time to show.
    ASSERT_GT(slot(rotatingBoard).ServerEndTime - EventHandler::getCurrentTimeInMillis(), (day + 3600) * 1000);
    host().clock().advance(day);
    // The picker redraws its times at intervals, so it needs a moment after the jump.
    wait(1.5f);
    EXPECT_NE(shown(), opened);
    EXPECT_EQ(shown(), slot(rotatingBoard).getEventTime(false));
}

// The items wear an event's skin as they wear the season's: the striker in use shows it, and its tab offers the
// chooser.
TEST_F(EventFlows, TheStrikerInUseWearsAWonEventSkin) {
    launchAtHome();
    EventRewardHandler::getInstance()->strikerSkinList.push_back(
        {.id = 21, .strikerIcon = "strikers/09", .strikerName = "Rocket", .eventId = rotatingBoard});
    // Puts on the skin added above by its id, 21; the name must then come from the skin and not
    // from the striker.
    StrikerStoreData::instance->striker(0).strikerSkinValue = 21;
    EXPECT_EQ(Item::inUse(ItemKind::Striker).look().name, "Rocket");
    tap("ItemsTab");
    wait(1);
    EXPECT_TRUE(canTap("Skin"));
}

using EventLeaderboard = EventFlows;

// Opens the boards of the three slots in turn, then feeds replies by hand to check the rows, the
// prizes and the player's own row.
TEST_F(EventLeaderboard, AskOnlyForTheEventsWithABoardAndShowWhatComes) {
    launch({});
    app::enterMenu(*this);
    app::scheduleEvents();
    PlayerProfileManager::instance->playerUser_Id = 7;
    // Made after the launch, so requests sent while the menu loaded are not counted.
    BoardRequests requests;
    events().HandleEventLeaderBoardPanel(true, 2);
    wait(3);
    EXPECT_EQ(requests.count, 1);
    EXPECT_EQ(HttpRequestHandler::Current_Event_LB_Index, 44);

    // The board is closed before another slot's is opened; here and below the calls come in pairs.
    events().HandleEventLeaderBoardPanel(false, -1);
    events().HandleEventLeaderBoardPanel(true, 0);
    wait(3);
    EXPECT_EQ(requests.count, 1) << "the challenge event has no board, and must not write to another's";
    EXPECT_TRUE(isUp("NoBoard"));

    // A reply without the player's own row, and prizes by rank.
    events().HandleEventLeaderBoardPanel(false, -1);
    events().HandleEventLeaderBoardPanel(true, 1);
    wait(3);
    // The ranks lie on both sides of two limits: 50 still wins 15, 51 wins 2500 coins, and 101 is
    // past the last prize.
    std::vector<EventLeaderBoardPlayerData> rows(3);
    for (int i = 0; i < 3; ++i)
        rows[static_cast<std::size_t>(i)].rank = std::array{50, 51, 101}[static_cast<std::size_t>(i)];
    // Puts the rows where a reply would leave them. The call to ActiveLeaderBoard then draws the
    // list from there.
    HttpRequest::worldEventLeaderBoardData = rows;
    UIEventLeaderboardPopup::Instance->ActiveLeaderBoard(1, false);
    wait(0.2f);
    // None of the three rows is marked as the player's, so the row for his own place stays hidden.
    EXPECT_FALSE(UIEventLeaderboardPopup::Instance->worldminePlyerData->node().isActive());
    const auto prize = [](std::string_view row) {
        return engine::findNode(fmt::format("{}/Prize/Value", row))->get<engine::Label>()->text();
    };
    EXPECT_EQ(prize("Rank0"), "15");
    EXPECT_EQ(prize("Rank1"), "2500");
    EXPECT_EQ(prize("Rank2"), "") << "rank 101 wins nothing";
    EXPECT_TRUE(isUp("Rank1/Prize/Icon"));
    EXPECT_FALSE(isUp("Rank2/Prize/Icon"));

    // The player's own row past the prizes, in a row that showed a prize before.
    rows[0].rank = 150;
    rows[0].isMine = true;
    HttpRequest::worldEventLeaderBoardData = rows;
    UIEventLeaderboardPopup::Instance->ActiveLeaderBoard(1, false);
    wait(0.2f);
    for (const char* row : {"Rank0", "EventLeaderboard/Mine"}) {
        EXPECT_EQ(prize(row), "") << row;
        EXPECT_FALSE(isUp(fmt::format("{}/Prize/Icon", row))) << row;
    }
    EXPECT_TRUE(isUp("EventLeaderboard/Mine"));

    // A full board: all of its 100 ranks are rows of the list, the coin prizes of 51 to 100 among them.
    rows.assign(101, {});
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].rank = int(i) + 1;
    HttpRequest::worldEventLeaderBoardData = rows;
    UIEventLeaderboardPopup::Instance->ActiveLeaderBoard(1, false);
    wait(0.2f);
    EXPECT_EQ(UIEventLeaderboardPopup::Instance->worldPlayerData.size(), 100u);
    ASSERT_TRUE(isUp("Rank99"));
    EXPECT_EQ(engine::findNode("Rank99/Rank")->get<engine::Label>()->text(), "100");
    EXPECT_EQ(prize("Rank99"), "2500");
    EXPECT_TRUE(isUp("Rank0/Prize/Icon"));
    EXPECT_FALSE(engine::findNode("Rank100"));
}

} // namespace
} // namespace game

namespace game {
namespace {

/// Counts the requests that go to one operation's script.
class Requests final : public platform::Http {
public:
    // Looks the script up once, for the operation given, so each request needs only a comparison.
    explicit Requests(HTTP_STATE operation) : script_(HttpRequestHandler::getUrl(operation)) {}

    void send(platform::WebRequest request, Completion completion) override {
        if (request.url.ends_with(script_))
            ++count;
        real_.send(std::move(request), std::move(completion));
    }
    int count = 0;

private:
    std::string script_;
    platform::Http& real_ = platform::http();
    platform::Provide<platform::Http> provided_{*this};
};

// Puts on a frame and a striker skin from events, lets the runs end, and expects both to be taken
// off and the new state to be sent.
TEST_F(EventFlows, AtTheEndOfARunItsItemsGoBackAndTheStoreGoesUp) {
    launch({});
    app::enterMenu(*this);
    app::scheduleEvents();
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    player.playerUser_Id = 7;
    EventRewardHandler& rewards = *EventRewardHandler::getInstance();
    rewards.AssignIconOnFrame(8);
    rewards.AssignIconOnStriker(23);
    // An event's frame is kept as 100 plus its id, so frame 8 becomes 108.
    EXPECT_EQ(player.playerFrameValue, 108);
    ASSERT_TRUE(rewards.getFrameIcon(8));
    EXPECT_EQ(player.playerFrameImage, rewards.getFrameIcon(8)) << "the profile wears the event's frame";
    wait(1);
    EXPECT_EQ(player.playerFrameValue, 108) << "its event runs";

    // Counting starts only here, so uploads caused by putting the items on do not pass for the one
    // at the end of the run.
    Requests uploads(HTTP_STATE::ALL_STORE_DATA_API);
    const double now = EventHandler::getCurrentTimeInMillis();
    Json over = Json::array();
    for (int i = 0; i < 3; ++i)
        over.push(Json::object({{"ServerVersion", 2}, {"ServerStartTime", now - 1e9}, {"ServerEndTime", now - 1}}));
    events().setConfig(Json::object({{"CarromEventList", over}}));
    wait(3);
    // The event's 108 has given way to a value below 4.
    EXPECT_LT(player.playerFrameValue, 4);
    // -1 stands for no skin, and every striker is checked, not only the one that wore it.
    for (const Strikers& striker : StrikerStoreData::instance->strikers)
        EXPECT_EQ(striker.strikerSkinValue, -1) << striker.name;
    EXPECT_GE(uploads.count, 1);
    EXPECT_FALSE(isUp("OpenEvents/Shine"));
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(EventFlows, TheTestersControlsMoveTheLevelAndAddTokens) {
    launchAtHome();
    EXPECT_FALSE(canTap("EventLevelUp")) << "absent from a release";
    // Adds the controls to the running menu; the check above has shown that they are not there
    // without this.
    engine::loadNode("menu/debug_controls", &MenuNavigation::instance->node());
    tap("OpenDebug");
    waitForControl("EventLevelUp");
    tap("EventLevelUp");
    EXPECT_EQ(slot(0).ChallengesWon, 1);
    // Tapping a field makes it take the typed text: slot 2 first, then 40 tokens, and the button
    // applies both.
    tap("Slot");
    type("2");
    tap("Tokens");
    type("40");
    tap("AddEventTokens");
    EXPECT_EQ(slot(2).CurrentToken, 40);
    EXPECT_EQ(slot(2).displayCurrentToken, 40) << "the reward track animates the gain";
}

TEST_F(EventFlows, TheTestersButtonOnTheChallengePanelUnlocksTheNextLevel) {
    launchAtHome();
    app::openMenuView(*this, "EventPlayForLevels");
    EXPECT_FALSE(canTap("UnlockEventLevel")) << "absent from a release";
    // Loaded under the panel itself, since the button belongs to it.
    engine::loadNode("menu/event_debug_play", MenuNavigation::instance->node().find("EventPlay"));
    const int won = slot(0).ChallengesWon;
    // The rules lie over the panel when it opens and must be closed before the button can be
    // reached.
    tap("EventRulesOk");
    tap("UnlockEventLevel");
    EXPECT_EQ(slot(0).ChallengesWon, won + 1);
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(EventFlows, EveryChallengeLevelIsWonByItsShots) {
    // One list for each level, holding the sideways positions of its shots: level 0 is won by two
    // shots, at -0.3 and 0.3.
    const std::vector<std::vector<float>> shots{{-0.3f, 0.3f}, {-0.45f, 0.45f}, {-0.45f, 0.0f, 0.45f}};
    for (std::size_t level = 0; level < shots.size(); ++level) {
        // Each level in a launch of its own, as a player comes back to the event.
        inLaunch({.offline = true}, [&] {
            app::enterMenu(*this);
            ASSERT_TRUE(app::runCommand(*this, fmt::format("event-level {}", level))["ok"].asBool());
            slot(0).SubEventTicket(1); // as the play button pays
            // Stored before the match starts, so that the match begins with the payment already
            // made.
            events().SaveData(true);
            // Read after the payment: with 5 tickets at first this is 4, and the win must bring it
            // back to 5.
            const int tickets = slot(0).eventTicket;
            ASSERT_TRUE(app::runCommand(*this, "event 0")["ok"].asBool());
            EXPECT_EQ(variant().currentEventChallangeLevel, static_cast<int>(level));
            for (const float x : shots[level]) {
                ASSERT_TRUE(waitUntil(app::canShoot));
                app::shoot(*this, {.x = x, .degrees = 90, .power = 0.6f});
                // Lets the pieces come to rest and the shot be judged before the next one, or
                // before the result is read.
                wait(7);
            }
            EXPECT_TRUE(MatchStatus::instance->isWinLoseOccured) << "level " << level;
            EXPECT_EQ(variant().currentEventChallangeLevelInfo.heartsGiven, 3) << "every shot pocketed a special";
            EXPECT_EQ(slot(0).ChallengesWon, static_cast<int>(level) + 1);
            EXPECT_EQ(slot(0).eventTicket, tickets + 1) << "a won level gives its ticket back";
        });
    }
}

// The opposite of the test above: the level goes on after a shot that pockets nothing, but with
// one heart less.
TEST_F(EventFlows, AChallengeLevelsDryShotCostsAHeart) {
    inLaunch({.offline = true}, [&] {
        app::enterMenu(*this);
        ASSERT_TRUE(app::runCommand(*this, "event-level 0")["ok"].asBool());
        ASSERT_TRUE(app::runCommand(*this, "event 0")["ok"].asBool());
        ASSERT_TRUE(waitUntil(app::canShoot));
        EXPECT_EQ(variant().currentEventChallangeLevelInfo.heartsGiven, 3) << "the first turn follows no shot";
        app::shoot(*this, {.x = 0, .degrees = 90, .power = 0.05f});
        // The turn comes back only after the shot has been judged, so the hearts are read at the
        // right time: 3 have become 2.
        ASSERT_TRUE(waitUntil(app::canShoot));
        EXPECT_EQ(variant().currentEventChallangeLevelInfo.heartsGiven, 2);
        EXPECT_FALSE(MatchStatus::instance->isWinLoseOccured);
    });
}

} // namespace
} // namespace game

namespace game {
namespace {

// Each back key takes away one layer: first the offer, then the events screen, and then it reaches
// home.
TEST_F(EventFlows, TheTicketOfferNeverOutlivesTheEventsScreenNorHoldsTheBackKey) {
    launchAtHome();
    EconomyManager::instance->setMasterXpLevel(3);
    tap("OpenEvents");
    waitForControl("Buy"); // the offer that the screen brings along, once a run
    back();
    EXPECT_FALSE(isUp("EventTicketOffer"));
    tap("OpenTicketOffer");
    waitForControl("Buy");
    back();
    EXPECT_FALSE(isUp("EventTicketOffer"));
    EXPECT_TRUE(canTap("Play0")) << "the events screen under it stays";
    back();
    EXPECT_TRUE(canTap("PlayOnline"));

    // Clears the mark that the offer was shown in this run, so that the screen will bring it along
    // again.
    events().TicketPopupSession = false;
    tap("OpenEvents");
    tap("Back"); // before the offer has come
    // Time for an offer already on its way to appear. It must not come up once its screen is gone.
    wait(1);
    EXPECT_FALSE(isUp("EventTicketOffer"));
    back();
    EXPECT_TRUE(canTap("Quit")) << "the back key reaches the home screen";
}

TEST_F(EventFlows, BoughtTicketsReachTheOpenPanel) {
    launchAtHome();
    // Set before the panel opens, so the panel has to change by itself when the purchase arrives.
    slot(rotatingBoard).eventTicket = 0;
    openPanel(rotatingBoard);
    EXPECT_TRUE(shows("0/5"));
    EXPECT_TRUE(shows("80 INR")) << "the pack's price on its button";
    tap("BuyTickets");
    waitForControl("ConfirmPurchase");
    tap("ConfirmPurchase");
    wait(2);
    EXPECT_EQ(slot(rotatingBoard).eventTicket, 20);
    EXPECT_EQ(slot(0).eventTicket, 5) << "the rotating board's own pack";
    // The total grows with the pack, so twenty tickets read as 20/20 and not as 20/5.
    EXPECT_TRUE(shows("20/20"));
}

TEST_F(EventFlows, EachTicketPackFillsItsOwnEventsOrAll) {
    launchAtHome();
    using Ids = StoreProductIds;
    // By slot: the challenge event, the online event, the rotating board.
    const std::pair<Ids::Id, std::array<int, 3>> packs[] = {
        {Ids::event_ticket_Pack1, {20, 0, 0}},
        {Ids::event_ticket_Pack2, {0, 20, 0}},
        {Ids::event_ticket_Pack3, {0, 0, 20}},
        {Ids::event_ticket_Pack, {20, 20, 20}},
    };
    for (const auto& [pack, tickets] : packs) {
        // Emptied before each pack; otherwise the 20 tickets of the first pack would still be in
        // slot 0 when the second expects 0 there.
        for (int i = 0; i < 3; ++i)
            slot(i).eventTicket = 0;
        IAP_Manager::BuyProductID(pack);
        waitForControl("ConfirmPurchase");
        tap("ConfirmPurchase");
        wait(1);
        // Compares all three slots at once, so tickets that land in the wrong event fail as surely
        // as missing ones.
        EXPECT_EQ((std::array{slot(0).eventTicket, slot(1).eventTicket, slot(2).eventTicket}), tickets) << pack;
    }
    EXPECT_TRUE(events().eventInfo.isTicketPurchased) << "the offer for every event is bought";
}

} // namespace
} // namespace game

namespace game {
namespace {

/// A board's reply: one entry for each user id, ranked in that order, the player's own among them at `mineRank`.
Json boardReply(const std::vector<int>& userIds, int mineRank) {
    Json top = Json::array();
    // Rank and value follow from the place in the list: with users 11, 12 and 13, user 12 has rank
    // 2 and value 999.
    for (std::size_t i = 0; i < userIds.size(); ++i)
        top.push(Json::object({{"userId", userIds[i]},
                               {"rank", static_cast<int>(i) + 1},
                               {"playerName", fmt::format("Player {}", userIds[i])},
                               {"value", 1000 - static_cast<int>(i)},
                               {"xpLevel", 3},
                               {"countryFlag", 0},
                               {"playerimagevalue", 0}}));
    // The player's row travels beside the top list and does not shift it: for users 12 and 14 with
    // the player at 2, both user 14 and the player carry rank 2.
    const Json mine = Json::object({{"userId", PlayerProfileManager::instance->playerUser_Id},
                                    {"rank", mineRank},
                                    {"playerName", "Me"},
                                    {"value", 10},
                                    {"xpLevel", 1},
                                    {"countryFlag", 0},
                                    {"playerimagevalue", 0}});
    return Json::object({{"top", top}, {"mine", mine}});
}

// Gives an empty text for a missing or hidden row, so one comparison tells that a row shows
// nobody.
std::string nameIn(std::string_view row) {
    const engine::Node* name = engine::findNode(fmt::format("{}/Name", row));
    return name && name->isShown() ? name->get<engine::Label>()->text() : "";
}

TEST_F(EventLeaderboard, TheFriendsTabListsTheFriendsOnTheBoardAndThePlayer) {
    launchAtHome();
    PlayerProfileManager::instance->playerUser_Id = 7;
    // Two friends, both among the six users of the first reply and neither in the later ones.
    SocialNetworkHandler::Instance->challengableFrList = {SocialData{.userId = 11}, SocialData{.userId = 13}};
    events().HandleEventLeaderBoardPanel(true, 1);
    wait(1);
    tap("FriendsTab");
    // Hands the reply over directly, since this launch has no network to fetch one.
    onLeaderboard(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD, boardReply({11, 12, 13, 14, 15, 16}, 8));
    wait(0.2f);
    EXPECT_EQ(nameIn("Friend0"), "Player 11");
    EXPECT_EQ(nameIn("Friend1"), "Player 13");
    EXPECT_EQ(nameIn("Friend2"), "") << "the player, ranked 8th, stands below his friends";
    EXPECT_EQ(nameIn("FriendMine"), "Me");
    EXPECT_FALSE(isUp("NoFriendOnBoard"));

    // Near the top the player keeps his place among them; with no friend on the board, the tab says so.
    onLeaderboard(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD, boardReply({12, 14}, 2));
    wait(0.2f);
    EXPECT_EQ(nameIn("Friend0"), "Me");
    EXPECT_EQ(nameIn("Friend1"), "") << "rows of the longer list before are gone";
    EXPECT_EQ(nameIn("FriendMine"), "");
    EXPECT_TRUE(isUp("NoFriendOnBoard"));

    tap("WorldTab");
    onLeaderboard(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD, boardReply({12, 14}, 3));
    wait(0.2f);
    EXPECT_EQ(nameIn("Rank0"), "Player 12");
    EXPECT_EQ(nameIn("Rank1"), "Player 14");
    EXPECT_FALSE(isUp("Friends"));
}

TEST_F(EventLeaderboard, ThePrizesLieOverTheBoardAndTheBackKeyClosesThemFirst) {
    launchAtHome();
    events().HandleEventLeaderBoardPanel(true, 1);
    waitForControl("BoardRules");
    tap("BoardRules");
    waitForControl("BoardRulesOk");
    // The prizes are those of the board opened above, so the text also shows that the right
    // event's list is used.
    EXPECT_TRUE(shows("2500")) << "ranks 51 to 100 of the second event";
    back();
    wait(0.5f);
    EXPECT_FALSE(canTap("BoardRulesOk"));
    EXPECT_TRUE(canTap("FriendsTab"));
    back();
    wait(0.5f);
    EXPECT_FALSE(canTap("FriendsTab"));
}

/// Records the address of every request.
class Addresses final : public platform::Http {
public:
    void send(platform::WebRequest request, Completion completion) override {
        // Copied before the request is moved on. All addresses are kept, so a test can also prove
        // that one was not asked for.
        sent.push_back(request.url);
        real_.send(std::move(request), std::move(completion));
    }
    // Compares whole addresses, not just their ends.
    int count(std::string_view url) const { return static_cast<int>(std::ranges::count(sent, url)); }
    std::vector<std::string> sent;

private:
    platform::Http& real_ = platform::http();
    platform::Provide<platform::Http> provided_{*this};
};

TEST_F(EventLeaderboard, OtherPlayersPicturesComeOnlyOverHttpsAndOddValuesShowDefaults) {
    launchAtHome();
    // In place before the board opens, so no picture request can go out unseen.
    Addresses addresses;
    events().HandleEventLeaderBoardPanel(true, 2);
    wait(1);
    const std::string good = "https://pictures.test/asha.png";
    // Four addresses that must not be fetched: plain http, a local file, one of more than 2000
    // characters, and one with no host.
    const std::vector<std::string> hostile{"http://pictures.test/asha.png", "file:///etc/passwd",
                                           "https://pictures.test/" + std::string(2000, 'a'), "https://"};
    std::vector<EventLeaderBoardPlayerData> rows;
    for (const std::string& url : hostile)
        rows.push_back({{.rank = 1, .playerImageValue = PlayerProfileManager::socialPictureValue, .playerUrl = url}});
    rows.push_back({{.rank = 2, .playerImageValue = PlayerProfileManager::socialPictureValue, .playerUrl = good}});
    // Values that name no picture, frame or flag of ours.
    rows.push_back({{.rank = 3, .countryFlag = -3, .playerImageValue = 99'999}, 1'000'000'000});
    // Numbers far outside any list, both above and below, must lead to default pictures instead of
    // an index past the end.
    rows.push_back({{.rank = 4, .countryFlag = 1 << 30, .playerImageValue = -7}, -5});
    rows.push_back({{.rank = 5, .playerImageValue = 104}, 105});
    HttpRequest::worldEventLeaderBoardData = rows;
    UIEventLeaderboardPopup::Instance->ActiveLeaderBoard(1, false);
    wait(3);
    for (const std::string& url : hostile)
        EXPECT_EQ(addresses.count(url), 0) << url;
    EXPECT_EQ(addresses.count(good), 2) << "an address that fails is tried once more";
    // Four refused addresses, one good one and three rows of odd values make eight rows, so Rank7
    // is the last: its name shows that the drawing got through them all.
    EXPECT_TRUE(isUp("Rank7/Name"));
}

// Looks for the buttons first in the pause and then in the match, and only then loads them.
TEST_F(EventFlows, TheTestersMatchButtonsAreAbsentFromAReleaseAndForceTheResult) {
    launchAtHome();
    app::runCommand(*this, "event 2");
    ASSERT_TRUE(waitUntil(app::canShoot));
    EventsUIManager& views = *EventsUIManager::Instance;
    views.OpenPauseView();
    wait(0.5f);
    EXPECT_FALSE(canTap("PauseWinTest")) << "absent from a release";
    views.ClosePauseView();
    EXPECT_FALSE(canTap("EventLoseTest"));

    // What a build with the testers' controls adds to a single-player event.
    engine::loadNode("match/event_debug_hud", &*views.InGameHudCanvas);
    // Forces the loss without a shot; from here the usual way through the offer must lead to the
    // result.
    tap("EventLoseTest");
    waitForControl("GiveUp");
    tap("GiveUp");
    wait(2);
    EXPECT_TRUE(canTap("EventContinue")) << "the failed view";
}

} // namespace
} // namespace game
