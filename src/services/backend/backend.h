#pragma once

#include "platform/build_settings.h"
#include "services/backend/database.h"
#include "services/backend/game_config.h"
#include "services/backend/leaderboards.h"
#include "services/backend/leagues.h"
#include "services/backend/profiles.h"
#include "services/backend/reports.h"
#include "services/backend/social.h"

#include <functional>
#include <mutex>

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

    Backend(const std::filesystem::path& databaseFile, platform::BuildSettings keys, UserId firstUserId,
            const platform::Clock& clock);

    /// One request as it came over the wire. `ciphered` is whether it carried the header "CustomCompression".
    Reply serve(std::string_view path, std::string_view body, bool ciphered);
    /// The same without the encodings. A bad request gets an error reply; nothing is thrown.
    Json answer(std::string_view path, const Json& request);

    /// See GameConfig::change(). "leagueLengthMinutes" sets the length of the leagues that start from then on.
    void configure(const Json& changes);
    /// Ends every running league now; each rolls over on its player's next request.
    void endLeagues();
    /// Makes the profile an owner of the season pass ("IsSeasonPassPurchased").
    void grantSeasonPass(UserId user);

    std::vector<Json> feedback();
    std::vector<Json> analyticsProfiles();
    std::vector<Json> analyticsEvents();

private:
    enum class Access { Anyone, Game, Analytics };

    struct Script {
        Access access;
        std::function<Json(const Json& request)> run;
    };

    void addGameScripts();
    void addSocialScripts();
    void addUtilityScripts();
    void addAnalyticsScripts();

    void checkAccess(Access access, const Json& request) const;
    std::string decipher(std::string_view body) const;
    Json welcome(const Json& request);
    Json deleteProfile(const Json& request);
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
};

} // namespace services
