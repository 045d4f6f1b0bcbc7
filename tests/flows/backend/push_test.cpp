// Push messages as the stand-in hands them over.
#include "app/driver/commands.h"
#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/event_constants.h"
#include "game/core/friend_invitation.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/menu_facets/start_up.h"
#include "game/core/timer_helper.h"
#include "game/social/enums_and_variables.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "services/push_stand_in.h"

namespace game {
namespace {

using Push = BackendFlow;

TEST_F(Push, AMessageThatCannotBeReadGivesWayToTheNext) {
    startRegistered();
    app::enterMenu(*this);
    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    // The first message has a sender id that is not a number, and the second a push type, 9, that
    // is not accepted. Neither may block the queue, so the third, which is well formed, has to
    // come up.
    service.deliver({{"senderId", "x"}, {"senderName", "Forged"}, {"pushType", "2"}});
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "9"}});
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "2"}});
    EXPECT_TRUE(waitUntil([&] { return shows("Wants to add you."); }, 5));
    EXPECT_FALSE(shows("Forged"));
    wait(1); // it slides in
    EXPECT_TRUE(shows("Asha"));
    // The flag reads the other way round from what its name suggests: it is true while no popup is
    // up and false while one shows. The tests below wait on it in that sense.
    EXPECT_TRUE(waitUntil([] { return EnumsAndVariables::IsNotifyReceived; }, 10)) << "the popup goes by itself";
}

TEST_F(Push, OneThatComesDuringAnEventMatchShowsNothingAndStartsNoFetch) {
    startRegistered();
    app::enterMenu(*this);
    app::runCommand(*this, "event 2");
    ASSERT_TRUE(waitUntil(app::canShoot));
    // Counts the requests for gifts and for friends' profiles, the lists that a push can make the
    // device fetch again. The baseline is taken once the match can be played, so fetches made by
    // the menu or the start of the event do not count.
    const auto fetches = [&] {
        return wire->sent(RECEIVE_GIFT).size() + wire->sent(FETCH_CUSTOM_FRIENDS_PROFILES).size();
    };
    const std::size_t before = fetches();
    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    for (const char* type : {"1", "2", "3", "6"})
        service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", type}});
    wait(PushHandler::shownSeconds);
    EXPECT_TRUE(EnumsAndVariables::IsNotifyReceived) << "no popup is up";
    EXPECT_FALSE(shows("Asha"));
    EXPECT_EQ(fetches(), before);
}

// A message that came before the match, and waits behind another's popup as it begins, interrupts it no more than one
// that comes during it; it is kept for after the match.
TEST_F(Push, OneThatWaitsWhenAnEventMatchBeginsShowsOnlyOnceItIsOver) {
    startRegistered();
    app::enterMenu(*this);
    app::scheduleEvents();
    wait(0.5);
    app::openEventPanel(*this, 2);
    waitForControl("PlayWithTicket");

    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "2"}});
    // Asha's popup must be up before Ravi's message comes, so that his has to wait behind it. The
    // half second after his delivery lets it be taken in while hers still shows.
    ASSERT_TRUE(waitUntil([] { return !EnumsAndVariables::IsNotifyReceived; }, 5)) << "Asha's popup is up";
    service.deliver({{"senderId", "1043"}, {"senderName", "Ravi"}, {"pushType", "2"}});
    wait(0.5);
    tap("PlayWithTicket");
    ASSERT_TRUE(EventConstants::IS_EVENT_MODE_ON);
    // The flag still being false proves that Asha's popup outlived the tap. Had it gone earlier,
    // Ravi's could have come up before the match, and the test would show nothing about waiting.
    ASSERT_FALSE(EnumsAndVariables::IsNotifyReceived) << "Ravi's message must still wait as the match begins";
    ASSERT_TRUE(waitUntil(app::canShoot));
    ASSERT_TRUE(waitUntil([] { return EnumsAndVariables::IsNotifyReceived; }, PushHandler::shownSeconds))
        << "Asha's popup goes by itself";
    // Here a timeout is the pass: for twice the time a popup shows, neither may the flag drop nor
    // Ravi's name appear. Asha's popup has already gone, so the match alone holds his message
    // back.
    EXPECT_FALSE(
        waitUntil([&] { return !EnumsAndVariables::IsNotifyReceived || shows("Ravi"); }, 2 * PushHandler::shownSeconds))
        << "no popup comes up during the match";

    // Back raises a question, and the event is left by its button. Ravi's message, never delivered
    // again, then has to come out of the queue.
    back();
    waitForControl("LeaveEvent");
    tap("LeaveEvent");
    waitForScene("MainMenu");
    EXPECT_TRUE(waitUntil([&] { return shows("Ravi"); }, 10)) << "once the match is over";
}

/// A second player on the same services, who sends pushes.
class WithSecondPlayer : public Push {
protected:
    // The device's player registers first; then a welcome with user id -1 makes a second profile,
    // whose id is read from the reply. Asha has no device here: what she does goes straight to the
    // backend through askBackend, with her id as the acting user.
    void SetUp() override {
        Push::SetUp();
        startRegistered();
        app::enterMenu(*this);
        sender = askBackend(WELCOME_API,
                            {{"userId", -1},
                             {"data", Json::object({{"playerName", "Asha"}})}})["Data"]["Profile"]["Data"]["userId"]
                     .asInt();
    }

    int sender = 0;
};

TEST_F(WithSecondPlayer, AMessageFromAnotherDeviceReachesThisOneThroughTheTokenMadeFromItsKey) {
    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    // The server can reach this device only by the token in its profile, so the push waits until
    // the token has been uploaded.
    ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["android_notificaion_id"] == service.token(); }, 10));
    // `userId` names the receiver here, and the sender stands in the additional data. Its numbers
    // are JSON numbers, while deliver() takes strings, so the conversion on the way is tested too.
    askBackend(SEND_PUSH_NOTIFICATIONS,
               {{"userId", userId()},
                {"additionalData", Json::object({{"senderId", sender}, {"senderName", "Asha"}, {"pushType", 2}})}});
    EXPECT_TRUE(waitUntil([&] { return shows("Wants to add you."); }, 10));
}

/// The social screen open on a tab.
class OpenLists : public WithSecondPlayer {
protected:
    // The screen is shown first, since the tab is opened on SocialManager::Instance right after.
    // Waiting and draining at the end lets the tab's fetches finish, so that a later change in the
    // list comes from what the test does next.
    void open(SocialManager::Tab tab) {
        MenuSocialPanels::instance->showSocialScreen();
        SocialManager::Instance->open(tab);
        ASSERT_TRUE(waitUntil([] { return SocialManager::Instance && SocialManager::Instance->node().isShown(); }));
        wait(2);
        drainQueue();
    }

    /// Asha sends a gift, and its push; the test waits until its popup has gone.
    void giftFromAsha() {
        // The gift is on the server before the push is delivered, because the push merely
        // announces it: a list fetched in answer must already find it.
        askBackend(SEND_GIFT, {{"userId", sender},
                               {"toUserId", Json::array({userId()})},
                               {"giftId", 1},
                               {"giftOtherInformation", Json::object({{"giftAmount", 500}, {"playerName", "Asha"}})}});
        auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
        service.deliver({{"senderId", std::to_string(sender)},
                         {"senderName", "Asha"},
                         {"pushType", "1"},
                         {"giftAmount", "500"},
                         {"giftItemType", "1"}});
        // Two waits are needed, since the flag is true before the popup comes as well as after it
        // has gone. Waiting for true alone would succeed at once.
        ASSERT_TRUE(waitUntil([] { return !EnumsAndVariables::IsNotifyReceived; }, 5));
        ASSERT_TRUE(waitUntil([] { return EnumsAndVariables::IsNotifyReceived; }, 10));
        drainQueue();
    }
};

TEST_F(OpenLists, TheInboxShowsAGiftThatAPushAnnounces) {
    askBackend(ADD_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
    askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", sender}});
    open(SocialManager::INBOX_TAB);
    EXPECT_FALSE(canTap("Accept"));
    // The inbox stays open and is not opened again, so Accept can appear only if the push makes
    // the list refresh itself.
    giftFromAsha();
    EXPECT_TRUE(canTap("Accept"));
}

TEST_F(OpenLists, AFriendWhoAcceptedAndSendsAGiftIsAFriendOnTheList) {
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // The request is made by the device's own code, not by askBackend, so that the device goes
    // through the same steps as a player's request and the list shows it as pending.
    social.startTask(social.callfriendRequestAPI(SocialData{.userId = sender, .playerName = "Asha"}, false));
    drainQueue();
    open(SocialManager::FRIENDS_TAB);
    ASSERT_TRUE(shows("Friend request has been sent"));
    // Asha approves on the server without any push about it. The gift's push is the first sign the
    // device gets, and the refresh it causes must turn the pending entry into a friend with a Gift
    // button.
    askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
    giftFromAsha();
    EXPECT_FALSE(shows("Friend request has been sent"));
    EXPECT_TRUE(canTap("Gift"));
}

TEST_F(WithSecondPlayer, ATickThatTheBackendDidNotTakeSaysSoAndTheInboxKeepsTheEntry) {
    // Asha asks to be a friend; Bala, a friend, challenges.
    askBackend(ADD_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
    // Bala needs an id of his own, and has to be a friend before he sends his challenge, a gift
    // with id 3.
    const int challenger =
        askBackend(WELCOME_API, {{"userId", -1},
                                 {"data", Json::object({{"playerName", "Bala"}})}})["Data"]["Profile"]["Data"]["userId"]
            .asInt();
    askBackend(ADD_CUSTOM_FRIENDS, {{"userId", challenger}, {"friendId", userId()}});
    askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", challenger}});
    askBackend(SEND_GIFT, {{"userId", challenger},
                           {"toUserId", Json::array({userId()})},
                           {"giftId", 3},
                           {"giftOtherInformation", Json::object({{"playerName", "Bala"}, {"challengeState", 1}})}});
    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    // Pairs each sender with the push type that raises the popup and the control that accepts it:
    // type 2 is the friend request, type 3 the challenge.
    const struct {
        int from;
        const char* pushType;
        const char* tick;
    } answers[] = {{sender, "2", "PushAccept"}, {challenger, "3", "ChallengeAccept"}};
    for (const auto& [from, pushType, tick] : answers) {
        SCOPED_TRACE(tick);
        service.deliver({{"senderId", std::to_string(from)}, {"senderName", "Someone"}, {"pushType", pushType}});
        // The network is cut only when the popup is up and the queue is empty, so the request that
        // fails is the one that the tick makes.
        ASSERT_TRUE(waitUntil([&] { return canTap(tick); }, 5));
        drainQueue();
        setNetwork(false);
        tap(tick);
        EXPECT_TRUE(waitUntil([&] { return shows("Network Error"); }, 5));
        setNetwork(true);
        wait(4); // the notice goes by itself
    }
    // With the network back, the inbox is opened from the menu. Both entries must still be there,
    // as neither answer reached the backend.
    tap("PlayFriends");
    waitForControl("Inbox");
    tap("Inbox");
    wait(2);
    EXPECT_TRUE(shows("Wants to add you.")) << "the request waits to be answered again";
    EXPECT_TRUE(shows("Has challenged you.")) << "and so does the challenge";
}

TEST_F(Push, ASearchForNobodySaysSoAndOpensNoProfile) {
    startRegistered();
    app::openMenuView(*this, "SocialSearch");
    // Set to true beforehand, so that false at the end shows that the failed search cleared it,
    // and not that it was never set.
    EnumsAndVariables::IsProfileOpen = true;
    tap("FriendId");
    type("999999");
    tap("Search");
    EXPECT_TRUE(waitUntil([&] { return shows("user not found"); }, 10));
    EXPECT_FALSE(canTap("AddFriend"));
    EXPECT_FALSE(EnumsAndVariables::IsProfileOpen);
}

TEST_F(Push, BackingOutOfTheSearchOfAnAcceptedChallengeLeadsToTheFriends) {
    startRegistered();
    app::enterMenu(*this);
    ASSERT_TRUE(waitUntil([&] { return canTap("PlayFriends"); }, 5));
    tap("PlayFriends");
    ASSERT_TRUE(waitUntil([&] { return canTap("MyFriends"); }, 5));
    // Visiting the friends once brings SocialManager into being, as the check below confirms. The
    // screen is then closed, so finding it shown at the end can only be the work of the back key.
    tap("MyFriends");
    wait(1);
    ASSERT_TRUE(SocialManager::Instance);
    MenuSocialPanels::instance->closeSocialScreen();
    // Called directly, in place of an accepted challenge's push, to open the search for a match
    // with the friend.
    MenuStartUp::instance->openGamePlayThroughPush();
    ASSERT_TRUE(waitUntil([&] { return canTap("Back"); }, 10)) << "the search shows its way back";
    back();
    EXPECT_TRUE(waitUntil([] { return SocialManager::Instance && SocialManager::Instance->node().isShown(); }, 5));
    EXPECT_FALSE(MenuMatchChoice::instance->isJoinRoom);
}

/// An answer to a challenge that is not that far along: its play now challenges the sender again.
class RenewedChallenge : public WithSecondPlayer {
protected:
    // The base set-up has to run first: it registers this player and makes `sender`, both of which
    // the friendship needs.
    void SetUp() override {
        WithSecondPlayer::SetUp();
        // Only a friend is challenged, so only a friend answers.
        askBackend(ADD_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
        askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", sender}});
    }

    // Delivers a push of type 5 with challenge state 0, presses its button and lets the requests
    // finish. Both match flags must stay false: pressing it sends a new challenge or nothing, but
    // starts no match. The tests then look at what was sent.
    void pressPlayNow() {
        auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
        service.deliver({{"senderId", std::to_string(sender)},
                         {"senderName", "Asha"},
                         {"pushType", "5"},
                         {"challengeState", "0"},
                         {"gameType", "1"}});
        ASSERT_TRUE(waitUntil([&] { return canTap("PlayNow"); }, 5));
        tap("PlayNow");
        wait(1);
        drainQueue();
        EXPECT_FALSE(MenuMatchChoice::instance->isPushMatch) << "no match starts";
        EXPECT_FALSE(FriendInvitation::isPushMatchMaking);
    }

    // Reads the sender's inbox as the backend holds it and keeps the challenges, gift id 3, that
    // came from this player. The reply is held in a local because the loop walks an array inside
    // it, which must outlive the call.
    Json challengesOfSender() {
        Json found = Json::array();
        const Json reply = askBackend(RECEIVE_GIFT, {{"userId", sender}});
        for (const Json& gift : reply["gifts"].items())
            if (gift["giftId"].asInt() == 3 && gift["fromUserId"].asInt() == userId())
                found.push(gift);
        return found;
    }
};

TEST_F(RenewedChallenge, IsAPushAndAGiftToTheSender) {
    pressPlayNow();
    const auto pushes = wire->sent(SEND_PUSH_NOTIFICATIONS);
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].body["userId"].asInt(), sender);
    // The renewed challenge goes out as type 3 with state 1, unlike the type 5 and state 0 of the
    // push that it answers.
    EXPECT_EQ(pushes[0].body["additionalData"]["pushType"].asInt(), 3);
    EXPECT_EQ(pushes[0].body["additionalData"]["challengeState"].asInt(), 1);
    const auto gifts = wire->sent(PUSH_SEND_GIFT);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].body["toUserId"], Json::array({sender}));
    // The gift carries the server's time as PushHandler knows it, not the device's clock; the next
    // test covers the case where that time is missing.
    EXPECT_EQ(gifts[0].body["giftOtherInformation"]["serverTime"].asLong(), PushHandler::currentServerTime);
    EXPECT_EQ(challengesOfSender().items().size(), 1u) << "the backend took it";
}

TEST_F(RenewedChallenge, IsNotSentWithoutTheServerTime) {
    // The time is first marked as not received, then the next request for it is dropped, so
    // pressing the button cannot obtain it. Push and gift must both be held back: either alone
    // would leave the sender with half a challenge.
    TimerHelper::timeReceivedFailed();
    wire->drop(GET_TIME_COUNTRY);
    pressPlayNow();
    EXPECT_TRUE(wire->sent(SEND_PUSH_NOTIFICATIONS).empty());
    EXPECT_TRUE(wire->sent(PUSH_SEND_GIFT).empty());
    EXPECT_TRUE(challengesOfSender().items().empty());
}

} // namespace
} // namespace game
