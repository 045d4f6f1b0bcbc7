#pragma once

#include "platform/build_settings.h"
#include "platform/push_messaging.h"
#include "services/delayed_answers.h"

#include <filesystem>
#include <memory>

namespace platform {
class Http;
}

namespace services {

/// Stands in for the push service: the local backend keeps each player's messages in a mailbox, and this fetches those
/// of its token every second. So two devices on one set of services reach each other, and nothing leaves them.
///
/// The mailbox key is made once per data folder, and a folder that has lost it makes a new one, with a new token. It
/// goes only to the backend: to fetch, and, through the game, with the profile, so that the backend makes the token
/// that it stores from it (see mailbox_key.h).
class PushStandIn final : public platform::PushMessaging, public DelayedAnswers {
public:
    PushStandIn(const std::filesystem::path& dataFolder, platform::BuildSettings settings, platform::Http& http);
    ~PushStandIn() override { *alive_ = false; }

    /// For tests: whether the service is there at all, and whether fetching fails.
    bool available = true;
    bool fails = false;
    static constexpr double pollSeconds = 1;

    bool isAvailable() const override { return available; }
    void start(std::function<void(Registration)> onRegistered, std::function<void(Message)> onMessage) override;
    void poll() override;

    const std::string& token() const { return token_; }
    /// For tests: hands a message over as if it had come.
    void deliver(Message message);

private:
    void fetch();

    platform::BuildSettings settings_;
    platform::Http& http_;
    std::string key_;
    std::string token_;
    std::function<void(Message)> onMessage_;
    bool started_ = false;
    bool fetching_ = false;
    double nextFetch_ = 0;
    /// A reply may come after this is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
