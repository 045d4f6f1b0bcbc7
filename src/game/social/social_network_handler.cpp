/*
 * Holds the social state that outlives a single scene. The first instance to be created starts the
 * sign-in services and loads the stored lists. Afterwards it keeps a directory of push data by
 * player, passes the server time to and from `PushHandler`, and switches the menu's social marks.
 */
#include "game/social/social_network_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/localisation/selected_language_change.h"
#include "game/social/facebook_login_script.h"
#include "game/social/firebase_google_sign_in.h"
#include "game/social/push_handler.h"

#include <algorithm>

namespace game {

using platform::Json;

SCENE_COMPONENT(SocialNetworkHandler);

// The gift time becomes the challenge time.
PlayerInfo ConvertToPlayerInfo(const SocialData& data) {
    PlayerInfo info{.userId = data.userId,
                    .playerName = data.playerName,
                    .giftId = data.giftId,
                    .giftAutoId = data.giftAutoId,
                    .playerimagevalue = data.playerimagevalue,
                    .playerXPLvl = data.masterXpLevel,
                    .playerChallengeTime = data.giftTime,
                    .notifyId = data.notificationId};
    // The address is copied only for a social picture. One without an address becomes `noPicture`,
    // so the result never promises a picture it has no address for.
    if (info.playerimagevalue == PictureValue::socialPicture) {
        if (data.playerUrl.empty())
            info.playerimagevalue = PictureValue::noPicture;
        else
            info.playerUrl = data.playerUrl;
    }
    return info;
}

void SocialNetworkHandler::onCreate() {
    // A later instance stops here, so sign-in and loading are not started again.
    if (Instance)
        return;
    Instance = this;
    node().keepAcrossScenes();
    FacebookLoginScript::instance->CallFBInit();
    FirebaseGoogleSignIn::Instance->start();
    DeserializePlayerInfo();
    deSerializedChallengeTime();
    DeserializeSearchedFriends();
}

std::int64_t SocialNetworkHandler::currentServerTime() const {
    return PushHandler::currentServerTime;
}

void SocialNetworkHandler::setCurrentServerTime(std::int64_t seconds) {
    PushHandler::currentServerTime = seconds;
}

// Merges into a known entry: 0 or an empty string means "leave as it is", so this call cannot
// clear a value. A new player's entry takes the values as given.
void SocialNetworkHandler::setDataInDirectory(int userId, int gameMode, const std::string& roomCode,
                                              const std::string& token) {
    const auto known = pushDirectory.find(userId);
    if (known == pushDirectory.end()) {
        pushDirectory[userId] = {.gameMode = gameMode, .roomCode = roomCode, .notificationId = token};
        return;
    }
    PushData& entry = known->second;
    if (gameMode != 0)
        entry.gameMode = gameMode;
    if (!roomCode.empty())
        entry.roomCode = roomCode;
    if (!token.empty())
        entry.notificationId = token;
}

// Asking for an unknown player adds an empty entry, after which `isExistInDirectory` says true for
// him. Check that first where the difference matters.
PushData& SocialNetworkHandler::getDataFromDirectory(int userId) {
    return pushDirectory[userId];
}

bool SocialNetworkHandler::isExistInDirectory(int userId) const {
    return pushDirectory.contains(userId);
}

Task SocialNetworkHandler::callCurrentServerTime(std::function<void(std::int64_t)> callback) {
    const auto result = std::make_shared<WebRequestCorrResult>();
    // An empty object, not no body: a waited request without one is never made.
    co_await HttpRequestHandler::Instance()->addHttpRequestForWait(HTTP_STATE::GET_TIME_COUNTRY, result,
                                                                   Json::object());
    // After an error the old time stays and the callback is not run.
    if (result->error)
        co_return;
    // The reply is in milliseconds and the clock in whole seconds: 1999 becomes 1. It is set
    // before the callback reads it.
    setCurrentServerTime(result->objectJson["Time"].asLong() / 1000);
    if (callback)
        callback(currentServerTime());
}

void SocialNetworkHandler::handleNewExclaimObject() {
    if (!MenuSocialPanels::instance) {
        // With no menu to show the marks, the wish is only noted in this flag.
        needToInitExclaim = true;
        return;
    }
    MenuSocialPanels::instance->showSocialMarks(true);
}

void SocialNetworkHandler::removeExclaims() {
    if (MenuSocialPanels::instance)
        MenuSocialPanels::instance->showSocialMarks(false);
}

// The text comes back with a space added at its end, which matters when comparing or joining it.
std::string SocialNetworkHandler::getLanguage(std::string_view key) {
    return SelectedLanguageChange::GetOriginalString(key) + " ";
}

} // namespace game
