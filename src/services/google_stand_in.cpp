/*
 * Plays a Google sign-in in two steps, with one account kept in a file of the data folder.
 * signIn() hands out a token built from the account's id, and signInWithGoogleIdToken() trades
 * that token for the user. Both answer through answerLater(), so their callbacks run from poll().
 */
#include "services/google_stand_in.h"

#include "platform/cipher.h"
#include "platform/data_folder.h"
#include "platform/json.h"

namespace services {

namespace {

constexpr const char* accountFile = "google_account";
constexpr const char* tokenPrefix = "stand-in-id-token:";

} // namespace

GoogleStandIn::GoogleStandIn(const std::filesystem::path& dataFolder) : folder_(dataFolder) {
    platform::DataFolder folder(folder_);
    const platform::Json stored = platform::Json::parse(folder.read(accountFile).value_or(""));
    account_ = {stored["id"].asString(), stored["name"].asString(), stored["photo"].asString()};
    signedInBefore_ = stored["signedIn"].asBool();
    if (account_.userId.empty()) {
        // Stored at once, so that later runs load this id instead of drawing another.
        account_ = {platform::secureRandomHex(28), "Carrom Friend", {}};
        store();
    }
}

void GoogleStandIn::setIdentity(std::string id, std::string name, std::string photoUrl) {
    account_ = {std::move(id), std::move(name), std::move(photoUrl)};
    store();
}

void GoogleStandIn::store() const {
    platform::DataFolder folder(folder_);
    folder.write(accountFile, platform::Json::object({{"id", account_.userId},
                                                      {"name", account_.displayName},
                                                      {"photo", account_.photoUrl},
                                                      {"signedIn", signedInBefore_}})
                                  .dump());
}

void GoogleStandIn::signIn(bool silent, std::function<void(GoogleSignIn::Result)> done) {
    ++signInsStarted;
    // A silent sign-in can succeed only after an earlier successful one, which store() remembers
    // across runs. The choice is made at the call, so of two silent calls queued before any
    // success, both fail.
    const Outcome outcome = silent && !signedInBefore_ ? Outcome::error : nextOutcome;
    answerLater([this, outcome, done = std::move(done)] {
        if (outcome != Outcome::ok) {
            done({.outcome = outcome, .idToken = {}});
            return;
        }
        // Only a success sets this, and nothing here clears it; it is saved before the caller
        // hears of the result.
        signedInBefore_ = true;
        store();
        done({.outcome = outcome, .idToken = tokenPrefix + account_.userId});
    });
}

void GoogleStandIn::signInWithGoogleIdToken(std::string idToken, std::function<void(std::optional<User>)> done) {
    answerLater([this, idToken = std::move(idToken), done = std::move(done)] {
        // Compared with the account at answer time: if setIdentity() changes the id after the
        // token was handed out, the old token yields no user.
        if (idToken != tokenPrefix + account_.userId) {
            done(std::nullopt);
            return;
        }
        // Set only here, after a matching token; store() does not write it to the file.
        current_ = account_;
        done(current_);
    });
}

} // namespace services
