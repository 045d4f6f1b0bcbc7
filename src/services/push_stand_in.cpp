/*
 * Gets push messages by asking the backend for them over HTTP, driven by a regular call to poll.
 * The constructor settles the key and its token, and start stores the message callback and lets
 * fetching begin. Each reply is unpacked into messages that go straight to that callback. One flag
 * keeps a single request in flight, and another, shared with the pending reply, tells whether the
 * object still exists.
 */
#include "services/push_stand_in.h"

#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/mailbox_key.h"

namespace services {

namespace {

/// The key opens this installation's mailbox; its token, made from it, is what others see.
constexpr const char* keyFile = "push_key";
constexpr std::size_t keyDigits = 32;
constexpr int gameAppId = 18;
constexpr int timeoutSeconds = 10;

} // namespace

PushStandIn::PushStandIn(const std::filesystem::path& dataFolder, platform::BuildSettings settings,
                         platform::Http& http)
    : settings_(std::move(settings)), http_(http) {
    platform::DataFolder folder(dataFolder);
    key_ = folder.read(keyFile).value_or("");
    // A missing file reads as an empty key, so it is handled like one of the wrong length: a new
    // key is made and stored.
    if (key_.size() != keyDigits) {
        key_ = platform::secureRandomHex(keyDigits);
        folder.write(keyFile, key_);
    }
    token_ = pushTokenOf(key_);
}

void PushStandIn::start(std::function<void(Registration)> onRegistered, std::function<void(Message)> onMessage) {
    // Neither callback is ever called for this start, and poll does not fetch because of it.
    if (!available)
        return;
    onMessage_ = std::move(onMessage);
    started_ = true;
    answerLater([this, onRegistered = std::move(onRegistered)] { onRegistered({.token = token_, .key = key_}); });
}

void PushStandIn::deliver(Message message) {
    answerLater([this, message = std::move(message)] {
        // Looked up on delivery, not when queued, so a message handed over before start can still
        // arrive.
        if (onMessage_)
            onMessage_(message);
    });
}

void PushStandIn::poll() {
    DelayedAnswers::poll();
    const double now = platform::clock().monotonicSeconds();
    // The next fetch time begins at 0, so fetching can begin with the first poll after start. A
    // fetch at 5.0 allows the next at 6.0; if its reply comes only at 7.5, the next poll after
    // that fetches.
    if (!started_ || fetching_ || fails || settings_.backendUrl.empty() || now < nextFetch_)
        return;
    nextFetch_ = now + pollSeconds;
    fetch();
}

void PushStandIn::fetch() {
    fetching_ = true;
    const platform::Json body =
        platform::Json::object({{"appId", gameAppId}, {"secretKey", settings_.backendSecretKey}, {"key", key_}});
    http_.send({.method = platform::HttpMethod::Post,
                .url = settings_.backendUrl + "com/zyndar/api/client/social/TakePushMessages.php",
                .headers = {{"Content-Type", "application/json"}},
                .body = body.dump(),
                .timeoutSeconds = timeoutSeconds},
               [this, alive = alive_](platform::WebResponse response) {
                   // Must come before any member is touched: the captured flag outlives this
                   // object, whose destructor sets it to false.
                   if (!*alive)
                       return;
                   // Cleared for failed replies too, or one failure would stop all later fetches.
                   fetching_ = false;
                   const platform::Json reply = platform::Json::parse(response.ok() ? response.body : "");
                   for (const platform::Json& message : reply["messages"].items()) {
                       Message data;
                       for (const auto& [key, value] : message.members())
                           data[key] = value.asString();
                       if (onMessage_)
                           onMessage_(std::move(data));
                   }
               });
}

} // namespace services
