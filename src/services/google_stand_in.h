#pragma once

#include "platform/authentication.h"
#include "platform/google_sign_in.h"
#include "services/delayed_answers.h"

#include <filesystem>

namespace services {

/// Stands in for the Google sign-in and the authentication service on the device. The account is made once per data
/// folder; a test can give another folder the same one, so that a second device signs in as the same person.
class GoogleStandIn final : public platform::GoogleSignIn, public platform::Authentication, public DelayedAnswers {
public:
    explicit GoogleStandIn(const std::filesystem::path& dataFolder);

    /// For tests: how the next sign-ins end.
    Outcome nextOutcome = Outcome::ok;
    /// For tests: the account that signs in. It is kept in the data folder.
    void setIdentity(std::string id, std::string name, std::string photoUrl);
    int signInsStarted = 0;

    void signIn(bool silent, std::function<void(GoogleSignIn::Result)> done) override;
    void signInWithGoogleIdToken(std::string idToken, std::function<void(std::optional<User>)> done) override;
    std::optional<User> currentUser() const override { return current_; }
    void signOut() override { current_.reset(); }

private:
    void store() const;

    std::filesystem::path folder_;
    User account_;
    bool signedInBefore_ = false;
    std::optional<User> current_;
};

} // namespace services
