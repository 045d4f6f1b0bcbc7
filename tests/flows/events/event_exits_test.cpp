// The ways out of an event's match, and what the next match finds of it.
#include "app/driver/commands.h"
#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/event_constants.h"
#include "game/core/match_status.h"
#include "game/core/menu_facets/navigation.h"
#include "game/events/event_manager.h"
#include "game/localisation/string_constants.h"
#include "game/match/facets/match_result.h"
#include "game/match/match_stakes.h"
#include "platform/preferences.h"
#include "support/game_test.h"

#include <functional>
#include <string>

namespace game {
namespace {

class EventExits : public support::GameTest {
protected:
    static MatchResult& match() { return *MatchResult::instance; }

    static bool isUp(std::string_view path) {
        const engine::Node* node = engine::findNode(path);
        return node && node->isShown();
    }

    static bool anyEventFlag() {
        return EventConstants::IS_EVENT_MODE_ON || EventConstants::IS_EVENT_MULTIPLAYER_MODE ||
               EventConstants::IS_EVENT_MULTIPLAYER_MODE_WON || EventConstants::IS_EVENT_HOME_KEY_PRESSED;
    }

    /// Plays the online event's match against the bot that a new player meets, to its result's buttons.
    void finishOnlineEvent(bool won) {
        app::enterMenu(*this);
        ASSERT_TRUE(app::runCommand(*this, "event 1")["ok"].asBool());
        ASSERT_TRUE(waitUntil([] { return MatchStatus::instance && !MatchStatus::instance->isWinLoseOccured; }, 60));
        wait(2);
        won ? match().userWonTheGame(false) : match().userLostTheGame(true);
        waitForControl("Home");
    }

    /// Against the computer, lost at once, to its result's buttons.
    void finishComputerMatch() {
        ASSERT_TRUE(app::runCommand(*this, "match 0 1 0")["ok"].asBool());
        ASSERT_TRUE(waitUntil([] { return MatchStatus::instance && !MatchStatus::instance->isWinLoseOccured; }, 30));
        wait(2);
        match().userLostTheGame(false);
        waitForControl("Home");
    }
};

// Each way out of an event's match: the result's back and continue buttons return to the event's panel, its home
// buttons go home, and so does leaving from the pause. None leaves a flag behind, and the computer's match that
// follows is its own.
TEST_F(EventExits, EachWayOutOfAnEventsMatchLeavesTheNextMatchItsOwn) {
    struct Route {
        const char* name;
        std::function<void()> play; // to the way out
        const char* button;
        const char* leadsTo; // a control there
    };
    const auto roundOver = [&] {
        app::enterMenu(*this);
        ASSERT_TRUE(app::runCommand(*this, "event 2")["ok"].asBool());
        ASSERT_TRUE(waitUntil([] { return MatchStatus::instance && EventManager::instance; }, 30));
        wait(2);
        EventManager::instance->rotatingBoardChallangeLost();
        waitForControl("GiveUp");
        tap("GiveUp");
        waitForControl("EventContinue");
    };
    const auto paused = [&] {
        app::enterMenu(*this);
        ASSERT_TRUE(app::runCommand(*this, "event 2")["ok"].asBool());
        ASSERT_TRUE(waitUntil([] { return MatchStatus::instance.get() != nullptr; }, 30));
        wait(2);
        back();
        waitForControl("LeaveEvent");
    };
    const auto online = [&] {
        finishOnlineEvent(false);
        EXPECT_TRUE(shows("+2"));
        EXPECT_FALSE(isUp("Rematch")) << "an event's match is played again from its panel";
        EXPECT_FALSE(isUp("DoublePrize"));
        EXPECT_FALSE(isUp("Rewards")) << "the event pays no XP nor coins";
    };
    const Route routes[] = {
        {"the online event's result, back", online, "Back", "PlayWithTicket"},
        {"the online event's result, home", online, "Home", "PlayOnline"},
        {"a round's result, continue", roundOver, "EventContinue", "PlayWithTicket"},
        {"a round's result, home", roundOver, "EventHome", "PlayOnline"},
        {"the pause, leave", paused, "LeaveEvent", "PlayWithTicket"},
    };
    // The launches share a profile, whose count of matches would soon ask for a rating.
    const auto rated = [] { platform::preferences().setInt("RateUSPopupShow", 1); };
    for (const Route& route : routes) {
        inLaunch({.prepare = rated}, [&] {
            route.play();
            tap(route.button);
            waitForScene("MainMenu");
            waitForControl(route.leadsTo);
            EXPECT_NE(canTap("PlayWithTicket"), route.leadsTo == std::string("PlayOnline")) << route.name;
            EXPECT_FALSE(EventConstants::IS_EVENT_MODE_ON) << route.name;
            for (int step = 0; step < 3 && !canTap("PlayOnline"); ++step)
                back();

            finishComputerMatch();
            EXPECT_FALSE(anyEventFlag()) << route.name;
            EXPECT_FALSE(isUp("OnlineEvent")) << route.name;
            EXPECT_TRUE(isUp("Rewards/Experience")) << route.name;
            EXPECT_EQ(engine::findNode("PlayType")->get<engine::Label>()->text(), StringConstants::CARROM)
                << route.name;
            EXPECT_TRUE(isUp("PlayType")) << route.name;
            tap("Home");
            waitForScene("MainMenu");
            waitForControl("PlayOnline");
            EXPECT_FALSE(canTap("PlayWithTicket")) << route.name;
        });
    }
}

// A search given up leaves the player on the event's panel, and no flag of the event behind until he plays it again.
TEST_F(EventExits, AGivenUpSearchLeavesNoFlagBehind) {
    launch({});
    app::enterMenu(*this);
    ASSERT_TRUE(app::runCommand(*this, "event 1")["ok"].asBool());
    wait(1);
    ASSERT_TRUE(EventConstants::IS_EVENT_MODE_ON);
    back();
    waitForControl("PlayWithTicket");
    EXPECT_FALSE(EventConstants::IS_EVENT_MODE_ON);
    tap("PlayWithTicket");
    wait(1);
    EXPECT_TRUE(EventConstants::IS_EVENT_MODE_ON && EventConstants::IS_EVENT_MULTIPLAYER_MODE) << "searching again";
}

// A win with a rewarded video to hand: the event paid no prize, so no video doubles one, whatever arena was last
// chosen.
TEST_F(EventExits, AWonOnlineEventOffersNoDoublePrize) {
    launch({.ads = true});
    app::enterMenu(*this);
    MatchStakes::current().selectedPrizeValue = 500;
    finishOnlineEvent(true);
    EXPECT_TRUE(shows("+5"));
    EXPECT_FALSE(isUp("DoublePrize"));
    EXPECT_FALSE(isUp("Rematch"));
}

} // namespace
} // namespace game
