// One player on two devices, a copy of one save on the other, and one gift or invitation reward that both claim. The
// first device's claim never reaches the services; the second's is answered, or its answer is lost on the way, or the
// device is killed as it comes. Whatever the order of the asks that follow, the reward is paid once, on the device
// whose claim the services carried out.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"

#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/localisation/string_constants.h"
#include "game/social/gift_settlement.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "support/temporary_folder.h"

#include <csignal>

namespace game {
namespace {

struct Reward {
    const char* name;
    GIFT_ITEM_TYPE kind;
};

void PrintTo(const Reward& reward, std::ostream* out) {
    *out << reward.name;
}

/// How the claim that the services carry out comes back to its device.
enum class Comes { Answered, AnswerLost, KilledAsItCame };

std::string nameOf(Comes comes) {
    switch (comes) {
    case Comes::Answered: return "Answered";
    case Comes::AnswerLost: return "AnswerLost";
    case Comes::KilledAsItCame: return "KilledAsItCame";
    }
    return {};
}

/// Hears the pays of one launch.
struct PaysHeard : engine::Object {
    std::vector<int> gifts;
};

class ClaimedOnBoth : public BackendFlow, public testing::WithParamInterface<std::tuple<Reward, Comes>> {
protected:
    static const Reward& reward() { return std::get<Reward>(GetParam()); }
    static Comes comes() { return std::get<Comes>(GetParam()); }
    static HTTP_STATE consume() {
        return reward().kind == GIFT_ITEM_TYPE::INVITE ? CONSUME_APP_INVITE_GIFTS : CONSUME_GIFT;
    }

    /// One launch of `device`, on the services that both share, which go with whichever device runs. `play` starts
    /// once the welcome's answer has settled, and whatever it set going.
    void onDevice(const std::filesystem::path& device, const std::function<void()>& play, bool killed = false) {
        if (!lastDevice_.empty() && lastDevice_ != device)
            std::filesystem::rename(lastDevice_ / "services", device / "services");
        lastDevice_ = device;
        const app::LaunchOptions options{.dataFolder = device, .prepare = [this] {
                                             GiftSettlement::paid.connect(pays, [this](const OwedGift& gift) {
                                                 pays.gifts.push_back(gift.giftAutoId);
                                             });
                                         }};
        const auto launch = [&] {
            wire.emplace();
            start(options);
            settle();
            play();
        };
        if (killed)
            killedLaunch(options, launch);
        else
            inLaunch(options, launch);
    }

    void settle() {
        drainQueue();
        wait(3);
        drainQueue();
    }

    /// A registers as a guest past the help, and B starts from a copy of A's save: one player, whose device's
    /// identity the copy holds too.
    void registerOnBoth() {
        onDevice(a.path(), [&] {
            tap("Use");
            waitForControl("Guest");
            tap("Guest");
            drainQueue();
            ASSERT_GT(userId(), 100);
            SaveLoad::savedGames.setIsFtueComplete(true);
            SaveLoad::savedGames.setItemHelpShown(true);
        });
        for (const auto& entry : std::filesystem::directory_iterator(a.path()))
            if (entry.path().filename() != "services")
                std::filesystem::copy(entry.path(), b.path() / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
    }

    /// A new player sends the reward: a friend's gift of coins or gems, or his thanks for the invitation.
    void seed() {
        const int sender =
            askBackend(
                WELCOME_API,
                {{"userId", -1}, {"data", Json::object({{"playerName", "Ravi"}})}})["Data"]["Profile"]["Data"]["userId"]
                .asInt();
        ASSERT_GT(sender, 0);
        Json details = Json::object({{"playerName", "Ravi"}, {"userId", sender}});
        if (reward().kind == GIFT_ITEM_TYPE::INVITE) {
            details.set("recievedFrom", "ravis-phone");
        } else {
            askBackend(ADD_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
            askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", sender}});
            details.set("giftAmount", reward().kind == GIFT_ITEM_TYPE::COINS ? 500 : 50);
        }
        const Json sent = askBackend(SEND_GIFT, {{"userId", sender},
                                                 {"toUserId", Json::array({userId()})},
                                                 {"giftId", int(reward().kind)},
                                                 {"giftOtherInformation", details}});
        ASSERT_EQ(sent["Result"], "OK") << sent.dump();
    }

    /// As the player does it: the inbox's collect, or the invitation's claim. `spoil` may spoil the consume of the
    /// gift that it is told.
    void claim(const std::function<void(int gift)>& spoil) {
        if (reward().kind == GIFT_ITEM_TYPE::INVITE) {
            queue(RECIEVE_GIFTS_WITH_USER_ID);
            ASSERT_TRUE(waitUntil([&] { return canTap("ClaimInvite"); }));
            spoil(PlayerProfileManager::getInviteReturnGiftRecievedData()->giftAutoId);
            MenuRewardPanels::instance->claimReward();
            return;
        }
        MenuSocialPanels::instance->showSocialScreen();
        SocialManager::Instance->open(SocialManager::INBOX_TAB);
        SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
        bool fetched = false;
        social.startTask(social.callreceivedGiftAPI([&](const std::vector<SocialData>&) { fetched = true; }));
        ASSERT_TRUE(waitUntil([&] { return fetched; }));
        ASSERT_EQ(social.inboxGiftsList.size(), 1u);
        spoil(social.inboxGiftsList.front().giftAutoId);
        GiftSettlement::collect(GiftSettlement::ofInboxGift(social.inboxGiftsList.front()));
    }

    /// From now on what is spoiled of the consume is spoiled only for that gift's.
    void onlyFor(int gift) {
        wire->only(consume(), [gift](const Json& body) { return body["giftAutoIds"][0].asInt() == gift; });
    }

    bool pendingOnServer() {
        const Json reply = askBackend(RECEIVE_GIFT, {{"userId", userId()}});
        return reply["gifts"].size() > 0;
    }

    support::TemporaryFolder a, b;
    PaysHeard pays;

private:
    std::filesystem::path lastDevice_;
};

TEST_P(ClaimedOnBoth, IsPaidOnceOnTheDeviceWhoseClaimTheServicesCarriedOut) {
    registerOnBoth();
    onDevice(a.path(), [&] { seed(); });
    // B claims, and its consume never reaches the services: it owes the ask.
    onDevice(b.path(), [&] {
        claim([&](int gift) {
            onlyFor(gift);
            wire->drop(consume());
        });
        wait(2);
        EXPECT_EQ(GiftSettlement::owed().size(), 1u);
        EXPECT_TRUE(pays.gifts.empty());
        EXPECT_TRUE(pendingOnServer());
    });
    // A claims it, and the services consume it for A.
    onDevice(
        a.path(),
        [&] {
            claim([&](int gift) {
                onlyFor(gift);
                if (comes() == Comes::AnswerLost)
                    wire->tamper(consume(), [](platform::WebResponse& response) {
                        response = {.status = 502, .error = "bad gateway"};
                    });
                else if (comes() == Comes::KilledAsItCame)
                    wire->tamper(consume(), [](platform::WebResponse&) { std::raise(SIGKILL); });
            });
            wait(2);
            EXPECT_FALSE(pendingOnServer());
            EXPECT_EQ(pays.gifts.size(), comes() == Comes::Answered ? 1u : 0u);
            EXPECT_EQ(GiftSettlement::owed().size(), comes() == Comes::Answered ? 0u : 1u);
        },
        comes() == Comes::KilledAsItCame);
    // B's start asks again, and is told that another claim took the gift.
    onDevice(b.path(), [&] {
        EXPECT_TRUE(pays.gifts.empty()) << "the other device's claim is not paid";
        EXPECT_TRUE(GiftSettlement::owed().empty()) << "and owes nothing more";
    });
    // A's asks again, if it did not hear, and is paid for its own.
    onDevice(a.path(), [&] {
        EXPECT_EQ(pays.gifts.size(), comes() == Comes::Answered ? 0u : 1u) << "a repeat of its own claim is paid";
        EXPECT_TRUE(GiftSettlement::owed().empty());
        EXPECT_FALSE(pendingOnServer());
    });
}

INSTANTIATE_TEST_SUITE_P(Rewards, ClaimedOnBoth,
                         testing::Combine(testing::Values(Reward{"CoinGift", GIFT_ITEM_TYPE::COINS},
                                                          Reward{"GemGift", GIFT_ITEM_TYPE::DIAMONDS},
                                                          Reward{"InvitationReward", GIFT_ITEM_TYPE::INVITE}),
                                          testing::Values(Comes::Answered, Comes::AnswerLost, Comes::KilledAsItCame)),
                         [](const auto& test) {
                             return std::get<Reward>(test.param).name + nameOf(std::get<Comes>(test.param));
                         });

// Both devices open at once: the other takes the reward while this one offers it.
class ClaimedMeanwhile : public BackendFlow {};

TEST_F(ClaimedMeanwhile, AnInvitationRewardThatAnotherDeviceTookWhileThisOneOfferedItPaysNothing) {
    startRegistered();
    SaveLoad::savedGames.setIsFtueComplete(true);
    SaveLoad::savedGames.setItemHelpShown(true);
    app::enterMenu(*this);
    const int invited =
        askBackend(WELCOME_API, {{"userId", -1},
                                 {"data", Json::object({{"playerName", "Ravi"}})}})["Data"]["Profile"]["Data"]["userId"]
            .asInt();
    ASSERT_EQ(
        askBackend(
            SEND_GIFT,
            {{"userId", invited},
             {"toUserId", Json::array({userId()})},
             {"giftId", int(GIFT_ITEM_TYPE::INVITE)},
             {"giftOtherInformation",
              Json::object({{"playerName", "Ravi"}, {"userId", invited}, {"recievedFrom", "ravis-phone"}})}})["Result"],
        "OK");
    queue(RECIEVE_GIFTS_WITH_USER_ID);
    ASSERT_TRUE(waitUntil([&] { return canTap("ClaimInvite"); }));
    const int gift = PlayerProfileManager::getInviteReturnGiftRecievedData()->giftAutoId;
    ASSERT_EQ(askBackend(
                  CONSUME_APP_INVITE_GIFTS,
                  {{"userId", userId()}, {"giftAutoIds", Json::array({gift})}, {"claimKey", "other-device"}})["Result"],
              "OK");
    const std::int64_t coins = economy().masterCoins(), gems = economy().masterDiamonds();
    tap("ClaimInvite");
    EXPECT_TRUE(waitUntil([] { return GiftSettlement::owed().empty(); }));
    EXPECT_TRUE(waitUntil([&] { return shows(StringConstants::text("ITEM_ALREADY_COLLECT")); }, 1))
        << "the home screen says why nothing comes";
    wait(2);
    EXPECT_EQ(economy().masterCoins(), coins) << "paid on the other device, not here";
    EXPECT_EQ(economy().masterDiamonds(), gems);
    perform(RECIEVE_GIFTS_WITH_USER_ID);
    wait(1);
    EXPECT_FALSE(canTap("ClaimInvite")) << "nor offered again";
    EXPECT_FALSE(shows(StringConstants::text("ITEM_ALREADY_COLLECT"))) << "and the notice has gone by itself";
}

} // namespace
} // namespace game
