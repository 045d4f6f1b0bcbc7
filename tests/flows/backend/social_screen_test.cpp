// The social screen against the local backend, with other players acting through the backend directly.
#include "app/driver/menu_tour.h"
#include "engine/ui/image.h"
#include "flows/backend/backend_flow.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/timer_helper.h"
#include "game/localisation/localise.h"
#include "game/localisation/string_constants.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "game/social/social_pop_up_handler.h"
#include "platform/clock.h"

#include <fmt/format.h>

namespace game {
namespace {

// Sets the player up as registered and in the menu, and gives each test two sets of helpers: some
// act for other players on the backend, some work the screen by its control names. What others do
// reaches the screen only when it fetches again, so a test calls the backend helpers first and
// opens or reopens a tab after them.
class SocialScreen : public BackendFlow {
protected:
    // Registration comes before the menu because the helpers below address the player by userId().
    void SetUp() override {
        BackendFlow::SetUp();
        startRegistered();
        app::enterMenu(*this);
    }

    /// A player of another device; `profile` is what his app sent.
    int newPlayer(const std::string& name, Json profile = Json::object()) {
        // Overwrites a name already in `profile`, so the argument decides.
        profile.set("playerName", name);
        // A user id of -1 asks the backend to create a player; the new id lies deep inside the
        // welcome's reply.
        return askBackend(WELCOME_API, {{"userId", -1}, {"data", profile}})["Data"]["Profile"]["Data"]["userId"]
            .asInt();
    }
    // `other` is the one who asks, so the request turns up in this player's inbox.
    void asksMe(int other) {
        askBackend(ADD_CUSTOM_FRIENDS, {{"userId", other}, {"friendId", userId()}, {"mode", "Guest"}});
    }
    void sendsMe(int other, int giftId, Json information) {
        askBackend(SEND_GIFT, {{"userId", other},
                               {"toUserId", Json::array({userId()})},
                               {"giftId", giftId},
                               {"giftOtherInformation", std::move(information)}});
    }
    void sendsMeCoins(int other, int amount) {
        // The gift's information names Chandra whichever player sends it; the sender proper is
        // `other`.
        sendsMe(other, 1, Json::object({{"giftAmount", amount}, {"playerName", "Chandra"}}));
    }
    void befriends(int other) {
        asksMe(other);
        // The sides swap for the answer: the one who approves is now `userId` and the one who
        // asked is `friendId`.
        askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", other}});
    }

    void openInbox() {
        // Works from the menu and from the open screen. On the open screen it goes over to the
        // friends first, so that the tap on the inbox is a real change of tab and fetches the
        // inbox anew.
        if (!canTap("FriendsTab")) {
            tap("PlayFriends");
            waitForControl("Inbox");
            tap("Inbox");
        } else {
            tap("FriendsTab");
            waitForControl("InboxTab");
            tap("InboxTab");
        }
        wait(2);
    }
    // Starts from the menu; with the social screen already open, the tabs lead to the friends
    // instead.
    void openFriends() {
        tap("PlayFriends");
        waitForControl("MyFriends");
        tap("MyFriends");
        wait(2);
    }
    void search(int id) {
        tap("FriendId");
        // Clears the id of an earlier search. Twenty is more than enough, as an int has at most
        // ten digits and a sign.
        backspace(20);
        type(std::to_string(id));
        tap("Search");
        wait(2);
    }

    /// The screen on a tab, with the lists as the test left them.
    static void showTab(SocialManager::Tab tab) {
        MenuSocialPanels::instance->showSocialScreen();
        SocialManager::Instance->open(tab, false);
    }
    // Matches whole texts, so a heading is not counted where it is only part of a longer text;
    // showsSomewhere takes parts.
    long count(std::string_view text) const { return std::ranges::count(texts(), std::string(text)); }
    bool showsSomewhere(std::string_view part) const {
        return std::ranges::any_of(texts(),
                                   [&](const std::string& each) { return (each.find(part) != std::string::npos); });
    }

    static bool loading() { return SocialManager::Instance->popUpHandler->isLoading(); }
    /// The menu's notice, and the screen waits for nothing any more.
    void expectNetworkError(const char* step) {
        EXPECT_TRUE(shows("Network Error")) << step;
        EXPECT_FALSE(loading()) << step;
        // Without this pause the next check could find this notice and pass although its own step
        // showed none.
        wait(4); // the notice goes by itself
    }
};

// Goes through the steps of the screen with one pattern: cut the network, try, check that nothing
// changed, restore it and try again. The steps build on each other: Asha's request is approved
// first, which leaves Bala's as the one that is refused.
TEST_F(SocialScreen, WithTheNetworkOffEachStepSaysSoPaysNothingAndWorksOnARetry) {
    const int asha = newPlayer("Asha");
    const int bala = newPlayer("Bala");
    // A friend already: only friends can send gifts.
    const int chandra = newPlayer("Chandra");
    // Chandra's request is approved at once so that she can send the gift, while those of Asha and
    // Bala stay open for the inbox.
    befriends(chandra);
    asksMe(asha);
    asksMe(bala);
    sendsMeCoins(chandra, 500);
    openInbox();
    ASSERT_TRUE(canTap("Collect"));
    // Taken before any attempt to collect, so a payment made by the failed one would show up here.
    const std::int64_t coins = economy().masterCoins();

    setNetwork(false);
    openInbox();
    expectNetworkError("gift fetch");
    EXPECT_TRUE(canTap("Collect")) << "the inbox stays as it was";
    tap("Accept");
    wait(1);
    expectNetworkError("approve");
    EXPECT_TRUE(shows("Asha")) << "the request stays";
    tap("Collect");
    wait(1);
    expectNetworkError("collect");
    EXPECT_EQ(economy().masterCoins(), coins);
    setNetwork(true);
    tap("Collect");
    wait(2);
    EXPECT_EQ(economy().masterCoins(), coins + 500) << "collected on a retry";
    // Fetches the inbox again, so the request accepted next is the one the backend still holds.
    openInbox();
    tap("Accept");
    wait(2);
    EXPECT_TRUE(hasUser(SocialNetworkHandler::Instance->challengableFrList, asha)) << "approved on a retry";
    wait(1);
    // Collect was tapped twice, once without a network, and only the attempt that paid may be
    // reported.
    EXPECT_EQ(std::ranges::count_if(backend().analyticsEvents(),
                                    [](const Json& event) {
                                        return event["eventName"] == "CoinsSource" && event["source"] == "Gift" &&
                                               event["value"].asInt() == 500;
                                    }),
              1)
        << "reported once, as a gift";
    EXPECT_FALSE(canTap("Collect"));

    setNetwork(false);
    tap("Refuse");
    wait(1);
    expectNetworkError("refuse");
    setNetwork(true);
    // The row must come back from the backend's own list, which shows that the failed refusal
    // changed nothing there either.
    openInbox();
    ASSERT_TRUE(shows("Bala")) << "the request stays";
    tap("Refuse");
    wait(2);
    EXPECT_FALSE(shows("Bala"));
    EXPECT_FALSE(hasUser(SocialNetworkHandler::Instance->requestedFrList, bala));

    tap("SearchTab");
    setNetwork(false);
    search(bala);
    // A failed search and a search without a result must not look alike to the player, so this
    // text is kept for the id that nobody has, searched below.
    EXPECT_FALSE(shows("user not found")) << "a cut is no unknown player";
    expectNetworkError("search");
    EXPECT_FALSE(canTap("AddFriend"));
    setNetwork(true);
    search(bala);
    EXPECT_TRUE(shows("Bala")) << "found on a retry";
    EXPECT_TRUE(canTap("AddFriend"));
    search(999'999);
    EXPECT_TRUE(shows("user not found"));

    tap("FriendsTab");
    wait(2);
    setNetwork(false);
    tap("Profile");
    wait(1);
    expectNetworkError("friend's profile");
    EXPECT_FALSE(canTap("Close")) << "no profile opens";
    setNetwork(true);
    tap("Profile");
    // The profile is fetched before it opens, so its Close button is waited for instead of being
    // expected right after the tap.
    EXPECT_TRUE(waitUntil([&] { return canTap("Close"); }, 5)) << "opened on a retry";
}

TEST_F(SocialScreen, AGiftCollectedOnAnotherDeviceLeavesTheInboxAndSaysSoPayingNothing) {
    const int chandra = newPlayer("Chandra");
    befriends(chandra);
    sendsMeCoins(chandra, 500);
    openInbox();
    ASSERT_TRUE(canTap("Collect"));
    const std::int64_t coins = economy().masterCoins();
    // The player's other device collects it first, under a claim of its own.
    const int gift = SocialNetworkHandler::Instance->inboxGiftsList.front().giftAutoId;
    // The claim key sets this claim apart from the one the screen will make. It must succeed, or
    // the tap below would simply collect the gift.
    ASSERT_EQ(askBackend(
                  CONSUME_GIFT,
                  {{"userId", userId()}, {"giftAutoIds", Json::array({gift})}, {"claimKey", "other-device"}})["Result"],
              "OK");
    tap("Collect");
    wait(1);
    EXPECT_TRUE(showsSomewhere(StringConstants::text("ITEM_ALREADY_COLLECT"))) << "the notice says why";
    EXPECT_FALSE(shows("Network Error"));
    EXPECT_FALSE(loading());
    EXPECT_FALSE(canTap("Collect")) << "the row is gone";
    EXPECT_TRUE(SocialNetworkHandler::Instance->inboxGiftsList.empty());
    // Gives a late payment time to arrive before the balance is compared.
    wait(2);
    EXPECT_EQ(economy().masterCoins(), coins) << "and nothing is paid";
}

TEST_F(SocialScreen, AChallengeIsAnsweredOnlyOnceTheBackendTakesTheAnswer) {
    const int dev = newPlayer("Dev");
    befriends(dev);
    // Kind 3 is a challenge, as the check on the inbox list below confirms.
    sendsMe(dev, 3, Json::object({{"playerName", "Dev"}, {"gameType", 1}, {"challengeState", 1}}));
    openInbox();
    ASSERT_TRUE(showsSomewhere("Has challenged you"));
    // Looks in the list behind the screen, so that the row and the data are seen to stay or go
    // together.
    const auto challenged = [] {
        return std::ranges::any_of(SocialNetworkHandler::Instance->inboxGiftsList,
                                   [](const SocialData& each) { return each.giftId == GIFT_ITEM_TYPE::CHALLENGE; });
    };

    setNetwork(false);
    // Both answers can be tried on the same challenge because a failed one leaves it in place.
    for (const char* answer : {"Refuse", "Accept"}) {
        tap(answer);
        wait(1);
        expectNetworkError(answer);
        EXPECT_TRUE(showsSomewhere("Has challenged you")) << answer << ": the row stays";
        EXPECT_TRUE(challenged()) << answer;
        EXPECT_TRUE(canTap(answer)) << answer << ": and can be tried again";
    }
    setNetwork(true);
    tap("Refuse");
    // Checked right after the tap, without a wait, while the request is still on its way.
    EXPECT_TRUE(loading()) << "while the answer is out";
    wait(2);
    EXPECT_FALSE(loading());
    EXPECT_FALSE(shows("Network Error"));
    EXPECT_FALSE(showsSomewhere("Has challenged you"));
    EXPECT_FALSE(challenged());
    // Opening the inbox again fetches it, so a challenge removed only on the device would come
    // back here.
    openInbox();
    EXPECT_FALSE(showsSomewhere("Has challenged you")) << "answered on the backend";
}

TEST_F(SocialScreen, ShowsTheOwnIdAndFindsOnlyWhatCanBeAsked) {
    // With SocialEnabled at 0 this player can be found, but asking him ends in the message about
    // his version.
    const int old = newPlayer("Old", Json::object({{"SocialEnabled", 0}}));
    tap("PlayFriends");
    waitForControl("MyFriends");
    tap("MyFriends");
    wait(1);
    tap("SearchTab");
    EXPECT_TRUE(shows(fmt::format(": {}", userId())));

    search(userId());
    EXPECT_TRUE(shows(PlayerProfileManager::instance->playerName)) << "the own row";
    // The player's own id is found like any other, but he cannot ask himself.
    EXPECT_FALSE(canTap("AddFriend"));

    search(old);
    ASSERT_TRUE(canTap("AddFriend"));
    tap("AddFriend");
    wait(1);
    EXPECT_TRUE(shows("User does not have the latest version."));
    // The refusal is decided on the device, from the profile found, and no request goes out.
    EXPECT_TRUE(wire->sent(ADD_CUSTOM_FRIENDS).empty());
    tap("VersionOk");
    EXPECT_TRUE(canTap("Search")) << "the search stays open";
    back();
    EXPECT_TRUE(canTap("DeleteFriends") || shows("You haven't added any friends yet.")) << "back on the friends";
}

TEST_F(SocialScreen, TheInboxNamesEachDayOnceAndTheFriendsShowTheirRecord) {
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // Gift times are in seconds, while the clock gives milliseconds.
    const std::int64_t now = platform::clock().utcMilliseconds() / 1000;
    const auto gift = [](int id, std::int64_t time) {
        return SocialData{.userId = 7,
                          .playerName = "Asha",
                          .giftTime = time,
                          .giftAmount = 5,
                          .giftId = GIFT_ITEM_TYPE::COINS,
                          .giftAutoId = id};
    };
    // Two gifts of today must share one heading, so the counts below are 1 and not 2. A day is
    // 86,400 seconds. The lists are set by hand, and showTab opens them as they are.
    social.inboxGiftsList = {gift(1, now), gift(2, now - 60), gift(3, now - 86'400), gift(4, now - 3 * 86'400)};
    showTab(SocialManager::INBOX_TAB);
    wait(1);
    EXPECT_EQ(count("Today"), 1);
    EXPECT_EQ(count("Yesterday"), 1);
    EXPECT_EQ(count("12/01/2025"), 1) << "three days before the 15th";

    // The record reads wins out of games played: 3 won and 3 lost give "3/6", none won and 1 lost
    // give "0/1", and the third friend has no game at all.
    social.challengableFrList = {
        SocialData{.userId = 7, .playerName = "Even", .winnings = 0, .totalWins = 3, .totalLost = 3},
        SocialData{.userId = 8, .playerName = "Behind", .winnings = -50, .totalLost = 1},
        SocialData{.userId = 9, .playerName = "New", .coins = 321}};
    // Builds the rows from the list set above, so it has to come after it and before the tab is
    // shown.
    social.updateFinalList(true);
    showTab(SocialManager::FRIENDS_TAB);
    wait(1);
    EXPECT_TRUE(showsSomewhere("3/6"));
    EXPECT_TRUE(showsSomewhere("0/1"));
    // Counted over three friends: each of the two headings may stand on one row only.
    EXPECT_EQ(std::ranges::count_if(
                  texts(), [](const std::string& each) { return (each.find("WINNINGS") != std::string::npos); }),
              1);
    EXPECT_EQ(std::ranges::count_if(
                  texts(), [](const std::string& each) { return (each.find("YOU'RE LOSING") != std::string::npos); }),
              1);
    EXPECT_TRUE(showsSomewhere("-50")) << "winnings below nothing";
    EXPECT_FALSE(showsSomewhere("0/0")) << "no record without a game";

    // Delete mode ends with a no, or with the back key, and sends nothing either way. Its button shows which it is.
    const auto deleteIcon = [] {
        return SocialManager::Instance->node().find("DeleteIcon")->get<engine::Image>()->picture.name;
    };
    EXPECT_EQ(deleteIcon(), "icon:delete");
    tap("DeleteFriends");
    EXPECT_EQ(deleteIcon(), "icon:delete_forever");
    EXPECT_FALSE(canTap("Gift"));
    tap("Remove");
    EXPECT_TRUE(shows("Even"));
    tap("RemoveNo");
    EXPECT_TRUE(canTap("Gift")) << "every row has its buttons back";
    EXPECT_FALSE(canTap("Remove"));
    // Enters delete mode a second time, to leave it by the back key instead of by a no.
    tap("DeleteFriends");
    back();
    EXPECT_EQ(deleteIcon(), "icon:delete");
    EXPECT_TRUE(canTap("Gift"));
    EXPECT_TRUE(canTap("FriendsTab") || canTap("InboxTab")) << "the back key only ended delete mode";
    EXPECT_TRUE(wire->sent(UNFRIEND_CUSTOM_FRIENDS).empty());

    // The picker closed without a choice gives the challenge button back.
    tap("Challenge");
    EXPECT_TRUE(canTap("ChallengePool"));
    back();
    EXPECT_FALSE(canTap("ChallengePool"));
    // The challenge button must not read as sent after the picker is closed, and below no gift
    // request may have gone out.
    EXPECT_EQ(std::ranges::count(texts(), StringConstants::text("Sent")), 0);
    EXPECT_TRUE(wire->sent(SEND_GIFT).empty());
}

TEST_F(SocialScreen, TheGiftsWaitReadsInTheLanguagesOrder) {
    const int friendId = newPlayer("Asha");
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    social.challengableFrList = {SocialData{.userId = friendId, .playerName = "Asha"}};
    social.updateFinalList(true);
    // Fetches the server's time, without which a gift cannot be begun.
    perform(GET_TIME_COUNTRY);
    // The gift was sent 100 seconds ago and the wait is a full day: 86,400 - 100 = 86,300 seconds,
    // or 23 hours, 58 minutes and 20 seconds. The 20 seconds cover the pauses before the text is
    // read.
    const struct {
        std::string_view language, waitFor, timeLeft;
    } cases[] = {{"English", "WAIT FOR", "23 HR 58 MIN"}, {"Hindi", "इंतज़ार करें", "23 घंटे 58 मिनट"}};
    for (const auto& [language, waitFor, timeLeft] : cases) {
        SCOPED_TRACE(language);
        Localise::selectLanguage(language);
        // Read anew for each language, because the waits of the case before have moved the clock
        // on.
        const std::int64_t now = platform::clock().utcMilliseconds() / 1000;
        social.frGiftTimeList = {SocialData{.userId = friendId, .giftTime = now - 100}};
        showTab(SocialManager::FRIENDS_TAB);
        wait(1);
        tap("Gift");
        wait(1);
        // Kept in one vector, because the two searches below compare their iterators, which is
        // only valid within the same container.
        const std::vector<std::string> shown = texts();
        const auto first =
            std::ranges::find_if(shown, [&](const std::string& each) { return each.starts_with(waitFor); });
        const auto time =
            std::ranges::find_if(shown, [&](const std::string& each) { return each.starts_with(timeLeft); });
        // Both texts must be found before their order is compared: a missing one would give end()
        // and pass for the later text.
        ASSERT_NE(first, shown.end()) << testing::PrintToString(shown);
        ASSERT_NE(time, shown.end()) << testing::PrintToString(shown);
        EXPECT_EQ(first < time, language == "English") << "the time is first but in English";
        EXPECT_FALSE(canTap("GiftCoins")) << "no gift during the wait";
        // Lets this case's notice go before the next language puts its own up.
        wait(7);
    }
}

TEST_F(SocialScreen, WhatIsBegunOnARowOutlivesARefreshOfTheLists) {
    const int asha = newPlayer("Asha");
    befriends(asha);
    perform(GET_TIME_COUNTRY);
    openFriends();
    ASSERT_TRUE(canTap("Gift"));
    // A push or a slow fetch refreshes the rows while something is open on one of them.
    const auto refresh = [] { SocialManager::Instance->refreshLists(); };
    // Gifts and challenges go out by the same operation, so requests are told apart by receiver
    // and kind.
    const auto sentTo = [&](int giftId) {
        return std::ranges::count_if(wire->sent(SEND_GIFT), [&](const Wiretap::Sent& sent) {
            return sent.body["toUserId"][0].asInt() == asha && sent.body["giftId"].asInt() == giftId;
        });
    };

    tap("Gift");
    ASSERT_TRUE(waitUntil([&] { return canTap("GiftGems"); }, 5));
    // The rows are refreshed while the choice of gift is open, and the choice must still know its
    // friend afterwards.
    refresh();
    wait(1);
    tap("GiftGems");
    wait(2);
    EXPECT_EQ(sentTo(int(GIFT_ITEM_TYPE::DIAMONDS)), 1) << "the gift chosen goes to the friend it was opened for";
    EXPECT_TRUE(shows("GIFT HAS BEEN SENT"));
    wait(7);

    tap("Challenge");
    refresh();
    wait(1);
    tap("ChallengePool");
    wait(2);
    EXPECT_FALSE(canTap("ChallengePool")) << "the picker closes on its choice";
    EXPECT_EQ(sentTo(int(GIFT_ITEM_TYPE::CHALLENGE)), 1);
    EXPECT_TRUE(shows(StringConstants::text("Sent")));

    // Pressed on the row before the inbox's fetch lands, released after it.
    sendsMeCoins(asha, 300);
    tap("InboxTab");
    wait(2);
    ASSERT_TRUE(canTap("Collect"));
    const std::int64_t coins = economy().masterCoins();
    // The tap is split into press and release so that the refresh falls between them. The short
    // wait lets it take effect while the finger is still down, and the release must still count as
    // a tap on Collect.
    press(positionOf("Collect"));
    refresh();
    wait(0.1f);
    release();
    wait(2);
    EXPECT_EQ(economy().masterCoins(), coins + 300);
}

TEST_F(SocialScreen, AGiftButtonLeftWaitingByAFailedClockTakesTapsAgainWithARefresh) {
    befriends(newPlayer("Asha"));
    openFriends();
    // Puts the timer in the state after a failed request for the time. The network is cut as well,
    // so the tap below cannot get the time anew.
    TimerHelper::timeReceivedFailed();
    setNetwork(false);
    tap("Gift");
    wait(4);
    EXPECT_FALSE(canTap("Gift")) << "no gift without the server's clock";
    setNetwork(true);
    // The network's return alone is not what is tested here: the refresh of the rows is what has
    // to give the button back.
    SocialManager::Instance->refreshLists();
    wait(1);
    EXPECT_TRUE(canTap("Gift"));
}

TEST_F(SocialScreen, ACollectedGiftPaysItsOwnKind) {
    const int chandra = newPlayer("Chandra");
    befriends(chandra);
    sendsMe(chandra, int(GIFT_ITEM_TYPE::DIAMONDS), Json::object({{"giftAmount", 20}, {"playerName", "Chandra"}}));
    openInbox();
    const std::int64_t coins = economy().masterCoins();
    // Both balances are noted, since a gift paid as the wrong kind would raise the other one.
    const std::int64_t gems = economy().masterDiamonds();
    tap("Collect");
    wait(2);
    EXPECT_EQ(economy().masterDiamonds(), gems + 20);
    EXPECT_EQ(economy().masterCoins(), coins);
}

TEST_F(SocialScreen, TheBackKeyGivesUpAProfileThatDoesNotCome) {
    befriends(newPlayer("Asha"));
    openFriends();
    // Held before the tap, so that the profile's request stays without an answer and the wait
    // stays open.
    wire->hold(GET_FOUND_PROFILE);
    tap("Profile");
    wait(1);
    ASSERT_TRUE(loading());
    back();
    EXPECT_FALSE(loading());
    EXPECT_TRUE(canTap("InboxTab")) << "only the wait is closed";
    // Tapped while the first request is still held, so nothing can open until timeOutHeld ends
    // that one.
    tap("Profile");
    wire->timeOutHeld();
    EXPECT_TRUE(waitUntil([&] { return canTap("Close"); }, 5)) << "another tap opens it, once the first has ended";
    EXPECT_FALSE(loading());
    back();
    EXPECT_FALSE(canTap("Close"));
    EXPECT_TRUE(canTap("InboxTab"));
}

TEST_F(SocialScreen, ARequestSentSaysSoClearOfTheWayBackAndItsRowFollowsTheAnswer) {
    const int asha = newPlayer("Asha");
    openFriends();
    tap("SearchTab");
    search(asha);
    tap("AddFriend");
    ASSERT_TRUE(waitUntil([&] { return shows("Friend request has been sent"); }, 5));
    // Gives the notice a moment to reach its place before it is measured.
    wait(1);
    // Gives the lower and upper edge of a control in world coordinates. A node's rect is in its
    // own space, so the edges of two nodes can be compared only after toWorld.
    const auto span = [](std::string_view name) {
        const engine::Node& node = *SocialManager::Instance->node().find(name);
        return std::pair(node.toWorld(engine::Vec3(node.rect().min, 0)).y,
                         node.toWorld(engine::Vec3(node.rect().max, 0)).y);
    };
    const auto [noticeLow, noticeHigh] = span("Notice");
    const auto [headerLow, headerHigh] = span("Header");
    // Two spans are apart when one ends before the other begins, whichever is on top.
    EXPECT_TRUE(noticeHigh < headerLow || noticeLow > headerHigh)
        << "the notice leaves the way back and the title free";
    EXPECT_TRUE(canTap("SocialBack"));
    // The notice and the row use the same words, so the notice has to be gone before the row's
    // text is checked.
    wait(6);
    back();
    ASSERT_TRUE(shows("Friend request has been sent")) << "on the row of the player asked";
    EXPECT_FALSE(canTap("Gift"));

    // Here Asha answers the player's request, so she is the `userId` and the player is the
    // `friendId`.
    askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", asha}, {"friendId", userId()}});
    EXPECT_TRUE(waitUntil([&] { return canTap("Gift"); }, 30))
        << "no message says so: the open tab asks again, within half a minute";
    EXPECT_FALSE(shows("Friend request has been sent"));
}

} // namespace
} // namespace game
