// Friends and gifts between two devices on one set of services, by pointer input only.
#include "flows/online/online_test.h"

#include "game/ads_analytics/analytics_data.h"
#include "game/backend/http_request_handler.h"
#include "game/core/economy_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/match_kind.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/player_profile_manager.h"
#include "game/social/enums_and_variables.h"
#include "game/social/push_handler.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <fmt/format.h>

namespace game {
namespace {

using Social = OnlineTest;

/// Devices tell each other their ids, and how far they got, through files.
class Notes {
public:
    explicit Notes(const std::filesystem::path& folder) : folder_(folder) {}
    void put(const std::string& name, const std::string& value) { folder_.write(name, value); }
    // Polls until the note has content. An empty value counts as not yet written, so a note must
    // carry some text, such as "1". Notes are not removed after reading: a name used twice would
    // answer at once with the old value. The name also describes the wait.
    std::string get(Device& device, const std::string& name) const {
        std::string value;
        device.expectSoon(name, [&] {
            value = folder_.read(name).value_or("");
            return !value.empty();
        });
        return value;
    }

private:
    platform::DataFolder folder_;
};

/// Each device learns the other's user id.
int exchangeIds(Device& device, Notes& notes) {
    // Writes before it reads; if both devices read first, each would wait for the other. `1 -
    // number` maps 0 to 1 and 1 to 0, so this works for two devices.
    notes.put(fmt::format("id-{}", device.number), std::to_string(PlayerProfileManager::instance->playerUser_Id));
    return std::stoi(notes.get(device, fmt::format("id-{}", 1 - device.number)));
}

/// On the social screen: opens the inbox afresh until it lists something to accept.
void waitForInboxEntry(Device& device) {
    // The polled condition itself taps through the tabs: going to the friends and back to the
    // inbox is what opens the list afresh on each pass.
    device.expectSoon("the gift in the inbox", [&] {
        // The gift's push drops in over the tabs, and takes their taps while it shows.
        if (device.canTap("FriendsTab"))
            device.tap("FriendsTab");
        // Asked again, since a push may have arrived after the first tap.
        if (device.canTap("InboxTab")) {
            device.tap("InboxTab");
            // Leaves the list a second to fill before looking for its button.
            device.wait(1);
        }
        return device.canTap("Accept");
    });
}

// Starts from the home screen; `tab` names the control to tap on the screen that follows.
void openFriends(Device& device, const char* tab) {
    device.tapSoon("PlayFriends");
    device.tapSoon(tab);
    device.wait(1);
}

/// Finds the other player by his id and asks him to be a friend, until the screen says that the request went.
void askToBefriend(Device& device, int other) {
    openFriends(device, "MyFriends");
    device.tap("SearchTab");
    // The field has to be tapped before typing, to take the text.
    device.tap("FriendId");
    device.type(std::to_string(other));
    device.tap("Search");
    device.tapSoon("AddFriend");
    device.expectSoon("the request sent", [&] { return device.shows("Friend request has been sent"); });
}

bool listsFriend(int userId) {
    const auto& friends = SocialNetworkHandler::Instance->finalPlayersList;
    // The list also holds players who are there from a search. Without the flag's test, somebody
    // merely looked up would pass for a friend.
    return std::ranges::any_of(friends,
                               [&](const SocialData& each) { return each.userId == userId && !each.isSearchedData; });
}

/// On the friends list: whether the friend's gift button opens the gift's options.
bool giftOpens(Device& device) {
    // The tap is made in either case; when the gift must wait, it is what brings up the notice
    // that a caller can look for afterwards.
    device.tapSoon("Gift");
    device.wait(1);
    const bool opens = device.canTap("GiftCoins");
    // Closes the options again, so the caller is back on the list whatever the answer.
    if (opens)
        device.back();
    return opens;
}

// Runs in two parts that share one folder. First both devices become friends and a gift is paid;
// then the sender alone comes back at two later times to see whether he may give again. The notes
// order the first part: asked, approved, gifted.
TEST_F(Social, ARequestIsApprovedInTheInboxAndAGiftPaysOnceAndWaitsADay) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);

        if (device.number == 0) {
            askToBefriend(device, other);
            notes.put("asked", "1");

            notes.get(device, "approved");
            // Leaves the screen and enters it again, so that the list is opened anew after the
            // approval.
            device.tap("SocialBack");
            device.tapSoon("MyFriends");
            device.expectSoon("the friend", [&] { return listsFriend(other); });
            device.tapSoon("Gift");
            device.tapSoon("GiftCoins");
            device.expectSoon("the gift sent", [&] { return device.shows("GIFT HAS BEEN SENT"); });
            // The services' time, not the device's, since the later launches set the services'
            // clock relative to this moment.
            notes.put("sent-at", std::to_string(SocialNetworkHandler::Instance->currentServerTime()));
            notes.put("gifted", "1");
            device.wait(3);
            EXPECT_FALSE(giftOpens(device)) << "the next gift waits the day";
            return;
        }

        notes.get(device, "asked");
        device.expectSoon("the request's popup", [&] { return device.shows("Wants to add you."); }, 20);
        // One second more than a popup is shown, so that it has surely run out.
        device.wait(PushHandler::shownSeconds + 1);
        EXPECT_FALSE(device.canTap("PushAccept")) << "the popup goes by itself";
        openFriends(device, "Inbox");
        device.tapSoon("Accept");
        device.expectSoon("the approval", [&] { return listsFriend(other); });
        notes.put("approved", "1");

        notes.get(device, "gifted");
        // Read before the inbox is opened, so the 500 coins are measured from a balance without
        // the gift.
        const std::int64_t before = EconomyManager::instance->masterCoins();
        waitForInboxEntry(device);
        device.tap("Accept");
        device.expectSoon("the gift paid", [&] { return EconomyManager::instance->masterCoins() == before + 500; });
        // The wait above ends at the first sight of the 500 coins. Looking again two seconds later
        // catches a second payment.
        device.wait(2);
        EXPECT_EQ(EconomyManager::instance->masterCoins(), before + 500);
        EXPECT_FALSE(device.canTap("Accept"));
    });

    // A alone, relaunched on its data folder with the services' clock an hour, then a day, past the gift.
    const std::int64_t sentAt = std::stoll(platform::DataFolder(folder()).read("sent-at").value_or("0"));
    // Being set is what counts: it makes a single device play through the services, where the
    // friendship and the gift are kept. The callback has nothing to do.
    beforeDevices = [](const std::filesystem::path&) {};
    // An hour later the gift still waits; 86,400 seconds later, a full day, it may go again.
    for (const auto& [later, waits] : {std::pair{3'600, true}, std::pair{86'400, false}}) {
        SCOPED_TRACE(later);
        // From seconds to milliseconds: a gift sent at second 1,000 and looked at 3,600 later
        // starts the clock at 4,600,000.
        servicesStart = (sentAt + later) * 1000;
        run(1, [&](Device& device) {
            // The note is left from the first part. The single device has number 0, so the friend
            // is the former device 1.
            const int other = std::stoi(notes.get(device, "id-1"));
            openFriends(device, "MyFriends");
            device.expectSoon("the friend", [&] { return listsFriend(other); });
            device.wait(1);
            EXPECT_EQ(giftOpens(device), !waits);
            // Has to follow `giftOpens`, whose tap on the gift button raises the notice.
            EXPECT_EQ(device.shows("WAIT FOR"), waits) << "the wait's notice";
            if (waits)
                return;
            // `giftOpens` closed the options again, so the gift starts from its button.
            device.tapSoon("Gift");
            device.tapSoon("GiftCoins");
            device.expectSoon("the second gift sent", [&] { return device.shows("GIFT HAS BEEN SENT"); });
        });
    }
}

/// Waits out the popup of a message, if one is up, so that the screen below can be reached.
void letPopupGo(Device& device) {
    // The flag is true while no popup is up, contrary to how its name reads.
    device.expectSoon("no popup", [] { return EnumsAndVariables::IsNotifyReceived; }, 20);
}

// Both devices must call this, as each half waits for the other's note. It ends with device 0 on
// its friends list and device 1 in its inbox. It uses the notes "asked" and "approved", so it can
// run once per folder.
void befriend(Device& device, Notes& notes, int other) {
    if (device.number == 0) {
        askToBefriend(device, other);
        notes.put("asked", "1");
        notes.get(device, "approved");
        device.tap("SocialBack");
        device.tapSoon("MyFriends");
        device.expectSoon("the friend", [&] { return listsFriend(other); });
    } else {
        notes.get(device, "asked");
        device.expectSoon("the request", [&] { return device.shows("Wants to add you."); }, 20);
        // The popup lies over the screen and would take the taps that follow.
        letPopupGo(device);
        openFriends(device, "Inbox");
        device.tapSoon("Accept");
        device.expectSoon("the approval", [&] { return listsFriend(other); });
        notes.put("approved", "1");
    }
}

/// On the friends tab, in delete mode: the first row's remove button, and yes.
void removeFirstRow(Device& device) {
    // Takes whoever is in the first row, without looking at the id, so the player meant has to be
    // listed there.
    device.tapSoon("DeleteFriends");
    device.tapSoon("Remove");
    device.tapSoon("RemoveYes");
}

/// Back home, through play with friends.
void leaveSocialScreen(Device& device) {
    // The screen's own button leads to play with friends, and the back key from there to home.
    device.tapSoon("SocialBack");
    device.back();
    device.wait(1);
}

// Unlike `listsFriend`, this also finds players who are listed without being friends, such as one
// who was just asked.
bool listsAnybody(int userId) {
    return hasUser(SocialNetworkHandler::Instance->finalPlayersList, userId);
}

TEST_F(Social, AWithdrawnRequestAndARemovedFriendLeaveBothListsAndAFriendsProfileShowsHisRecord) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);

        // A asks and takes the request back before B answers.
        if (device.number == 0) {
            askToBefriend(device, other);
            device.tap("FriendsTab");
            // A player who has been asked is listed before he agrees, and so has a row that can be
            // removed.
            device.expectSoon("the player asked", [&] { return listsAnybody(other); });
            removeFirstRow(device);
            device.expectSoon("the request withdrawn", [&] { return !listsAnybody(other); });
            EXPECT_FALSE(device.canTap("Remove")) << "the removal ends delete mode";
            notes.put("withdrawn", "1");
            leaveSocialScreen(device);
        } else {
            // The inbox is opened after the withdrawal, so an entry found there would be one that
            // outlived it.
            notes.get(device, "withdrawn");
            letPopupGo(device);
            openFriends(device, "Inbox");
            device.wait(2);
            // Looks at the data as well as at the screen, as either could keep the request alone.
            EXPECT_FALSE(hasUser(SocialNetworkHandler::Instance->requestedFrList, other));
            EXPECT_FALSE(device.shows("Wants to add you."));
            leaveSocialScreen(device);
            // B's record: 2 online wins of 3, at level 7.
            AnalyticsData::totalMatchesOnline = 3;
            // 2 of 3 is 66.67 percent; the profile drops the fraction and shows 66%.
            AnalyticsData::totalVictoriesOnline = 2;
            EconomyManager::instance->setMasterXpLevel(7);
            HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
            // The record must have left this device before the note goes out, or the other could
            // open a profile with the old numbers.
            device.expectSoon("the record sent", [] { return HttpRequestHandler::Instance()->requestList->isIdle(); });
            notes.put("recorded", "1");
        }
        // Holds device 0 until the record is sent; device 1 wrote the note itself and passes at
        // once.
        notes.get(device, "recorded");
        // Asks anew after the withdrawn request, which must not stand in the way. The first
        // request left no "asked" note, so device 1 cannot run ahead on an old one.
        befriend(device, notes, other);

        if (device.number == 0) {
            device.tapSoon("Profile");
            device.expectSoon("the profile", [&] { return device.shows("66%"); });
            EXPECT_TRUE(device.shows("Total Games Played"));
            EXPECT_TRUE(device.shows("3"));
            EXPECT_TRUE(device.shows("7"));
            device.back();
            EXPECT_FALSE(device.shows("66%")) << "the back key closes the profile first";
            // Empties the record of sounds, so that the next look finds those of the removal.
            device.takeSounds();
            removeFirstRow(device);
            EXPECT_THAT(device.takeSounds(), testing::Contains("ui/dust_bin"));
            device.expectSoon("the friend removed", [&] { return !listsAnybody(other); });
            notes.put("removed", "1");
            // Opens the list once more, to show that the friend did not just vanish from the open
            // screen.
            device.tapSoon("SocialBack");
            device.tapSoon("MyFriends");
            device.wait(2);
            EXPECT_FALSE(listsAnybody(other)) << "and stays removed";
            return;
        }
        notes.get(device, "removed");
        device.tapSoon("SocialBack");
        device.tapSoon("MyFriends");
        device.expectSoon("the friend gone on the other side", [&] { return !listsAnybody(other); });
    });
}

TEST_F(Social, ACarromChallengeThenAPoolOneEachMeetInOneRoomOfOneCode) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);
        befriend(device, notes, other);

        // Both devices walk the same pairs in the same order, so they agree on the game without a
        // note.
        for (const auto& [type, picker] :
             {std::pair{PlayType::CARROM_TYPE, "ChallengeCarrom"}, std::pair{PlayType::POOL_TYPE, "ChallengePool"}}) {
            SCOPED_TRACE(picker);
            if (device.number == 0) {
                device.tapSoon("Challenge");
                device.tapSoon(picker);
                device.expectSoon("the answer", [&] { return device.canTap("PlayNow"); }, 30);
                device.tap("PlayNow");
            } else {
                // The second waits out the sender's cool-down.
                device.expectSoon("the challenge", [&] { return device.canTap("ChallengeAccept"); }, 180);
                device.tap("ChallengeAccept");
                // Accepting does not start the match by itself: this side, too, gets a button to
                // play once the room is there.
                device.expectSoon("the room", [&] { return device.canTap("PlayNow"); }, 30);
                device.tap("PlayNow");
            }
            device.enterMatch();
            // The type is checked twice, as the invitation holds it and as the loaded match
            // reports it.
            EXPECT_EQ(FriendInvitation::MY_GameType, type);
            EXPECT_EQ(MatchKind::current().getPlayType(), type) << "the match loaded";
            EXPECT_EQ(FriendInvitation::MY_roomCode.size(), 8u);
            const std::string round = picker;
            // The picker is part of the name; otherwise the second round would read the first
            // round's code.
            notes.put(fmt::format("room-{}-{}", round, device.number), FriendInvitation::MY_roomCode);
            EXPECT_EQ(notes.get(device, fmt::format("room-{}-{}", round, 1 - device.number)),
                      FriendInvitation::MY_roomCode);
            notes.put(fmt::format("met-{}-{}", round, device.number), "1");
            // Neither leaves before the other has compared the codes, or the match could end under
            // the other's checks.
            notes.get(device, fmt::format("met-{}-{}", round, 1 - device.number));

            device.leaveMatch();
            if (device.number == 0) {
                // The friend's challenge button is back once the cool-down is over.
                device.wait(static_cast<float>(SocialNetworkHandler::coolDownTimer));
                openFriends(device, "MyFriends");
                device.expectSoon("the friend", [&] { return listsFriend(other); });
            }
        }
    });
}

TEST_F(Social, DecliningAPoolChallengeLeavesALaterGiftPayable) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);
        befriend(device, notes, other);

        if (device.number == 0) {
            // A pool challenge, then a gift.
            device.tapSoon("Challenge");
            device.tapSoon("ChallengePool");
            // Tells device 1 that the challenge is out, so its 30 seconds start from there.
            notes.put("pool", "1");
            device.expectSoon("the decline", [&] { return device.shows("Has declined your challenge."); }, 30);
            // The answer's popup has to go before the gift button below it can be reached.
            letPopupGo(device);
            device.tapSoon("Gift");
            device.tapSoon("GiftCoins");
            device.expectSoon("the gift sent", [&] { return device.shows("GIFT HAS BEEN SENT"); });
            notes.put("gifted", "1");
            return;
        }
        notes.get(device, "pool");
        device.expectSoon("the pool challenge", [&] { return device.canTap("ChallengeDecline"); }, 30);
        // The sender's entry carries the game he chose, so a pool challenge must not arrive as
        // carrom.
        EXPECT_EQ(SocialNetworkHandler::Instance->getDataFromDirectory(other).gameMode, int(PlayType::POOL_TYPE));
        device.tap("ChallengeDecline");
        notes.get(device, "gifted");
        letPopupGo(device);
        // Taken after the decline and before the gift is accepted, so the difference is the gift
        // alone.
        const std::int64_t before = EconomyManager::instance->masterCoins();
        waitForInboxEntry(device);
        device.tap("Accept");
        // What the declined challenge left behind must not keep the gift from paying its 500
        // coins.
        device.expectSoon("the gift paid", [&] { return EconomyManager::instance->masterCoins() == before + 500; });
    });
}

TEST_F(Social, PlayNowOnAnAnswerWithoutAChallengeChallengesAgain) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);

        if (device.number == 0) {
            // An answer that holds no challenge in progress.
            PushHandler& push = *PushHandler::Instance;
            // Sets up the sender's side by hand: an answer goes out though no challenge was made,
            // and its state says so.
            push.sentPlayerId = other;
            push.challengeState = CHALLENGE_STATE::NONE;
            push.sendPushNotification(NOTIFY_TYPE::CHALLENGE_ACCEPTED, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::NONE);
            // The roles turn round: the other's tap on play comes back to this device as a fresh
            // challenge.
            device.expectSoon("the challenge", [&] { return device.canTap("ChallengeAccept"); }, 30);
            EXPECT_TRUE(device.shows("Has challenged you."));
            notes.put("challenged", "1");
            return;
        }
        // Remembered before the tap, to compare with afterwards.
        const std::string home = device.scene();
        device.expectSoon("the answer", [&] { return device.canTap("PlayNow"); }, 30);
        device.tap("PlayNow");
        // Waits until the new challenge has arrived; checking sooner could pass before a wrong
        // match had time to load.
        notes.get(device, "challenged");
        EXPECT_EQ(device.scene(), home);
        EXPECT_FALSE(MenuMatchChoice::instance->isPushMatch) << "no match starts";
    });
}

/// In a match against the other player: asks him to be a friend through his card's profile.
TEST_F(Social, TheOpponentIsAskedToBefriendFromTheMatch) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        // Done before the match, since the check of the request needs the opponent's id.
        const int other = exchangeIds(device, notes);
        device.sitDown(2);
        if (device.number == 0) {
            device.tap("Portrait1");
            device.tapSoon("AddFriend");
            device.tapSoon("AddFriendYes");
            // The handler keeps the id of the player last asked, so this also shows that the
            // request went to the right one.
            device.expectSoon("the request sent", [&] { return SocialNetworkHandler::Instance->pushFrReqId == other; });
            EXPECT_FALSE(device.canTap("AddFriend")) << "a request that went is not offered again";
            // Closes the profile, so that the match can be played on.
            device.back();
        }
        device.finishMatch();
        // Device 1 has asked nobody and is still offered the button on the result; device 0 has
        // already asked.
        EXPECT_EQ(device.canTap("AddFriendAfterMatch"), device.number == 1) << "nor on the result";
    });
}

} // namespace
} // namespace game
