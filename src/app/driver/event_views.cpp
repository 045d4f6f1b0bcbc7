// The views of the timed events and the challenges that need more than their files' openers.

#include "app/driver/tour_views.h"

#include "app/driver/menu_tour.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/rankings.h"
#include "game/core/menu_access.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/events/challenges_handler.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/menus/ui_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/clock.h"
#include "services/backend/game_config.h"

namespace app {
namespace {

using namespace game;
using namespace game::menu_access;

void openEvent(int slot) {
    scheduleEvents();
    EventHandler::Instance->HandleEventMainMenuPopup(true);
    EventHandler::Instance->HandleEventLevelPanelPopup(true, slot);
}

/// The rotating-board event's board as its reply brings it: ten players, two of them friends, and the player 12th.
/// The board is shown as if the player had no backend id yet, so that no reply of the services replaces it.
void openEventBoard(UIManager& menu, UIEventLeaderboardPopup::Tab tab, bool withFriends = true) {
    constexpr std::array<const char*, 10> names{{"Asha Ramaswamy", "Kiran", "Priyanka Venkataraman", "Arjun", "Dev",
                                                 "Sana Qureshi", "Vikram", "Lakshmi", "Rohan", "Meera"}};
    constexpr int firstFriend = 1042;
    scheduleEvents();
    std::vector<SocialData>& friends = SocialNetworkHandler::Instance->challengableFrList;
    friends.clear();
    if (withFriends)
        friends = {SocialData{.userId = firstFriend, .playerName = names[0]},
                   SocialData{.userId = firstFriend + 6, .playerName = names[6]}};
    platform::Json top = platform::Json::array();
    for (int i = 0; i < std::ssize(names); ++i)
        top.push(platform::Json::object({{"userId", firstFriend + i},
                                         {"rank", i + 1},
                                         {"playerName", names[static_cast<std::size_t>(i)]},
                                         {"value", 2400 - 170 * i},
                                         {"xpLevel", 30 - 2 * i},
                                         {"countryFlag", i},
                                         {"playerimagevalue", i == 1 ? -1 : i},
                                         {"picUrl", "http://pictures.invalid/kiran.png"}}));
    const int userId = std::exchange(player().playerUser_Id, -1);
    const platform::Json mine = platform::Json::object({{"userId", -1},
                                                        {"rank", 12},
                                                        {"playerName", player().PlayerName()},
                                                        {"value", 640},
                                                        {"xpLevel", 1},
                                                        {"countryFlag", player().playerFlagValue},
                                                        {"playerimagevalue", 2}});
    EventHandler::Instance->HandleEventLeaderBoardPanel(true, 2);
    menu.callAfter(secondsToSettle / 2, [tab, userId, reply = platform::Json::object({{"top", top}, {"mine", mine}})] {
        UIEventLeaderboardPopup::Instance->selectTab(tab);
        onLeaderboard(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD, reply);
        player().playerUser_Id = userId;
    });
}

/// The rotating-board event's panel, its rules already read, with no ticket left: it offers gems and the ticket pack.
void openEventOutOfTickets() {
    preferences().setInt("Event_Rules_Show_2", 1);
    openEvent(2);
    Event& event = EventHandler::Instance->getEventAtIndex(2);
    event.SubEventTicket(event.eventTicket);
    UIEventPlayView::Instance->SetTicketsAndTimers();
}

/// The map of a player who has won the first few levels, one with a crown and one timed level with its chest.
void openChallengeMap(UIManager& menu) {
    constexpr int won = 5;
    for (int index = 0; index < won; ++index) {
        ChallengeData& level = *ChallengesHandler::instance->level(index);
        level.isUnlock = level.isPlayed = true;
        level.noOfStar = 1 + index % 3;
        level.hasTakenCrown = index == 2;
        level.hasEearnedChest = level.hasOpenedChest = level.isTimed();
    }
    ChallengesHandler::instance->level(won)->isUnlock = true;
    menu.Button_Challenge();
}

void openChallengeChest(UIManager& menu) {
    openChallengeMap(menu);
    ChallengeData& timed = *ChallengesHandler::instance->level(4);
    timed.hasOpenedChest = false;
    TimerChallengeRewardUI::Instance->setData(timed);
}

const TourView eventsMenuView("EventsMenu", [](UIManager& menu) { menu.Button_DiwaliEvent(); });
const TourView eventsMenuRunningView("EventsMenuRunning", [](UIManager& menu) {
    scheduleEvents();
    menu.Button_DiwaliEvent();
});
/// Past the level of the ticket offer, which came up once this session and was closed: its bar stays below the cards.
const TourView eventsMenuTicketOfferView("EventsMenuTicketOffer", [](UIManager& menu) {
    economy().setMasterXpLevel(3);
    scheduleEvents();
    EventHandler::Instance->TicketPopupSession = true;
    menu.Button_DiwaliEvent();
});
const TourView eventAnnouncementView("EventAnnouncement", [](UIManager& menu) {
    scheduleEvents();
    menu.DiwaliEventPopup->setActive(true);
});
const TourView eventPlayView("EventPlay", [](UIManager&) { openEvent(2); });
const TourView eventPlayOutOfTicketsView("EventPlayOutOfTickets", [](UIManager&) { openEventOutOfTickets(); });
const TourView eventPlayForLevelsView("EventPlayForLevels", [](UIManager&) { openEvent(0); });
const TourView eventPlayForOnlineView("EventPlayForOnline", [](UIManager&) { openEvent(1); });
const TourView eventRulesView("EventRules", [](UIManager&) { EventHandler::Instance->HandleEventRulesPopup(true, 2); });
const TourView eventRulesForLevelsView("EventRulesForLevels",
                                       [](UIManager&) { EventHandler::Instance->HandleEventRulesPopup(true, 0); });
const TourView eventLeaderboardView("EventLeaderboard", [](UIManager&) {
    scheduleEvents();
    EventHandler::Instance->HandleEventLeaderBoardPanel(true, 2);
});
const TourView eventLeaderboardWorldView("EventLeaderboardWorld", [](UIManager& menu) {
    openEventBoard(menu, UIEventLeaderboardPopup::WorldTab);
});
const TourView eventLeaderboardFriendsView("EventLeaderboardFriends", [](UIManager& menu) {
    openEventBoard(menu, UIEventLeaderboardPopup::FriendsTab);
});
const TourView eventLeaderboardNoFriendsView("EventLeaderboardNoFriends", [](UIManager& menu) {
    openEventBoard(menu, UIEventLeaderboardPopup::FriendsTab, false);
});
const TourView challengesView("Challenges", openChallengeMap);
const TourView challengeChestView("ChallengeChest", openChallengeChest);

} // namespace

void openEventPanel(Driver& driver, int slot) {
    const std::string play = "Play" + std::to_string(slot);
    driver.tap("OpenEvents");
    driver.waitForControl(play);
    driver.tap(play);
    driver.wait(1);
    if (driver.canTap("EventRulesOk"))
        driver.tap("EventRulesOk");
}

void scheduleEvents() {
    // As the local backend schedules them, so that its replies keep the same runs.
    const platform::Json slots = services::GameConfig::eventSchedule(platform::clock().utcMilliseconds());
    EventHandler::Instance->setConfig(platform::Json::object({{"CarromEventList", slots}}));
}

} // namespace app
