// The timed events' model: the schedule, the windows, the tickets and what is stored.
#include "game/events/event_clock.h"
#include "game/events/event_handler.h"
#include "game/events/event_reward_handler.h"
#include "game/events/events_ui.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::Json;
using platform::preferences;

// A day in milliseconds, the unit of the schedule's start and end times.
constexpr double day = 86'400'000;

class Events : public support::GameTest {
protected:
    // Tests begin at the main menu of an offline launch with no event scheduled, so the windows
    // they see are those they pass to schedule().
    void SetUp() override {
        launch({.offline = true});
        waitForScene("MainMenu");
    }

    static EventHandler& events() { return *EventHandler::Instance; }
    static Event& slot(int index) { return events().getEventAtIndex(index); }
    static double now() { return EventHandler::getCurrentTimeInMillis(); }

    static Json entry(int version, double start, double end) {
        return Json::object({{"ServerVersion", version}, {"ServerStartTime", start}, {"ServerEndTime", end}});
    }
    // Hands the entries to the handler in the form of the backend's configuration. The version
    // given beside the list is 2, so entries made with version 2 can run and others cannot. The
    // position in the list decides the slot.
    static void schedule(std::initializer_list<Json> entries) {
        Json list = Json::array();
        for (const Json& each : entries)
            list.push(each);
        events().setConfig(Json::object({{"EventAvailable_Version", 2}, {"CarromEventList", list}}));
    }
    // Gives the three slots one window that began a day ago and has seven days left, so now lies
    // well inside it.
    static void runAll() {
        const double start = now() - day;
        schedule(
            {entry(2, start, start + 8 * day), entry(2, start, start + 8 * day), entry(2, start, start + 8 * day)});
    }
    /// The refill clock as if it had begun `seconds` ago.
    static void refillBegan(Event& event, double seconds) {
        // The start is kept as a text of local time, so it is worked out from the local clock and
        // not from the time that now() gives.
        const auto local = platform::clock().localMilliseconds() - static_cast<std::int64_t>(seconds * 1000);
        event.eventTicketStartTime = event_clock::localDateTimeText(local);
    }
};

TEST_F(Events, RunInsideTheirWindowOfThisBuildsVersion) {
    EXPECT_FALSE(events().IsAnyEventActive()) << "nothing is scheduled before the backend says so";
    EXPECT_EQ(slot(0).getKey(), "CarromEvent_0_-1_-1");

    // The next whole millisecond after now serves as the start of the first window and the end of
    // the third, so passing it opens one and closes the other.
    const double at = std::floor(now()) + 1;
    // The second window spans now, which leaves its version as the one thing that can keep it from
    // running.
    schedule({entry(2, at, at + day), entry(3, now() - day, now() + day), entry(2, at - day, at)});
    EXPECT_FALSE(slot(0).IsEventActive()) << "a second ahead";
    EXPECT_FALSE(slot(1).IsEventActive()) << "of content that this build does not carry";
    wait(1);
    EXPECT_TRUE(slot(0).IsEventActive()) << "its start belongs to the run";
    EXPECT_FALSE(slot(2).IsEventActive()) << "its end does not";
    EXPECT_EQ(preferences().getString("EventAvailable_Version"), "2");
}

TEST_F(Events, LaterEntriesReplaceTheSlotOfTheirVersionOnly) {
    runAll();
    const double start = slot(0).ServerStartTime;
    // Five entries meet three slots, so the list wraps round: the fourth goes to slot 0 and the
    // fifth to slot 1. The fourth has the slot's version and replaces its start with start + 7;
    // the fifth has version 9 and changes nothing.
    schedule({entry(2, start, start + day), entry(2, start, start + day), entry(2, start + 5, start + day),
              entry(2, start + 7, start + 2 * day), entry(9, start + 9, start + 3 * day)});
    EXPECT_EQ(slot(0).ServerStartTime, start + 7) << "the fourth entry names slot 0 and its version";
    EXPECT_EQ(slot(1).ServerStartTime, start) << "the fifth names another version";

    // Slots 0 and 1 get new starts here; slot 2 has no entry and keeps the start + 5 of the call
    // before.
    schedule({entry(2, start + 11, start + day), entry(2, start + 13, start + day)});
    EXPECT_EQ(slot(2).ServerStartTime, start + 5) << "a short list leaves the last slot as it was";
}

TEST_F(Events, TellTheTimeLeft) {
    const double at = std::floor(now());
    struct Case {
        double length, left;
        const char* text;
    };
    // 307,000 ms are 5 minutes and 7 seconds. From a day upwards the rest is dropped, so two days
    // and three hours read "2 Days"; below a day, in a long event, the hours, minutes and seconds
    // are written out.
    for (const Case& each :
         {Case{1'800'000, 307'000, "05:07"}, Case{45'000, 9'000, "09"},
          Case{30 * day, 2 * day + 3 * 3'600'000, "2 Days"}, Case{30 * day, day + 5 * 3'600'000, "1 Day"},
          Case{30 * day, 10 * 3'600'000 + 4 * 60'000 + 3'000, "10:04:03"}}) {
        const double end = at + each.left;
        EXPECT_EQ(
            event_clock::remainingText(static_cast<std::int64_t>(end - each.length), static_cast<std::int64_t>(end)),
            each.text);
    }
}

TEST_F(Events, RefillOneTicketEachPeriodUpToTheMaximum) {
    runAll();
    Event& event = slot(2);
    event.eventTicket = 1;
    // A period lasts 2400 seconds, the 40 minutes that the full clock shows, and 2399 must not yet
    // bring a ticket.
    refillBegan(event, 2399);
    EXPECT_FALSE(event.CheckTimeCompletion()) << "a second short of a period";
    // 5000 seconds hold two periods of 2400, so the count goes from 1 to 3. The 200 seconds left
    // over are not credited, and the clock is back at the full 40 minutes.
    refillBegan(event, 5000);
    EXPECT_TRUE(event.CheckTimeCompletion());
    EXPECT_EQ(event.eventTicket, 3);
    // What was beyond whole periods is dropped; the clock's text keeps whole seconds.
    EXPECT_THAT(event.getTicketTimeString(), testing::AnyOf("00:40:00", "00:39:59"));

    // Exactly two periods raise the count from 3 to the maximum of 5, so a period counts at its
    // very last second.
    refillBegan(event, 2 * 2400);
    EXPECT_TRUE(event.CheckTimeCompletion());
    EXPECT_EQ(event.eventTicket, 5);
    EXPECT_EQ(event.getTicketTimeString(), "--:--") << "the maximum reached stops the clock";
}

TEST_F(Events, BoughtTicketsRaiseTheMaximumUntilTheCountFallsBelowTheBase) {
    runAll();
    Event& event = slot(2);
    // The 20 tickets are added to the 5 held, and the maximum rises with the count to 25.
    event.addPurchased(20);
    EXPECT_EQ(event.eventTicket, 25);
    EXPECT_EQ(event.Available_MaxTicket, 25);
    event.SubEventTicket(1);
    EXPECT_EQ(event.eventTicketStartTime, "") << "24 is above the base maximum";
    // Going from 6 to 5 starts the refill clock while the raised maximum of 25 still stands. The
    // next ticket spent leaves 4, below the base of 5, and that brings the maximum back to 5.
    event.eventTicket = 6;
    event.SubEventTicket(1);
    EXPECT_NE(event.eventTicketStartTime, "");
    EXPECT_EQ(event.Available_MaxTicket, 25);
    event.SubEventTicket(1);
    EXPECT_EQ(event.Available_MaxTicket, 5);
}

TEST_F(Events, KeepTheirRunsProgressAndStartANewRunFresh) {
    runAll();
    slot(2).AddCurrentToken(120);
    slot(2).SubEventTicket(1);
    slot(2).SetRewardStatus(0, EventRewardStatus::Claimed);
    // Loading refills the same slots from the stored text, so the values below have been through a
    // save and a load within one run.
    events().SaveData(true);
    events().loadEventData();
    EXPECT_EQ(slot(2).CurrentToken, 120);
    EXPECT_EQ(slot(2).eventTicket, 4);
    EXPECT_EQ(slot(2).GetRewardStatus(0), EventRewardStatus::Claimed);

    // A start moved by one millisecond is enough to make this another run: the 120 tokens are gone
    // and the 4 tickets are 5 again.
    const double start = slot(2).ServerStartTime + 1;
    schedule({entry(2, start, start + day), entry(2, start, start + day), entry(2, start, start + day)});
    EXPECT_EQ(slot(2).CurrentToken, 0) << "a new run";
    EXPECT_EQ(slot(2).eventTicket, 5);
}

TEST_F(Events, ReadWhatTheyCannotUseAsTheDefaults) {
    runAll();
    // Stored field names begin with the slot's key, so the broken document below has to use the
    // key of the run that is on to be read for it.
    const std::string key = slot(2).getKey();
    // Kept before the broken document replaces the stored one, to build the list of four further
    // down.
    Json stored = events().eventInfo.getJsonObject();
    Json broken = Json::object({{key + "EventRewardList", Json::array({Json::object({{"RewardStatus", 7}})})},
                                {key + "EventTicketStartTime", "yesterday"},
                                {key + "EventTicket", 2}});
    const auto store = [](std::initializer_list<Json> list) {
        preferences().setString("EventData", Json::object({{"EventList", Json::array(list)}}).dump());
    };
    // Entries are matched to slots by position, so two empty objects stand in for slots 0 and 1.
    store({Json::object(), Json::object(), broken});
    events().loadEventData();
    EXPECT_EQ(slot(2).GetRewardStatus(0), EventRewardStatus::Lock) << "a status outside the four";
    // Gives the running game time to check the refill. The unreadable start is replaced by one
    // that can be parsed, and the 2 tickets, which were readable, neither grow nor reset.
    wait(0.1f);
    EXPECT_EQ(slot(2).eventTicket, 2);
    EXPECT_TRUE(event_clock::parseLocalDateTime(slot(2).eventTicketStartTime)) << "an unreadable refill starts over";

    store({stored["EventList"][0], stored["EventList"][1], stored["EventList"][2], stored["EventList"][2]});
    events().loadEventData();
    EXPECT_EQ(slot(2).eventTicket, 5) << "a document longer than the list is refused";

    // A copy, so the names tried on it do not touch the handler's own slot.
    Event unnamed = slot(2);
    EXPECT_EQ(unnamed.eventNumber(), 3);
    for (const char* name : {"Rocket", "Rocket_", "Rocket_x", ""}) {
        unnamed.EventName = name;
        EXPECT_EQ(unnamed.eventNumber(), 0) << "the art of no event for " << name;
    }
}

TEST_F(Events, CountContinueAdsInAWindowOfADay) {
    // These fail at different points: "%%%" is not base64, while "AAAA" is, but decodes to just
    // three bytes.
    for (const char* unreadable : {"", "%%%", "AAAA"}) {
        preferences().setString("AD_WATCH_TIME", unreadable);
        const RotatingBoardAdsInfo ads;
        EXPECT_EQ(ads.currentAdCount, 0) << unreadable;
        EXPECT_EQ(ads.startTime, 0) << unreadable;
    }
    EventsUIManager::saveRotatingBoardAdTimer();
    // The constructor reads the stored record, so a new object shows what was saved and not what
    // an earlier one remembers.
    EXPECT_EQ(RotatingBoardAdsInfo().currentAdCount, 1);
    // Nine more within the same window bring the count to 10, so a save adds to the stored count
    // and does not start it over.
    for (int more = 0; more < 9; ++more)
        EventsUIManager::saveRotatingBoardAdTimer();
    EXPECT_EQ(RotatingBoardAdsInfo().currentAdCount, 10);
}

TEST_F(Events, OwnTheirWonSkinsOnlyWhileTheyRun) {
    using Kind = EventRewardType;
    // Pairs each kind of reward with the size of its list and the query for it, so the same checks
    // serve the four kinds. The lambdas capture nothing and therefore convert to plain function
    // pointers.
    const struct {
        Kind kind;
        std::size_t (*listed)(const EventRewardHandler&);
        bool (EventRewardHandler::*isPresent)(int) const;
    } kinds[] = {
        {Kind::SeasonalStriker, [](const EventRewardHandler& won) { return won.strikerSkinList.size(); },
         &EventRewardHandler::IsStrikerPresentInEvent},
        {Kind::SeasonalPuck, [](const EventRewardHandler& won) { return won.puckSkinList.size(); },
         &EventRewardHandler::IsPuckPresentInEvent},
        {Kind::SeasonalFrame, [](const EventRewardHandler& won) { return won.frameSkinList.size(); },
         &EventRewardHandler::IsFramePresentInEvent},
        {Kind::SeasonalAvatar, [](const EventRewardHandler& won) { return won.avatarSkinList.size(); },
         &EventRewardHandler::IsAvatarPresentInEvent},
    };
    EventRewardHandler& won = *EventRewardHandler::getInstance();
    // The first step of each kind claimed in the slot's run as it stands, and the lists rebuilt.
    const auto expectOwnedOnceClaimed = [&](bool owned) {
        for (const auto& [kind, listed, isPresent] : kinds) {
            const auto step = std::ranges::find(slot(0).eventRewardList, kind, &EventRewardData::RewardType);
            // A failed ASSERT returns from the lambda alone, which is why the lambda returns
            // nothing; the test itself goes on.
            ASSERT_NE(step, slot(0).eventRewardList.end()) << int(kind);
            step->RewardStatus = EventRewardStatus::Claimed;
            // The lists are made from the slots' present state, so the claim has to come first. A
            // size of exactly 1 also shows that a rebuild does not append to the former list.
            won.LoadListData();
            EXPECT_EQ(listed(won), owned ? 1u : 0u) << int(kind);
            EXPECT_EQ((won.*isPresent)(step->Id), owned) << int(kind);
        }
    };
    runAll();
    expectOwnedOnceClaimed(true);
    // The windows ended a millisecond ago. Their new start makes this a new run, so the rewards
    // are claimed once more below; it is then the closed window, and not a missing claim, that
    // keeps the skins from being owned.
    const double over = now() - 1;
    schedule({entry(2, over - day, over), entry(2, over - day, over), entry(2, over - day, over)});
    ASSERT_FALSE(events().IsAnyEventActive());
    expectOwnedOnceClaimed(false);
}

} // namespace
} // namespace game
