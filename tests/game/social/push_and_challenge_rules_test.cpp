// What a push that comes during an event match leaves behind, and how long a challenged friend shows "Sent".
#include "app/driver/menu_tour.h"
#include "game/core/event_constants.h"
#include "game/social/fcm_handler.h"
#include "game/social/social_network_handler.h"
#include "host/headless/headless_host.h"
#include "platform/clock.h"
#include "support/game_test.h"

#include <cmath>

namespace game {
namespace {

/// Hands a message to the receiver at once, as the push service does in a later frame.
class ImmediatePush final : public platform::PushMessaging {
public:
    bool isAvailable() const override { return true; }
    void start(std::function<void(Registration)> /*onRegistered*/, std::function<void(Message)> onMessage) override {
        onMessage_ = std::move(onMessage);
    }
    void deliver() { onMessage_({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "2"}}); }

private:
    std::function<void(Message)> onMessage_;
};

TEST(PushReceipt, OneThatComesDuringAnEventMatchIsDroppedThenAndLater) {
    ImmediatePush service;
    const platform::Provide<platform::PushMessaging> provided{service};
    FCMHandler receiver;
    receiver.start();
    SocialNetworkHandler::IsAPILoaded = true;

    EventConstants::IS_EVENT_MODE_ON = true;
    service.deliver();
    EXPECT_FALSE(receiver.hasNext()) << "during the match";
    EventConstants::IS_EVENT_MODE_ON = false;
    EXPECT_FALSE(receiver.hasNext()) << "after it: it was not kept for later";

    service.deliver();
    EXPECT_TRUE(receiver.hasNext()) << "one that comes after the match waits for its turn";
    SocialNetworkHandler::IsAPILoaded = false;
}

using ChallengeCoolDown = support::GameTest;

TEST_F(ChallengeCoolDown, AChallengedFriendShowsSentForTwoMinutesOfTheServersTime) {
    launch();
    app::enterMenu(*this);
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    // The local backend reads the game's clock, which stands still while its request is in flight: at the start of a
    // second, the check reads this second.
    const double intoSecond = std::fmod(static_cast<double>(platform::clock().utcMilliseconds()), 1000.0) / 1000.0;
    host().clock().advance(1.0 - intoSecond);
    const std::int64_t now = platform::clock().utcMilliseconds() / 1000;
    const struct {
        int friendId;
        std::int64_t secondsAgo;
        bool sent;
    } cases[] = {{71, 60, true}, {72, 119, true}, {73, 120, false}};
    social.playerChallengedList.clear();
    for (const auto& [friendId, secondsAgo, sent] : cases)
        social.playerChallengedList.push_back({.userId = friendId, .challengeTime = now - secondsAgo});
    bool checked = false;
    social.startTask(social.callCurrentServerTime([&checked](std::int64_t) { checked = true; }));
    ASSERT_TRUE(waitUntil([&] { return checked; }, 10));
    ASSERT_EQ(social.currentServerTime(), now) << "the check must read the second that the cases are counted from";

    social.startTask(social.updateChallengedList());
    wait(2);
    for (const auto& [friendId, secondsAgo, sent] : cases)
        EXPECT_EQ(social.isChallenged(friendId), sent) << secondsAgo << " s after the challenge";
}

} // namespace
} // namespace game
