/*
 * Queues push messages until the game can show one, and passes on the token of this installation.
 * start() connects the link listener and the push service; registrations go to onRegistered and
 * messages into waiting_. A consumer drains the queue through takeNext(), one message per call,
 * with hasNext() as the gate.
 */
#include "game/social/fcm_handler.h"

#include "game/ads_analytics/custom_analytics.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/core/player_profile_manager.h"
#include "game/events/event_constants.h"
#include "game/social/enums_and_variables.h"
#include "game/social/social_network_handler.h"
#include "platform/preferences.h"
#include "platform/push_messaging.h"
#include "platform/sharing.h"

namespace game {

void FCMHandler::start() {
    // Links are hooked up before the push checks below, so they work where push is unavailable.
    // The flag keeps a repeated start() from registering twice.
    if (!isListeningForLinks) {
        isListeningForLinks = true;
        if (platform::Sharing* links = platform::sharingIfAny())
            links->onLinkReceived(&FCMHandler::OnDynamicLink);
    }
    if (isFirebaseInit)
        return;
    platform::PushMessaging* service = platform::facilityIfAny<platform::PushMessaging>();
    if (!service || !service->isAvailable())
        return;
    // Set only after the service proved available, so a start() that found none can be repeated
    // later.
    isFirebaseInit = isFirebaseInitialized = true;
    service->start([this](const platform::PushMessaging::Registration& registration) { onRegistered(registration); },
                   [this](platform::PushMessaging::Message message) {
                       // An event match is not interrupted: what comes during it is dropped, not kept for later.
                       if (EventConstants::IS_EVENT_MODE_ON)
                           return;
                       waiting_.push_back(std::move(message));
                       // With 20 messages waiting, a 21st pushes out the oldest.
                       if (waiting_.size() > maxWaiting)
                           waiting_.pop_front();
                   });
}

/// The profile carries the token, by which the backend finds the mailbox of this installation, and the key that the
/// backend makes it from.
void FCMHandler::onRegistered(const platform::PushMessaging::Registration& registration) {
    isFirebaseInitiated = true;
    const std::string& token = registration.token;
    // An empty token leaves the stored one and the mailbox key as they were.
    if (token.empty())
        return;
    HttpRequestHandler::mailboxKey = registration.key;
    platform::Preferences& prefs = platform::preferences();
    prefs.setString(CavantorConstants::ATTRIBUTE_Android_Notification_Id, token);
    prefs.save();
    CustomAnalytics::android_notificaion_id = token;
    // Without a player there is no profile to update yet; the token stays in the preferences.
    if (PlayerProfileManager::instance && PlayerProfileManager::instance->isUserPresent() &&
        HttpRequestHandler::Instance())
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE);
}

bool FCMHandler::hasNext() const {
    return !waiting_.empty() && SocialNetworkHandler::IsAPILoaded && EnumsAndVariables::IsNotifyReceived &&
           !EventConstants::IS_EVENT_MODE_ON;
}

bool FCMHandler::takeNext(std::map<std::string, std::string>& message) {
    if (!hasNext())
        return false;
    message = std::move(waiting_.front());
    waiting_.pop_front();
    return true;
}

} // namespace game
