// A gift or an invitation reward that the player collects is paid exactly once, whatever moment the game is killed,
// closed or its screen left at. Each run is a real process on services of their own process: it settles what the last
// run left, checks the balance against the backend, seeds one gift, collects it, and is killed or closed at a random
// moment, in the middle of the round trip for most runs. A third of the kills wait for the backend's answer to reach
// the device, so that a loaded machine, on which every moment drifts, still kills inside the round trip.
#include "flows/backend/backend_flow.h"

#include "game/backend/requests/bodies.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/server_settings.h"
#include "game/social/gift_settlement.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

namespace game {
namespace {

constexpr int runs = 32;
constexpr int coinGift = 500;
/// Past the collect's round trip, a run may still end within this.
constexpr int windowMicroseconds = 150'000;

/// The longest that a kill waits once the answer has come.
constexpr int afterAnswerMicroseconds = 2'000;

enum class Ending { Killed, ScreenLeftThenKilled, Closed };
/// What a kill's moment is counted from: the collect, or the backend's answer to it, before the device reads it.
enum class Anchor { Collect, Answer };

struct Moment {
    Ending ending;
    /// From the collect on, as a part of its round trip (at most 1.2), or else in microseconds.
    double partOfRoundTrip;
    int microseconds;
    Anchor anchor = Anchor::Collect;

    /// The round trip takes a few milliseconds, and less in an optimised build: most runs end within it.
    std::chrono::microseconds after(std::chrono::microseconds roundTrip) const {
        return microseconds > 0 ? std::chrono::microseconds(microseconds)
                                : std::chrono::microseconds(std::llround(partOfRoundTrip * double(roundTrip.count())));
    }
};

/// The same moments on every run of the test. The first run is closed, and times the round trip that the others
/// are drawn in.
std::vector<Moment> moments(unsigned seed) {
    std::mt19937 random(seed);
    const auto draw = [&](int most) { return std::uniform_int_distribution(0, most)(random); };
    std::vector<Moment> drawn{{Ending::Closed, 1, 0}};
    while (drawn.size() < runs) {
        const int kind = draw(5);
        const Ending ending = kind < 3 ? Ending::Killed : kind < 5 ? Ending::ScreenLeftThenKilled : Ending::Closed;
        if (ending != Ending::Closed && draw(2) == 0) {
            // Two in three at once, before the device has read a byte of the answer: enough of them, whatever the
            // load, to end runs/8 runs inside the round trip.
            const bool atOnce = draw(2) > 0;
            drawn.push_back({ending, 0, atOnce ? 0 : draw(afterAnswerMicroseconds), Anchor::Answer});
        } else if (draw(7) > 0) {
            drawn.push_back({ending, draw(1'200) / 1'000.0, 0});
        } else {
            drawn.push_back({ending, 0, std::max(1, draw(windowMicroseconds))});
        }
    }
    return drawn;
}

Task askInto(HTTP_STATE operation, Json body, std::shared_ptr<std::optional<Json>> reply) {
    co_await HttpRequestHandler::Instance()->addHttpRequestForWait(operation, std::make_shared<WebRequestCorrResult>(),
                                                                   std::move(body),
                                                                   [reply](const Json& answer) { *reply = answer; });
}

class Collecting : public BackendFlow {
protected:
    void SetUp() override { ASSERT_TRUE(services.readLine()); }

    /// Each device is a data folder of its own: the backend thanks one inviter ten times a day at most.
    app::LaunchOptions options() const {
        return {.dataFolder = dataFolder() / device, .servicesFile = servicesFolder.path() / "client.json"};
    }

    /// A launch, welcomed as the menu does it: whatever is owed is settled then.
    void relaunch() {
        start(options());
        perform(WELCOME_API);
        ASSERT_GT(userId(), 0);
        ASSERT_TRUE(waitUntil([] { return GiftSettlement::owed().empty(); }, 30)) << "a debt is left unsettled";
        drainQueue();
    }

    /// The device's first launch: a registered player past the help, whose balance its runs count from.
    void registerDevice() {
        inLaunch(options(), [&] {
            relaunch();
            SaveLoad::savedGames.setIsFtueComplete(true);
            SaveLoad::savedGames.setItemHelpShown(true);
            notes().write("base", fmt::format("{} {}", economy().masterCoins(), economy().masterDiamonds()));
        });
    }

    platform::DataFolder notes() const { return platform::DataFolder(dataFolder() / device / "notes"); }

    /// As another device would, through this one's own client.
    Json ask(HTTP_STATE operation, Members members) {
        const auto reply = std::make_shared<std::optional<Json>>();
        SocialNetworkHandler::Instance->startTask(askInto(operation, bodyWith(members), reply));
        EXPECT_TRUE(waitUntil([&] { return reply->has_value(); })) << "no answer";
        return reply->value_or(Json());
    }

    int pendingOfKind(int kind) {
        int count = 0;
        const Json reply = ask(RECEIVE_GIFT, {{"userId", userId()}, {"idType", "userId"}});
        for (const Json& gift : reply["gifts"].items())
            count += gift["giftId"].asInt() == kind;
        return count;
    }

    /// Every gift seeded so far is either paid, once, or still pending on the backend, where it can be collected.
    void expectPaidOnce(int seeded, int kind, std::int64_t coinsEach, std::int64_t gemsEach) {
        const std::string base = notes().read("base").value_or("0 0");
        const std::int64_t coins = std::stoll(base), gems = std::stoll(base.substr(base.find(' ') + 1));
        const int paid = seeded - pendingOfKind(kind);
        EXPECT_EQ(economy().masterCoins(), coins + paid * coinsEach) << paid << " of " << seeded << " paid";
        EXPECT_EQ(economy().masterDiamonds(), gems + paid * gemsEach) << paid << " of " << seeded << " paid";
    }

    /// A new player sends the gift: a friend's coins, which come once a day from each friend, or his thanks for an
    /// invitation, which a player gives once.
    void seed(int kind, int run) {
        const std::string name = fmt::format("Friend {}", run);
        const int sender =
            ask(WELCOME_API,
                {{"userId", -1}, {"data", Json::object({{"playerName", name}})}})["Data"]["Profile"]["Data"]["userId"]
                .asInt();
        ASSERT_GT(sender, 0);
        Json details = Json::object({{"playerName", name}, {"userId", sender}});
        if (kind == int(GIFT_ITEM_TYPE::COINS)) {
            ask(ADD_CUSTOM_FRIENDS, {{"userId", sender}, {"friendId", userId()}});
            ask(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", sender}});
            details.set("giftAmount", coinGift);
        } else {
            details.set("recievedFrom", fmt::format("device-{}", run));
        }
        const Json sent = ask(SEND_GIFT, {{"userId", sender},
                                          {"toUserId", Json::array({userId()})},
                                          {"giftId", kind},
                                          {"giftOtherInformation", details}});
        ASSERT_EQ(sent["Result"], "OK") << sent.dump();
    }

    /// A kill comes from another thread, at any point of a frame, as the system's would; or at once, as the answer
    /// arrives. The next launch finds what the run left.
    static void killAfter(std::chrono::microseconds delay) {
        if (delay.count() == 0)
            std::raise(SIGKILL);
        std::thread([delay] {
            std::this_thread::sleep_for(delay);
            std::raise(SIGKILL);
        }).detach();
    }

    /// Before the collect: a kill counted from the answer is armed on its way back.
    void armKill(const Moment& moment, HTTP_STATE collect) {
        if (moment.anchor != Anchor::Answer)
            return;
        wire.emplace();
        const auto delay = std::chrono::microseconds(moment.microseconds);
        wire->tamper(collect, [delay](platform::WebResponse&) { killAfter(delay); });
    }

    void endRun(const Moment& moment) {
        const auto delay = moment.anchor == Anchor::Answer ? std::chrono::microseconds(0) : moment.after(roundTrip);
        const auto framesFor = [this](std::chrono::microseconds span) {
            for (const auto until = std::chrono::steady_clock::now() + span; std::chrono::steady_clock::now() < until;)
                wait(1.f / 60);
        };
        if (moment.ending == Ending::Closed)
            return framesFor(delay);
        if (moment.ending == Ending::ScreenLeftThenKilled)
            MenuSocialPanels::instance->closeSocialScreen();
        if (moment.anchor == Anchor::Collect)
            killAfter(std::max(delay, std::chrono::microseconds(1)));
        framesFor(delay + std::chrono::seconds(5));
        ADD_FAILURE() << "the kill did not come";
    }

    /// Runs `collect` at each of the drawn moments, `runsPerDevice` on each device, then checks each device's balance
    /// once more in a last launch.
    void runAll(unsigned drawSeed, int kind, std::int64_t coinsEach, std::int64_t gemsEach, int runsPerDevice,
                const std::function<void()>& collect) {
        const HTTP_STATE consume = kind == int(GIFT_ITEM_TYPE::INVITE) ? CONSUME_APP_INVITE_GIFTS : CONSUME_GIFT;
        int leftOwed = 0, pending = 0, run = 0;
        const auto endDevice = [&] {
            inLaunch(options(), [&] {
                relaunch();
                expectPaidOnce(runsPerDevice, kind, coinsEach, gemsEach);
                const int left = pendingOfKind(kind);
                notes().write("pending", std::to_string(left));
            });
            pending += std::stoi(notes().read("pending").value_or("0"));
        };
        for (const Moment& moment : moments(drawSeed)) {
            if (run % runsPerDevice == 0) {
                if (run > 0)
                    endDevice();
                device = fmt::format("device-{}", run / runsPerDevice);
                registerDevice();
            }
            SCOPED_TRACE(
                fmt::format("run {}: {} us from the {}, ending {}", run,
                            moment.anchor == Anchor::Answer ? moment.microseconds : moment.after(roundTrip).count(),
                            moment.anchor == Anchor::Answer ? "answer" : "collect", int(moment.ending)));
            const int seeded = run % runsPerDevice;
            const auto play = [&] {
                relaunch();
                expectPaidOnce(seeded, kind, coinsEach, gemsEach);
                seed(kind, run);
                armKill(moment, consume);
                collect();
                // The kill's moment is counted from here.
                const auto began = std::chrono::steady_clock::now();
                if (run == 0) {
                    ASSERT_TRUE(waitUntil([] { return GiftSettlement::owed().empty(); }));
                    notes().write("round trip", std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(
                                                                   std::chrono::steady_clock::now() - began)
                                                                   .count()));
                }
                // A failure must end the run unkilled, or the kill would hide it.
                if (!HasFailure())
                    endRun(moment);
            };
            if (moment.ending == Ending::Closed)
                inLaunch(options(), play);
            else
                killedLaunch(options(), play);
            if (run == 0)
                roundTrip = std::chrono::microseconds(std::stoll(notes().read("round trip").value_or("6000")));
            const bool owed = owedOnDisk();
            leftOwed += owed;
            if (moment.anchor == Anchor::Answer && moment.microseconds == 0)
                EXPECT_TRUE(owed) << "killed as the answer came, the device still owes the collect";
            ++run;
        }
        endDevice();
        std::printf("%d runs in a round trip of %lld us: %d left a collect unsettled, %d ended before it left\n", runs,
                    static_cast<long long>(roundTrip.count()), leftOwed, pending);
        EXPECT_GE(leftOwed, runs / 8) << "the runs must end inside the round trip";
        EXPECT_LT(pending, runs / 4) << "most collects must have reached the backend";
    }

    /// Whether the last run ended with a collect asked and not yet settled.
    bool owedOnDisk() const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder()))
            if (file.path().filename() == "preferences.json" &&
                Json::parse(platform::readFile(file.path()).value_or("{}")).has(GiftSettlement::storedKey))
                return true;
        return false;
    }

    std::string device = "device-0";
    /// As the first run measured it.
    std::chrono::microseconds roundTrip{6'000};
    support::TemporaryFolder servicesFolder;
    support::ChildProcess services{support::builtProgram("carrom-services"),
                                   {"--data-dir", servicesFolder.path().string()},
                                   support::ChildProcess::Streams::Piped};
};

TEST_F(Collecting, AGiftFromTheInboxIsPaidOnceWhateverTheMomentOfAKill) {
    runAll(27, int(GIFT_ITEM_TYPE::COINS), coinGift, 0, runs, [&] {
        MenuSocialPanels::instance->showSocialScreen();
        SocialManager::Instance->open(SocialManager::INBOX_TAB);
        SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
        social.startTask(social.callreceivedGiftAPI());
        ASSERT_TRUE(waitUntil([&] { return !social.inboxGiftsList.empty(); }));
        GiftSettlement::collect(GiftSettlement::ofInboxGift(social.inboxGiftsList.front()));
    });
}

TEST_F(Collecting, AnInvitationRewardIsPaidOnceWhateverTheMomentOfAKill) {
    runAll(28, int(GIFT_ITEM_TYPE::INVITE), ServerSettings::inviteCoinsReward, ServerSettings::inviteGemsReward,
           runs / 4, [&] {
               queue(RECIEVE_GIFTS_WITH_USER_ID);
               ASSERT_TRUE(waitUntil([&] { return canTap("ClaimInvite"); }))
                   << fmt::format("{}", fmt::join(texts(), " | "));
               MenuRewardPanels::instance->claimReward();
           });
}

/// The same settlement in one launch, on services inside the game's process.
class Settling : public BackendFlow {
protected:
    void SetUp() override {
        startRegistered();
        coins = economy().masterCoins();
    }

    /// A gift of 500 coins in the inbox, from a new friend: a friend gives one a day.
    void receiveOne() {
        const int friendId =
            askBackend(
                WELCOME_API,
                {{"userId", -1}, {"data", Json::object({{"playerName", "B"}})}})["Data"]["Profile"]["Data"]["userId"]
                .asInt();
        askBackend(ADD_CUSTOM_FRIENDS, {{"userId", friendId}, {"friendId", userId()}});
        askBackend(APPROVE_CUSTOM_FRIENDS, {{"userId", userId()}, {"friendId", friendId}});
        const Json sent = askBackend(SEND_GIFT, {{"userId", friendId},
                                                 {"toUserId", Json::array({userId()})},
                                                 {"giftId", int(GIFT_ITEM_TYPE::COINS)},
                                                 {"giftOtherInformation", Json::object({{"giftAmount", coinGift}})}});
        ASSERT_EQ(sent["Result"], "OK");
        fetchInbox();
    }

    /// The same, collected from its row.
    void collectOne() {
        receiveOne();
        ASSERT_FALSE(social().inboxGiftsList.empty());
        GiftSettlement::collect(GiftSettlement::ofInboxGift(social().inboxGiftsList.front()));
    }

    void fetchInbox() {
        if (!SocialManager::Instance || !SocialManager::Instance->node().isShown()) {
            MenuSocialPanels::instance->showSocialScreen();
            SocialManager::Instance->open(SocialManager::INBOX_TAB);
            ASSERT_TRUE(waitUntil([] { return SocialManager::Instance && SocialManager::Instance->node().isShown(); }));
        }
        bool fetched = false;
        social().startTask(social().callreceivedGiftAPI([&](const std::vector<SocialData>&) { fetched = true; }));
        ASSERT_TRUE(waitUntil([&] { return fetched; }));
    }

    /// The balance once nothing is owed any more.
    std::int64_t settledCoins() {
        EXPECT_TRUE(waitUntil([] { return GiftSettlement::owed().empty(); }));
        wait(1);
        return economy().masterCoins();
    }

    static SocialNetworkHandler& social() { return *SocialNetworkHandler::Instance; }

    std::int64_t coins = 0;
};

TEST_F(Settling, GoesOnWhenTheInboxIsLeft) {
    collectOne();
    MenuSocialPanels::instance->closeSocialScreen();
    EXPECT_EQ(settledCoins(), coins + coinGift);
}

TEST_F(Settling, AfterACutAsksAgainAndPaysOnce) {
    // The request never arrives, or the backend consumes the gift and its answer is lost: both pay on the next fetch.
    for (const bool consumedUnheard : {false, true}) {
        SCOPED_TRACE(consumedUnheard);
        const std::int64_t before = economy().masterCoins();
        if (consumedUnheard)
            wire->tamper(CONSUME_GIFT,
                         [](platform::WebResponse& response) { response = {.status = 502, .error = "bad gateway"}; });
        else
            wire->drop(CONSUME_GIFT);
        collectOne();
        wait(2);
        EXPECT_EQ(economy().masterCoins(), before);
        ASSERT_EQ(GiftSettlement::owed().size(), 1u);
        fetchInbox();
        EXPECT_EQ(settledCoins(), before + coinGift);
        EXPECT_TRUE(social().inboxGiftsList.empty());
    }
}

TEST_F(Settling, AGiftConsumedElsewhereBeforeItsFirstAskPaysNothing) {
    receiveOne();
    ASSERT_EQ(social().inboxGiftsList.size(), 1u);
    const int id = social().inboxGiftsList.front().giftAutoId;
    askBackend(CONSUME_GIFT, {{"userId", userId()}, {"giftAutoIds", Json::array({id})}});
    GiftSettlement::collect(GiftSettlement::ofInboxGift(social().inboxGiftsList.front()));
    EXPECT_EQ(settledCoins(), coins);
}

} // namespace
} // namespace game
