// The ways out of an event's match, and what the next match finds of it.
#include "app/driver/commands.h"
#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/core/global_info.h"
#include "game/events/event_constants.h"
#include "game/localisation/string_constants.h"
#include "game/match/game_manager.h"
#include "game/menus/facets/navigation.h"
#include "support/game_test.h"

#include <string>

namespace game {
namespace {

class EventExits : public support::GameTest {
protected:
    static GameManager& match() { return *GameManager::inst; }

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
        ASSERT_TRUE(waitUntil([] { return GameManager::inst && !GameManager::inst->isWinLoseOccured; }, 60));
        wait(2);
        won ? match().userWonTheGame(false) : match().userLostTheGame(true);
        waitForControl("Home");
    }

    /// Against the computer, lost at once, to its result's buttons.
    void finishComputerMatch() {
        ASSERT_TRUE(app::runCommand(*this, "match 0 1 0")["ok"].asBool());
        ASSERT_TRUE(waitUntil([] { return GameManager::inst && !GameManager::inst->isWinLoseOccured; }, 30));
        wait(2);
        match().userLostTheGame(false);
        waitForControl("Home");
    }
};

// Back returns to the event's panel and Home goes home, as on a level's result; neither leaves a flag behind, and the
// computer's match that follows is its own.
TEST_F(EventExits, EachWayOutOfTheOnlineEventsResultLeavesTheNextMatchItsOwn) {
    struct Case {
        const char* button;
        const char* leadsTo; // a control there
    };
    for (const Case& each : {Case{"Back", "PlayWithTicket"}, Case{"Home", "PlayOnline"}}) {
        inLaunch({}, [&] {
            finishOnlineEvent(false);
            EXPECT_TRUE(shows("+2"));
            EXPECT_FALSE(isUp("Rematch")) << "an event's match is played again from its panel";
            EXPECT_FALSE(isUp("DoublePrize"));
            EXPECT_FALSE(isUp("Rewards")) << "the event pays no XP nor coins";
            tap(each.button);
            waitForScene("MainMenu");
            waitForControl(each.leadsTo);
            EXPECT_NE(canTap("PlayWithTicket"), each.leadsTo == std::string("PlayOnline")) << each.button;
            EXPECT_FALSE(EventConstants::IS_EVENT_MODE_ON) << each.button;
            for (int step = 0; step < 3 && !canTap("PlayOnline"); ++step)
                back();

            finishComputerMatch();
            EXPECT_FALSE(anyEventFlag()) << each.button;
            EXPECT_FALSE(isUp("OnlineEvent")) << each.button;
            EXPECT_TRUE(isUp("Rewards/Experience")) << each.button;
            EXPECT_EQ(engine::findNode("PlayType")->get<engine::Label>()->text(), StringConstants::CARROM)
                << each.button;
            EXPECT_TRUE(isUp("PlayType")) << each.button;
            tap("Home");
            waitForScene("MainMenu");
            waitForControl("PlayOnline");
            EXPECT_FALSE(canTap("PlayWithTicket")) << each.button;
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
    GlobalInfo::inst->selectedPrizeValue = 500;
    finishOnlineEvent(true);
    EXPECT_TRUE(shows("+5"));
    EXPECT_FALSE(isUp("DoublePrize"));
    EXPECT_FALSE(isUp("Rematch"));
}

} // namespace
} // namespace game
