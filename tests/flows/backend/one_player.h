// One player on two devices: each launch is one device's, in a process of its own, on the services that the two share.
#pragma once

#include "flows/backend/backend_flow.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/items/striker_store_data.h"
#include "game/progression/season_handler.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/text.h"
#include "services/facebook_stand_in.h"
#include "support/temporary_folder.h"

namespace game {

constexpr double hour = 3600;
constexpr double day = 24 * hour;
constexpr std::int64_t upgradeCost = 200;
constexpr const char* dateFile = "simulated-date";

struct Later {
    const char* name;
    double seconds; ///< after the other device's upgrade
    bool isNewSeason;
};

inline void PrintTo(const Later& later, std::ostream* out) {
    *out << later.name;
}

/// How the second device came to be the same player's.
enum class Became { ACopyOfTheSave, TheFacebookLoginOfANewDevice };

inline std::string nameOf(Became became) {
    return became == Became::ACopyOfTheSave ? "Copied" : "Facebook";
}

inline void PrintTo(Became became, std::ostream* out) {
    *out << nameOf(became);
}

constexpr const char* facebookId = "4711000077";

/// Two devices of one player, which became his as `became` says.
class OnePlayer : public BackendFlow {
protected:
    explicit OnePlayer(Became became) : became_(became) {}

    /// One launch of `device`, `later` seconds of the world's time after the last launch of either. The services go
    /// with whichever device runs, so that both use the same. `beforeStart` may spoil what the start sends.
    void onDevice(const std::filesystem::path& device, double later, const std::function<void()>& play,
                  const std::function<void()>& beforeStart = {}) {
        launchOn(device, later, play, beforeStart, false);
    }

    /// The same, but the launch is killed once `play` returns, if `play` has not killed it already: what it saved
    /// by the end of its last frame stands, and nothing after.
    void killedOnDevice(const std::filesystem::path& device, double later, const std::function<void()>& play,
                        const std::function<void()>& beforeStart = {}) {
        launchOn(device, later, play, beforeStart, true);
    }

private:
    void launchOn(const std::filesystem::path& device, double later, const std::function<void()>& play,
                  const std::function<void()>& beforeStart, bool killed) {
        if (!lastDevice_.empty() && lastDevice_ != device) {
            std::filesystem::rename(lastDevice_ / "services", device / "services");
            std::filesystem::copy_file(lastDevice_ / dateFile, device / dateFile,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        lastDevice_ = device;
        // The launch goes on from the date that its folder keeps.
        platform::DataFolder folder(device);
        const std::int64_t date =
            platform::parseLong(folder.read(dateFile).value_or("")).value_or(platform::SimulatedClock::defaultStart);
        folder.write(dateFile, std::to_string(date + std::llround(later * 1000)));
        const auto launch = [&] {
            wire.emplace();
            if (beforeStart)
                beforeStart();
            start();
            play();
        };
        if (killed)
            killedLaunch({.dataFolder = device}, launch);
        else
            inLaunch({.dataFolder = device}, launch);
    }

protected:
    void logInWithFacebook() {
        dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
            .setIdentity(facebookId, "Asha");
        tap("Use");
        waitForControl("FacebookLogin");
        tap("FacebookLogin");
    }

    /// The first device registers, and the second becomes the same player: a copy of the first one's save, or a new
    /// device that logs in with the same Facebook account and takes the profile that it finds.
    void registerOnBoth() {
        const bool withFacebook = became_ == Became::TheFacebookLoginOfANewDevice;
        onDevice(a.path(), 0, [&] {
            if (withFacebook) {
                logInWithFacebook();
                ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["fb_id"].asString() == facebookId; }, 20));
            } else {
                tap("Use");
                waitForControl("Guest");
                tap("Guest");
            }
            drainQueue();
            ASSERT_GT(userId(), 100);
        });
        if (withFacebook) {
            onDevice(b.path(), 0, [&] {
                logInWithFacebook();
                waitForControl("RestoreFoundProfile", 20);
                tap("RestoreFoundProfile");
                ASSERT_TRUE(waitUntil(
                    [&] {
                        return !MenuProfilePanels::isProfileUpdate &&
                               serverProfile(userId())["fb_id"].asString() == facebookId;
                    },
                    20));
                settle();
            });
            return;
        }
        // A copy of the save on another device: that device has its own identifier.
        for (const auto& entry : std::filesystem::directory_iterator(a.path()))
            if (entry.path().filename() != "services" && entry.path().filename() != "device-id")
                std::filesystem::copy(entry.path(), b.path() / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
    }

    Json serverDocument(const char* key) { return BackendFlow::serverDocument(userId(), key); }

    /// What the server keeps of the player's first striker and his coins.
    std::pair<int, std::int64_t> onServer() {
        return {serverDocument("StrikerData")["Strikers"][0]["level"].asInt(-1),
                serverProfile(userId())["coins"].asLong()};
    }

    static std::pair<int, std::int64_t> onThisDevice() {
        return {StrikerStoreData::instance->striker(0).upgradeLevel, economy().masterCoins()};
    }

    /// The first reward of the season, as the server keeps it.
    RewardState firstSeasonRewardOnServer() {
        return RewardState(serverDocument("SeasonData")["Season"][0]["freeRewardState"].asInt());
    }

    static RewardState& firstSeasonReward() { return SeasonHandler::instance->seasonStages.front().free.state; }

    /// Where in what was sent the first request stands that `is` picks, or the end.
    std::size_t firstSent(const std::function<bool(const Wiretap::Sent&)>& is) const {
        return std::size_t(std::ranges::find_if(wire->all(), is) - wire->all().begin());
    }

    static bool isTo(const Wiretap::Sent& sent, HTTP_STATE operation) {
        return sent.request.url == HttpRequestHandler::getAbsoluteUrl(scriptPathOf(operation));
    }

    /// Every upload of the player's state goes to one of two scripts, as the attachment of his social id does too.
    static bool isUpload(const Wiretap::Sent& sent) {
        return isTo(sent, ALL_STORE_DATA_API) ||
               (isTo(sent, UPDATE_PROFILE) && !sent.body.has("fb_id") && !sent.body.has("g_id"));
    }

    /// The welcome has been answered, and whatever it set going has settled.
    void settle() {
        drainQueue();
        wait(3);
        drainQueue();
    }

    /// Once the start has settled, the first striker is upgraded, and the upgrade reaches the server.
    void upgradeOnceSettled() {
        settle();
        upgradeFirstStriker();
        settle();
        ASSERT_EQ(onServer(), upgraded);
    }

    /// The first striker and the coins after one upgrade.
    static constexpr std::pair<int, std::int64_t> upgraded{1, Game::defaultCoins - upgradeCost};

    support::TemporaryFolder a, b;

private:
    Became became_;
    std::filesystem::path lastDevice_;
};

} // namespace game
