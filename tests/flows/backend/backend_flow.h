#pragma once

#include "app/connections.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/operations.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "platform/build_settings.h"
#include "services/backend/backend.h"
#include "services/local_services.h"
#include "support/child_process.h"
#include "support/game_test.h"

#include <map>

namespace game {

using platform::Json;
using enum HTTP_STATE;

/// Sits between the game and its real HTTP client: it notes what is sent, and spoils what a test tells it to.
class Wiretap : public platform::Http {
public:
    struct Sent {
        platform::WebRequest request;
        Json body;
    };

    /// The next request of that operation never reaches the backend.
    void drop(HTTP_STATE operation) { drops_.insert(urlOf(operation)); }
    /// The next request of that operation reaches the backend for a profile that it does not have, and is refused
    /// with nothing stored.
    void refuse(HTTP_STATE operation) { refusals_.emplace(urlOf(operation), operation); }
    /// The next request of that operation is taken and never answered, as by a server that hangs.
    void hold(HTTP_STATE operation) { holds_.insert(urlOf(operation)); }
    /// The held requests time out at last.
    void timeOutHeld();
    /// The held requests reach the backend at last, and their answers come back, as a slow server's do.
    void releaseHeld();
    /// The next reply of that operation is changed on its way back: as it travels, or as JSON.
    void tamper(HTTP_STATE operation, std::function<void(platform::WebResponse&)> change);
    void rewrite(HTTP_STATE operation, std::function<void(Json&)> change);

    /// From now on, what is spoiled for this operation is spoiled only for a request whose body `which` picks: for an
    /// operation that shares its script with others.
    void only(HTTP_STATE operation, std::function<bool(const Json& body)> which) {
        choices_[urlOf(operation)] = std::move(which);
    }

    /// The requests that went to this operation's script, oldest first.
    std::vector<Sent> sent(HTTP_STATE operation) const;
    /// Every request, to the backend or anywhere else.
    const std::vector<Sent>& all() const { return sent_; }

    void send(platform::WebRequest request, Completion completion) override;

private:
    static std::string urlOf(HTTP_STATE operation) {
        return HttpRequestHandler::getAbsoluteUrl(scriptPathOf(operation));
    }

    Http& real_ = platform::http();
    platform::Provide<Http> inPlace_{*this};
    std::vector<Sent> sent_;
    std::set<std::string> drops_, holds_;
    std::map<std::string, HTTP_STATE> refusals_;
    std::vector<std::pair<platform::WebRequest, Completion>> held_;
    std::map<std::string, std::function<void(platform::WebResponse&)>> changes_;
    std::map<std::string, std::function<bool(const Json& body)>> choices_;
};

/// The game on its own local backend, waiting on the first run's language screen, where it queues no profile call.
class BackendFlow : public support::GameTest {
protected:
    void start(app::LaunchOptions options = {});
    void startRegistered();
    void TearDown() override;

    static void queue(HTTP_STATE operation) { HttpRequestHandler::Instance()->addHttpRequest(operation); }
    void drainQueue();
    void perform(HTTP_STATE operation);

    services::Backend& backend() { return connections().localServices()->backend(); }
    /// As another device would.
    Json askBackend(HTTP_STATE operation, std::initializer_list<Json::Member> members);
    Json serverProfile(int user) { return askBackend(GET_FOUND_PROFILE, {{"userId", user}})["Data"]; }
    /// The server's copy of a stored document, read; an empty object if it has none.
    Json serverDocument(int user, const char* key);

    /// As the player does it, from the items screen of a menu entered afresh.
    void upgradeFirstStriker();
    /// As the player does it: a match against the computer at its easiest, lost, and the result screen's way home,
    /// past the level-up that it may show (and then returns true), whose gems are taken.
    bool loseToTheComputer();
    /// As the player does it, from the settings of a menu entered afresh, with the stand-in's account `facebookId`;
    /// until the question about the profile found.
    void logInWithFacebookInSettings(const char* facebookId);
    /// As the player does it on the first run's login screen, with the stand-in's account `facebookId`.
    void logInWithFacebookAtFirstRun(const char* facebookId);

    static int userId() { return PlayerProfileManager::instance->playerUser_Id; }
    static EconomyManager& economy() { return *EconomyManager::instance; }

    std::optional<Wiretap> wire;
};

} // namespace game
