// Push messages as the stand-in hands them over.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/global_info.h"
#include "game/core/timer_helper.h"
#include "game/menus/facets/match_choice.h"
#include "game/social/enums_and_variables.h"
#include "game/social/push_handler.h"
#include "services/push_stand_in.h"

namespace game {
namespace {

using Push = BackendFlow;

TEST_F(Push, AMessageThatCannotBeReadGivesWayToTheNext) {
    startRegistered();
    app::enterMenu(*this);
    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    service.deliver({{"senderId", "x"}, {"senderName", "Forged"}, {"pushType", "2"}});
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "9"}});
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "2"}});
    EXPECT_TRUE(waitUntil([&] { return shows("Wants to add you."); }, 5));
    EXPECT_FALSE(shows("Forged"));
    wait(1); // it slides in
    EXPECT_TRUE(shows("Asha"));
    EXPECT_TRUE(waitUntil([] { return EnumsAndVariables::IsNotifyReceived; }, 10)) << "the popup goes by itself";
}

TEST_F(Push, ASearchForNobodySaysSoAndOpensNoProfile) {
    startRegistered();
    app::openMenuView(*this, "SocialSearch");
    EnumsAndVariables::IsProfileOpen = true;
    tap("FriendId");
    type("999999");
    tap("Search");
    EXPECT_TRUE(waitUntil([&] { return shows("user not found"); }, 10));
    EXPECT_FALSE(canTap("AddFriend"));
    EXPECT_FALSE(EnumsAndVariables::IsProfileOpen);
}

/// An answer to a challenge that is not that far along: its play now challenges the sender again.
class RenewedChallenge : public Push {
protected:
    int sender = 0;

    void SetUp() override {
        Push::SetUp();
        startRegistered();
        app::enterMenu(*this);
        sender = askBackend(WELCOME_API,
                            {{"userId", -1},
                             {"data", Json::object({{"playerName", "Asha"}})}})["Data"]["Profile"]["Data"]["userId"]
                     .asInt();
        // Only a friend is challenged, so only a friend answers.
        askBackend(ADD_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
        askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", sender}});
    }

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
        EXPECT_FALSE(GlobalInfo::isPushMatchMaking);
    }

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
    EXPECT_EQ(pushes[0].body["additionalData"]["pushType"].asInt(), 3);
    EXPECT_EQ(pushes[0].body["additionalData"]["challengeState"].asInt(), 1);
    const auto gifts = wire->sent(PUSH_SEND_GIFT);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].body["toUserId"], Json::array({sender}));
    EXPECT_EQ(gifts[0].body["giftOtherInformation"]["serverTime"].asLong(), PushHandler::currentServerTime);
    EXPECT_EQ(challengesOfSender().items().size(), 1u) << "the backend took it";
}

TEST_F(RenewedChallenge, IsNotSentWithoutTheServerTime) {
    TimerHelper::timeReceivedFailed();
    wire->drop(GET_TIME_COUNTRY);
    pressPlayNow();
    EXPECT_TRUE(wire->sent(SEND_PUSH_NOTIFICATIONS).empty());
    EXPECT_TRUE(wire->sent(PUSH_SEND_GIFT).empty());
    EXPECT_TRUE(challengesOfSender().items().empty());
}

} // namespace
} // namespace game
