/*
 * Plays a Facebook login and profile query on the device, with one account kept in a file of the
 * data folder. The constructor restores or creates that account. Login and graph requests queue
 * their answers through answerLater(), so callbacks run from poll(), while logOut() and
 * setIdentity() act at once. Each change of the account or session is followed by store().
 */
#include "services/facebook_stand_in.h"

#include "platform/cipher.h"
#include "platform/data_folder.h"
#include "platform/json.h"

namespace services {

namespace {

constexpr const char* accountFile = "facebook_account";
constexpr const char* defaultName = "Carrom Friend";
constexpr std::size_t idDigits = 15;

std::string newId() {
    // Digits only, as the real ids are; the first is never 0.
    std::string id = platform::secureRandomHex(idDigits);
    // Folds each hex digit into a decimal one: "7" stays 7, "a" (10) becomes 0 and "f" (15)
    // becomes 5.
    for (char& c : id)
        c = static_cast<char>('0' + (c >= 'a' ? c - 'a' + 10 : c - '0') % 10);
    if (id.front() == '0')
        id.front() = '1';
    return id;
}

} // namespace

FacebookStandIn::FacebookStandIn(const std::filesystem::path& dataFolder) : folder_(dataFolder) {
    platform::DataFolder folder(folder_);
    const platform::Json stored = platform::Json::parse(folder.read(accountFile).value_or(""));
    id_ = stored["id"].asString();
    name_ = stored["name"].asString();
    loggedIn_ = stored["session"].asBool();
    // An empty id means that no account was stored yet. The new one is written at once, so that
    // the next run finds the same id.
    if (id_.empty()) {
        id_ = newId();
        name_ = defaultName;
        store();
    }
}

// The session flag is left as it was, so a logged-in player stays logged in under the new id.
void FacebookStandIn::setIdentity(std::string id, std::string name) {
    id_ = std::move(id);
    name_ = std::move(name);
    store();
}

void FacebookStandIn::store() const {
    platform::DataFolder folder(folder_);
    folder.write(accountFile, platform::Json::object({{"id", id_}, {"name", name_}, {"session", loggedIn_}}).dump());
}

void FacebookStandIn::init(std::function<void()> onInitComplete) {
    answerLater(std::move(onInitComplete));
}

void FacebookStandIn::refreshAccessToken(std::function<void()> done) {
    answerLater(std::move(done));
}

void FacebookStandIn::logInWithReadPermissions(std::vector<std::string> /*permissions*/,
                                               std::function<void(LoginResult)> done) {
    ++loginsStarted;
    // The outcome is copied when the login starts, so a later change of nextOutcome affects only
    // later logins. A login that does not succeed leaves an existing session alone.
    answerLater([this, done = std::move(done), outcome = nextOutcome] {
        if (outcome == LoginOutcome::ok) {
            // Set before the callback runs, so that isLoggedIn() and userId() already show the
            // session inside it.
            loggedIn_ = true;
            store();
        }
        done({.outcome = outcome, .error = outcome == LoginOutcome::error ? "The login failed." : ""});
    });
}

void FacebookStandIn::graphRequest(std::string query, std::function<void(GraphResult)> done) {
    answerLater([this, query = std::move(query), done = std::move(done)] {
        // Checked when the answer is due, not when asked: a logout in between makes the request
        // fail. The query only has to begin with "me".
        if (graphFails || !loggedIn_ || query.rfind("me", 0) != 0) {
            done({.text = {}, .error = "The request failed."});
            return;
        }
        const platform::Json picture = platform::Json::object(
            {{"data", platform::Json::object({{"url", "https://graph.tarnwick.example/" + id_ + "/picture"}})}});
        done(
            {.text = platform::Json::object({{"id", id_}, {"name", name_}, {"picture", picture}}).dump(), .error = {}});
    });
}

void FacebookStandIn::logOut() {
    loggedIn_ = false;
    store();
}

} // namespace services
