// The daily reward of one account on several devices: they count one streak, and each day is paid once, whichever
// device collects it, a reinstall or a new device too.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/progression/reward_manager.h"
#include "host/headless/headless_host.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "services/facebook_stand_in.h"
#include "support/temporary_folder.h"

#include <fmt/ranges.h>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr double hour = 3600;
constexpr double day = 24 * hour;
constexpr const char* facebookId = "4711000099";
/// A launch that ends in a kill, as a player's device may be at any moment.
constexpr bool killed = true;
constexpr bool beatenByAnotherDevice = true;

bool showsDailyRewards() {
    return MenuNavigation::instance && MenuNavigation::instance->currentState == GameState::DailyRewardPanel;
}

/// What the reward screen shows of the day: its number, and whether it waits to be collected.
struct Shown {
    int day;
    bool waits;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "day " << shown.day << (shown.waits ? ", waiting" : ", collected");
}

/// One player's devices, each a data folder of its own, on one set of services that every folder reaches through a
/// link, in one world's time.
class DailyRewardOfOneAccount : public BackendFlow {
protected:
    /// One launch of `device`, `later` seconds after the last launch of any device (after the start of one killed).
    void onDevice(const fs::path& device, double later, const std::function<void()>& play, bool killedAtEnd = false) {
        if (!fs::exists(device / "services", ignored_))
            fs::create_directory_symlink(services_.path(), device / "services");
        platform::DataFolder folder(device);
        worldDate_ += std::llround(later * 1000);
        folder.write("simulated-date", std::to_string(worldDate_));
        const auto launched = [&] {
            wire.emplace();
            if (fromTheStart)
                fromTheStart(*wire);
            start();
            play();
        };
        if (killedAtEnd)
            killedLaunch({.dataFolder = device}, launched);
        else
            inLaunch({.dataFolder = device}, launched);
        worldDate_ = platform::parseLong(folder.read("simulated-date").value_or("")).value_or(worldDate_);
        fromTheStart = nullptr;
    }

    /// What the next launch's wire spoils from its start on.
    std::function<void(Wiretap&)> fromTheStart;

    /// A first run that logs in with the player's Facebook account, and keeps the game that it finds there.
    void logIn() {
        dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
            .setIdentity(facebookId, "Asha");
        waitForControl("Use");
        tap("Use");
        waitForControl("FacebookLogin");
        tap("FacebookLogin");
        if (waitUntil([&] { return canTap("RestoreFoundProfile"); }, 10))
            tap("RestoreFoundProfile");
        ASSERT_TRUE(waitUntil(
            [&] {
                return userId() > 0 && !MenuProfilePanels::isProfileUpdate &&
                       serverProfile(userId())["fb_id"].asString() == facebookId;
            },
            20));
        settle();
        app::enterMenu(*this);
        settle();
    }

    /// The start has been answered, and what it set going has settled.
    void settle() {
        drainQueue();
        wait(3);
        drainQueue();
    }

    /// The day's reward as the reward screen shows it, opened from the home screen if the start has not opened it.
    Shown shownOnceSettled() {
        settle();
        EXPECT_TRUE(RewardManager::SERVER_TIME_READY);
        if (showsDailyRewards())
            back();
        app::enterMenu(*this);
        waitForControl("OpenDailyRewards");
        tap("OpenDailyRewards");
        EXPECT_TRUE(waitUntil(showsDailyRewards, 5)) << fmt::format("{}", fmt::join(texts(), " | "));
        wait(0.5f);
        return {RewardManager::presentDay, canTap("Collect")};
    }

    /// Collects the day shown, and returns what it paid in coins and gems.
    std::pair<std::int64_t, std::int64_t> collect() {
        const std::int64_t coins = economy().masterCoins();
        const std::int64_t gems = economy().masterDiamonds();
        tap("Collect");
        settle();
        return {economy().masterCoins() - coins, economy().masterDiamonds() - gems};
    }

    /// What the day `number` pays.
    static std::pair<std::int64_t, std::int64_t> rewardOf(int number) {
        const DailyRewardsValue& reward = RewardManager::Instance()->RewardsDaily.at(std::size_t(number - 1));
        return reward.isCoinValue ? std::pair<std::int64_t, std::int64_t>{reward.rewardValue, 0}
                                  : std::pair<std::int64_t, std::int64_t>{0, reward.rewardValue};
    }

    /// Collects the day shown, which must be `number`, and checks that it paid that day once.
    void collectDay(int number) {
        ASSERT_EQ(shownOnceSettled(), (Shown{number, true}));
        EXPECT_EQ(collect(), rewardOf(number));
        EXPECT_FALSE(canTap("Collect"));
    }

    Json onServer() { return serverProfile(userId()); }

    /// The other device's check and claim of the day that the services count, as it sends them; whether it was paid.
    bool anotherDeviceClaims(int dayOfStreak) {
        const Json theirs = askBackend(UPDATE_DAILY_REWARD, {{"userId", userId()},
                                                             {"dailyRewardDay", dayOfStreak},
                                                             {"dailyRewardTime", onServer()["dailyRewardTime"]},
                                                             {"dailyRewardCollected", false},
                                                             {"dailyRewardClaim", "the-other-device"}});
        return theirs["Data"]["dailyRewardClaimed"].asBool();
    }

    /// The next claim of the day reaches the services, which take it, but its answer is lost on its way.
    void loseTheNextClaimsAnswer() {
        wire->only(UPDATE_DAILY_REWARD, [](const Json& body) { return body.has("dailyRewardClaim"); });
        wire->tamper(UPDATE_DAILY_REWARD, [](platform::WebResponse& response) { response = {.error = "cut"}; });
    }

    /// The first launch of device `a`: it logs in and claims the first day, the services take the claim (or another
    /// device's, which came first), and their answer is lost on its way. The device is killed with its claim owed.
    void claimTheFirstDayAndLoseTheAnswer(bool beaten = false) {
        onDevice(
            a.path(), 0,
            [&] {
                logIn();
                ASSERT_EQ(shownOnceSettled(), (Shown{1, true}));
                if (beaten)
                    ASSERT_TRUE(anotherDeviceClaims(1));
                loseTheNextClaimsAnswer();
                EXPECT_EQ(collect().first, 0);
                EXPECT_TRUE(onServer()["dailyRewardCollected"].asBool()) << "the services took a claim";
                noteBalances();
            },
            killed);
    }

    /// Notes the device's coins and gems, for a later launch to compare with.
    void noteBalances() {
        platform::DataFolder notes(notes_.path());
        notes.write("coins", std::to_string(economy().masterCoins()));
        notes.write("gems", std::to_string(economy().masterDiamonds()));
    }

    /// What the device's coins and gems have gained since they were noted.
    std::pair<std::int64_t, std::int64_t> gainedSinceNoted() {
        platform::DataFolder notes(notes_.path());
        const auto noted = [&](const char* name) {
            return platform::parseLong(notes.read(name).value_or("")).value_or(-1);
        };
        return {economy().masterCoins() - noted("coins"), economy().masterDiamonds() - noted("gems")};
    }

    support::TemporaryFolder a, b, c;

private:
    support::TemporaryFolder services_, notes_;
    std::int64_t worldDate_ = platform::SimulatedClock::defaultStart;
    std::error_code ignored_;
};

TEST_F(DailyRewardOfOneAccount, CollectedOnOneDeviceIsShownCollectedOnTheOtherThatDay) {
    onDevice(a.path(), 0, [&] {
        logIn();
        collectDay(1);
    });
    onDevice(b.path(), hour, [&] {
        logIn();
        EXPECT_EQ(shownOnceSettled(), (Shown{1, false})) << "the new device, the same day";
    });
    onDevice(a.path(), day, [&] { collectDay(2); });
    onDevice(b.path(), hour, [&] {
        EXPECT_EQ(shownOnceSettled(), (Shown{2, false})) << "the other device, the same day";
        EXPECT_EQ(onServer()["dailyRewardDay"].asInt(), 2);
    });
    // The next day the other device goes on with the streak that both counted.
    onDevice(b.path(), day, [&] { collectDay(3); });
    onDevice(a.path(), hour, [&] { EXPECT_EQ(shownOnceSettled(), (Shown{3, false})); });
}

TEST_F(DailyRewardOfOneAccount, AReinstallGoesOnWithTheStreak) {
    onDevice(a.path(), 0, [&] {
        logIn();
        collectDay(1);
    });
    onDevice(a.path(), day, [&] { collectDay(2); });
    // The game is installed again: its data folder starts empty, and the login finds the account's game.
    for (const fs::directory_entry& entry : fs::directory_iterator(a.path()))
        if (entry.path().filename() != "services" && entry.path().filename() != "simulated-date")
            fs::remove_all(entry.path());
    onDevice(a.path(), day, [&] {
        logIn();
        collectDay(3);
    });
    // Installed again the same day, it is collected.
    for (const fs::directory_entry& entry : fs::directory_iterator(a.path()))
        if (entry.path().filename() != "services" && entry.path().filename() != "simulated-date")
            fs::remove_all(entry.path());
    onDevice(a.path(), hour, [&] {
        logIn();
        EXPECT_EQ(shownOnceSettled(), (Shown{3, false}));
    });
}

TEST_F(DailyRewardOfOneAccount, ANewDeviceGoesOnWithTheStreakAndAThirdCollectsNothingThatDay) {
    onDevice(a.path(), 0, [&] {
        logIn();
        collectDay(1);
    });
    onDevice(a.path(), day, [&] {
        ASSERT_EQ(shownOnceSettled(), (Shown{2, true}));
        // Not collected: a day offered and left still counts for the streak.
    });
    onDevice(b.path(), day, [&] {
        logIn();
        collectDay(3);
    });
    onDevice(c.path(), hour, [&] {
        logIn();
        EXPECT_EQ(shownOnceSettled(), (Shown{3, false}));
        EXPECT_EQ(onServer()["dailyRewardDay"].asInt(), 3);
    });
}

// Both devices are open: the other device collects the day while this one shows it waiting. This one's tap finds the
// day collected, pays nothing, and shows it collected.
TEST_F(DailyRewardOfOneAccount, OfferedOnBothAtOnceIsPaidToTheFirstThatCollects) {
    onDevice(a.path(), 0, [&] {
        logIn();
        collectDay(1);
        // The next day, while the other device is open too.
        host().clock().advance(day);
        ASSERT_EQ(shownOnceSettled(), (Shown{2, true}));
        EXPECT_TRUE(anotherDeviceClaims(2));
        EXPECT_EQ(collect(), (std::pair<std::int64_t, std::int64_t>{0, 0}));
        EXPECT_FALSE(canTap("Collect"));
        EXPECT_TRUE(RewardManager::isRewardCollect);
        EXPECT_EQ(platform::preferences().getString(RewardEngine::IS_REWARD_COLLECT), "True");
    });
}

// The services pay the claim, but their answer is lost on its way: the device pays nothing yet, and says so. Its next
// tap sends the same claim, which is paid, once.
TEST_F(DailyRewardOfOneAccount, AClaimWhoseAnswerWasLostIsPaidOnceWhenItGoesAgain) {
    onDevice(a.path(), 0, [&] {
        logIn();
        ASSERT_EQ(shownOnceSettled(), (Shown{1, true}));
        loseTheNextClaimsAnswer();
        EXPECT_EQ(collect().first, 0);
        EXPECT_TRUE(onServer()["dailyRewardCollected"].asBool()) << "the services took the claim";
        EXPECT_TRUE(canTap("Collect")) << "the day is offered again";
        EXPECT_EQ(collect(), rewardOf(1));
        std::vector<Wiretap::Sent> claims = wire->sent(UPDATE_DAILY_REWARD);
        std::erase_if(claims, [](const Wiretap::Sent& sent) { return !sent.body.has("dailyRewardClaim"); });
        ASSERT_EQ(claims.size(), 2u);
        EXPECT_EQ(claims.back().body["dailyRewardClaim"], claims.front().body["dailyRewardClaim"]);
        EXPECT_FALSE(platform::preferences().hasKey("dailyRewardClaimOwed"));
    });
}

// The services pay the claim, but their answer is lost on its way, and the device is killed, or closed with its claim
// still owed. Its next report, on a later day, sends the claim again: the day it claimed is paid once, and the day
// that runs is offered as usual.
TEST_F(DailyRewardOfOneAccount, AClaimWhoseAnswerWasLostIsPaidOnceWhenTheNextReportIsALaterDay) {
    claimTheFirstDayAndLoseTheAnswer();
    onDevice(a.path(), day, [&] {
        EXPECT_EQ(shownOnceSettled(), (Shown{2, true}));
        EXPECT_EQ(gainedSinceNoted(), rewardOf(1)) << "the day before, a day later";
        loseTheNextClaimsAnswer();
        EXPECT_EQ(collect(), (std::pair<std::int64_t, std::int64_t>{0, 0}));
        noteBalances();
    });
    onDevice(a.path(), 2 * day, [&] {
        EXPECT_EQ(shownOnceSettled(), (Shown{1, true})) << "a day without a check starts again";
        EXPECT_EQ(gainedSinceNoted(), rewardOf(2)) << "the day claimed, two days later";
        collectDay(1);
        EXPECT_FALSE(platform::preferences().hasKey("dailyRewardEarlierClaimsOwed"));
        noteBalances();
    });
    onDevice(a.path(), hour, [&] {
        EXPECT_EQ(shownOnceSettled(), (Shown{1, false}));
        EXPECT_EQ(gainedSinceNoted(), (std::pair<std::int64_t, std::int64_t>{0, 0})) << "nothing paid twice";
        EXPECT_EQ(onServer()["coins"].asLong(), economy().masterCoins());
        EXPECT_EQ(onServer()["diamonds"].asLong(), economy().masterDiamonds());
    });
}

// Another device collects the day while this one shows it waiting, and this one's claim, told so, never hears the
// answer. Sent again the next day, it is still not paid.
TEST_F(DailyRewardOfOneAccount, AClaimThatAnotherDeviceBeatIsNotPaidOnALaterDay) {
    claimTheFirstDayAndLoseTheAnswer(beatenByAnotherDevice);
    onDevice(a.path(), day, [&] {
        EXPECT_EQ(shownOnceSettled(), (Shown{2, true}));
        EXPECT_EQ(gainedSinceNoted(), (std::pair<std::int64_t, std::int64_t>{0, 0}));
        EXPECT_FALSE(platform::preferences().hasKey("dailyRewardEarlierClaimsOwed")) << "settled";
        collectDay(2);
    });
}

// Services that refuse the report (older ones, or a profile that they cannot read) have kept nothing of the day's
// claims: a claim whose answer was lost is paid on the device, as the claim of the day that runs would be.
TEST_F(DailyRewardOfOneAccount, AnEarlierClaimIsPaidOnTheDeviceWhenTheServicesRefuseTheReport) {
    claimTheFirstDayAndLoseTheAnswer();
    fromTheStart = [](Wiretap& wire) {
        wire.only(UPDATE_DAILY_REWARD, [](const Json& body) { return body.has("dailyRewardEarlierClaims"); });
        wire.refuse(UPDATE_DAILY_REWARD);
    };
    onDevice(a.path(), day, [&] {
        settle();
        EXPECT_EQ(gainedSinceNoted(), rewardOf(1));
        EXPECT_FALSE(platform::preferences().hasKey("dailyRewardEarlierClaimsOwed"));
    });
}

} // namespace
} // namespace game
