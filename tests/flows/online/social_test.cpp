// Friends and gifts between two devices on one set of services, by pointer input only.
#include "flows/online/online_test.h"

#include "game/core/economy_manager.h"
#include "game/core/global_info.h"
#include "game/core/player_profile_manager.h"
#include "game/menus/ui_manager.h"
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
    notes.put(fmt::format("id-{}", device.number), std::to_string(PlayerProfileManager::instance->playerUser_Id));
    return std::stoi(notes.get(device, fmt::format("id-{}", 1 - device.number)));
}

/// On the social screen: opens the inbox afresh until it lists something to accept.
void waitForInboxEntry(Device& device) {
    device.expectSoon("the gift in the inbox", [&] {
        if (device.canTap("FriendsTab")) {
            device.tap("FriendsTab");
            device.tap("InboxTab");
            device.wait(1);
        }
        return device.canTap("Accept");
    });
}

void openFriends(Device& device, const char* tab) {
    device.tapSoon("PlayFriends");
    device.tapSoon(tab);
    device.wait(1);
}

bool listsFriend(int userId) {
    const auto& friends = SocialNetworkHandler::Instance->finalPlayersList;
    return std::ranges::any_of(friends,
                               [&](const SocialData& each) { return each.userId == userId && !each.isSearchedData; });
}

TEST_F(Social, ARequestIsApprovedInTheInboxAndAGiftPaysOnce) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);

        if (device.number == 0) {
            openFriends(device, "MyFriends");
            device.tap("SearchTab");
            device.tap("FriendId");
            device.type(std::to_string(other));
            device.tap("Search");
            device.tapSoon("AddFriend");
            device.expectSoon("the request sent", [&] { return device.shows("Friend request has been sent"); });
            notes.put("asked", "1");

            notes.get(device, "approved");
            device.tap("SocialBack");
            device.tapSoon("MyFriends");
            device.expectSoon("the friend", [&] { return listsFriend(other); });
            device.tapSoon("Gift");
            device.tapSoon("GiftCoins");
            device.expectSoon("the gift sent", [&] { return device.shows("GIFT HAS BEEN SENT"); });
            notes.put("gifted", "1");
            return;
        }

        notes.get(device, "asked");
        device.expectSoon("the request's popup", [&] { return device.shows("Wants to add you."); }, 20);
        device.wait(PushHandler::shownSeconds + 1);
        EXPECT_FALSE(device.canTap("PushAccept")) << "the popup goes by itself";
        openFriends(device, "Inbox");
        device.tapSoon("Accept");
        device.expectSoon("the approval", [&] { return listsFriend(other); });
        notes.put("approved", "1");

        notes.get(device, "gifted");
        const std::int64_t before = EconomyManager::instance->masterCoins();
        waitForInboxEntry(device);
        device.tap("Accept");
        device.expectSoon("the gift paid", [&] { return EconomyManager::instance->masterCoins() == before + 500; });
        device.wait(2);
        EXPECT_EQ(EconomyManager::instance->masterCoins(), before + 500);
        EXPECT_FALSE(device.canTap("Accept"));
    });
}

/// Waits out the popup of a message, if one is up, so that the screen below can be reached.
void letPopupGo(Device& device) {
    device.expectSoon("no popup", [] { return EnumsAndVariables::IsNotifyReceived; }, 20);
}

void befriend(Device& device, Notes& notes, int other) {
    if (device.number == 0) {
        openFriends(device, "MyFriends");
        device.tap("SearchTab");
        device.tap("FriendId");
        device.type(std::to_string(other));
        device.tap("Search");
        device.tapSoon("AddFriend");
        notes.put("asked", "1");
        notes.get(device, "approved");
        device.tap("SocialBack");
        device.tapSoon("MyFriends");
        device.expectSoon("the friend", [&] { return listsFriend(other); });
    } else {
        notes.get(device, "asked");
        device.expectSoon("the request", [&] { return device.shows("Wants to add you."); }, 20);
        letPopupGo(device);
        openFriends(device, "Inbox");
        device.tapSoon("Accept");
        device.expectSoon("the approval", [&] { return listsFriend(other); });
        notes.put("approved", "1");
    }
}

TEST_F(Social, AChallengeMeetsInOneRoomOfOneCode) {
    Notes notes(folder());
    run(2, [&](Device& device) {
        const int other = exchangeIds(device, notes);
        befriend(device, notes, other);

        if (device.number == 0) {
            device.tapSoon("Challenge");
            device.tapSoon("ChallengeCarrom");
            device.expectSoon("the answer", [&] { return device.canTap("PlayNow"); }, 30);
            device.tap("PlayNow");
        } else {
            device.expectSoon("the challenge", [&] { return device.canTap("ChallengeAccept"); }, 30);
            device.tap("ChallengeAccept");
            device.expectSoon("the room", [&] { return device.canTap("PlayNow"); }, 30);
            device.tap("PlayNow");
        }
        device.expectSoon("the match", [&] { return device.scene() == "NewGame"; }, 60);
        EXPECT_EQ(GlobalInfo::MY_GameType, PlayType::CARROM_TYPE);
        EXPECT_EQ(GlobalInfo::MY_roomCode.size(), 8u);
        notes.put(fmt::format("room-{}", device.number), GlobalInfo::MY_roomCode);
        EXPECT_EQ(notes.get(device, fmt::format("room-{}", 1 - device.number)), GlobalInfo::MY_roomCode);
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
            notes.put("pool", "1");
            device.expectSoon("the decline", [&] { return device.shows("Has declined your challenge."); }, 30);
            letPopupGo(device);
            device.tapSoon("Gift");
            device.tapSoon("GiftCoins");
            device.expectSoon("the gift sent", [&] { return device.shows("GIFT HAS BEEN SENT"); });
            notes.put("gifted", "1");
            return;
        }
        notes.get(device, "pool");
        device.expectSoon("the pool challenge", [&] { return device.canTap("ChallengeDecline"); }, 30);
        EXPECT_EQ(SocialNetworkHandler::Instance->getDataFromDirectory(other).gameMode, int(PlayType::POOL_TYPE));
        device.tap("ChallengeDecline");
        notes.get(device, "gifted");
        letPopupGo(device);
        const std::int64_t before = EconomyManager::instance->masterCoins();
        waitForInboxEntry(device);
        device.tap("Accept");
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
            push.sentPlayerId = other;
            push.challengeState = CHALLENGE_STATE::NONE;
            push.sendPushNotification(NOTIFY_TYPE::CHALLENGE_ACCEPTED, 0, GIFT_ITEM_TYPE::NONE, CHALLENGE_STATE::NONE);
            device.expectSoon("the challenge", [&] { return device.canTap("ChallengeAccept"); }, 30);
            EXPECT_TRUE(device.shows("Has challenged you."));
            notes.put("challenged", "1");
            return;
        }
        const std::string home = device.scene();
        device.expectSoon("the answer", [&] { return device.canTap("PlayNow"); }, 30);
        device.tap("PlayNow");
        notes.get(device, "challenged");
        EXPECT_EQ(device.scene(), home);
        EXPECT_FALSE(UIManager::instance->isPushMatch) << "no match starts";
    });
}

} // namespace
} // namespace game
