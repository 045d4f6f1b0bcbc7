#pragma once

#include "platform/build_settings.h"
#include "services/backend/capacity.h"
#include "services/backend/database.h"
#include "services/backend/game_config.h"
#include "services/backend/leaderboards.h"
#include "services/backend/leagues.h"
#include "services/backend/profiles.h"
#include "services/backend/reports.h"
#include "services/backend/social.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {
class Clock;
}

namespace services {

/// The game backend and the analytics server, without their transport. Safe to call from any thread.
///
/// Each request is one transaction, committed before its reply exists: what was acknowledged outlasts a kill.
/// The protocol carries no proof of who a player is, so anyone who holds the keys can act for any profile.
class Backend {
public:
    struct Reply {
        int httpStatus;
        std::string body;
    };

    /// Serves as soon as it returns: the profiles are looked through for damage beside the requests, each holding the
    /// backend a moment, as each profile's own reads guard themselves meanwhile.
    Backend(const std::filesystem::path& databaseFile, platform::BuildSettings keys, UserId firstUserId,
            const platform::Clock& clock);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    /// One request as it came over the wire from `client`, its address. `ciphered` is whether it carried the header
    /// "CustomCompression".
    Reply serve(std::string_view path, std::string_view body, bool ciphered, std::string_view client);
    /// The same without the encodings. A bad request gets an error reply; nothing is thrown. One without a `client`
    /// comes from within this process, and makes as many profiles as it likes.
    Json answer(std::string_view path, const Json& request, std::string_view client = {});

    /// See GameConfig::change(). "leagueLengthMinutes" sets the length of the leagues that start from then on;
    /// "databaseMegabytes", read only here, the most that the file may hold.
    void configure(const Json& changes);
    /// Ends every running league now; each rolls over on its player's next request.
    void endLeagues();
    /// Makes the profile an owner of the season pass ("IsSeasonPassPurchased").
    void grantSeasonPass(UserId user);
    /// Waits until the profiles have been looked through for damage since the start (for tests).
    void finishLookingForDamage();

    std::vector<Json> feedback();
    std::vector<Json> analyticsProfiles();
    std::vector<Json> analyticsEvents();

private:
    enum class Access { Anyone, Game, Analytics };

    struct Script {
        Access access;
        std::function<Json(const Json& request)> run;
        /// Which part of the file the request may fill, once it has run.
        std::function<Capacity::Need(const Json& request, const Json& reply)> need = [](const Json&, const Json&) {
            return Capacity::Need::Shared;
        };
    };

    void addGameScripts();
    void addSocialScripts();
    void addUtilityScripts();
    void addAnalyticsScripts();

    void lookForDamage();
    Json carryOut(const Script& script, const Json& request);
    /// Whether an index was found to disagree with its table, and made again.
    bool mendIndexes();
    void checkAccess(Access access, const Json& request) const;
    std::string decipher(std::string_view body) const;
    Json welcome(const Json& request);
    Json deleteProfile(const Json& request);
    Capacity::Need profileNeed(UserId user);
    Json timeAndCountry() const;
    std::int64_t leagueMilliseconds() const;

    const platform::BuildSettings keys_;
    const platform::Clock& clock_;
    std::map<std::string, Script, std::less<>> scripts_;

    /// Guards everything below.
    std::mutex mutex_;
    Database database_;
    Profiles profiles_;
    Leaderboards leaderboards_;
    Leagues leagues_;
    Reports reports_;
    Social social_;
    GameConfig config_;
    Capacity capacity_;
    /// The address of the request being served.
    std::string_view client_;

    std::atomic<bool> stopping_ = false;
    /// Looks through the profiles for damage; started last, stopped first.
    std::thread lookout_;
};

} // namespace services
