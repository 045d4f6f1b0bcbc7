#pragma once

#include "platform/facebook.h"
#include "services/delayed_answers.h"

#include <filesystem>
#include <memory>

namespace services {

/// Stands in for Facebook on the device. The account is made once per data folder and a session outlives a run, so a
/// player who logged in is still logged in at the next start. A test can give another folder the same account, so
/// that a second device logs in as the same person.
class FacebookStandIn final : public platform::Facebook, public DelayedAnswers {
public:
    explicit FacebookStandIn(const std::filesystem::path& dataFolder);

    /// For tests: how the next logins end, and whether the graph fails.
    LoginOutcome nextOutcome = LoginOutcome::ok;
    bool graphFails = false;
    /// For tests: the account that logs in. It is kept in the data folder.
    void setIdentity(std::string id, std::string name);
    const std::string& accountId() const { return id_; }
    int loginsStarted = 0;

    void init(std::function<void()> onInitComplete) override;
    bool isLoggedIn() const override { return loggedIn_; }
    std::string userId() const override { return loggedIn_ ? id_ : std::string(); }
    void refreshAccessToken(std::function<void()> done) override;
    void logInWithReadPermissions(std::vector<std::string> permissions, std::function<void(LoginResult)> done) override;
    void graphRequest(std::string query, std::function<void(GraphResult)> done) override;
    void logOut() override;

private:
    void store() const;

    std::filesystem::path folder_;
    std::string id_;
    std::string name_;
    bool loggedIn_ = false;
};

} // namespace services
