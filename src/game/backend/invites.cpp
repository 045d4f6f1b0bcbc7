/*
 * Thanks the player whose invitation brought this one, at most once for each inviting device, or
 * else asks the backend for waiting gifts. `handleAppInvite` reads the invitation and the stored
 * list of thanked devices, and each call that succeeds queues exactly one of the two operations.
 * The gift's body is built here and handed over as the request's `objectToAdd`.
 * `PlayerProfileManager::instance` must exist before a gift is built.
 */
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

using platform::Json;
using Key = CavantorConstants;

/// The devices whose invitation this player has thanked, separated by commas.
constexpr const char* thankedDevicesKey = "fromDeviceID";
constexpr int inviteGiftId = PlayerProfileManager::GiftsRecievedData::inviteReturnGift;

Json inviteGift(const FBInvitationData& invitation) {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    Json sender = Json::object({{Key::ATTRIBUTE_USERID, player.playerUser_Id},
                                {Key::ATTRIBUTE_recievedFrom, platform::device().uniqueIdentifier()},
                                {Key::ATTRIBUTE_PLAYER_IMAGE_VALUE, player.playerImageValue}});
    // The optional fields are set only when they hold something, so the receiver finds a key
    // missing rather than an empty text.
    if (!player.playerFb_Id.empty())
        sender.set(Key::ATTRIBUTE_FB_ID, player.playerFb_Id);
    if (const std::string name = player.PlayerName(); !name.empty())
        sender.set(Key::ATTRIBUTE_PLAYERNAME, name);
    if (!player.playerUrl.empty())
        sender.set(Key::ATTRIBUTE_PLAYERURL, player.playerUrl);
    // The receiver's id goes in an array even though there is just one.
    return Json::object({{Key::ATTRIBUTE_toUserId, Json::array({invitation.fromUserId})},
                         {Key::ATTRIBUTE_giftId, inviteGiftId},
                         {Key::ATTRIBUTE_giftOtherInformation, std::move(sender)}});
}

} // namespace

bool HttpRequest::ContainsString(const std::vector<std::string>& ids, const std::string& id) {
    return !id.empty() && std::ranges::find(ids, id) != ids.end();
}

void HttpRequest::handleAppInvite() {
    HttpRequestHandler& requests = *HttpRequestHandler::Instance();
    try {
        const std::optional<FBInvitationData> invitation = PlayerProfileManager::getAppInviteData();
        platform::Preferences& prefs = platform::preferences();
        const std::vector<std::string> ids = platform::split(prefs.getString(thankedDevicesKey), ',');
        // The test for an invitation must stay first: the last one reads through the optional. An
        // invitation without a device id never matches the list, so for it only
        // `InviteRewardGiven` prevents a second gift.
        if (!invitation || PlayerProfileManager::InviteRewardGiven() || ContainsString(ids, invitation->fromDeviceId))
            return requests.addHttpRequest(HTTP_STATE::RECIEVE_GIFTS_WITH_USER_ID);

        // Every old id gets a comma after it and the new one none: with "A,B" stored and C
        // inviting, the text becomes "A,B,C", which splits cleanly next time.
        std::string thanked;
        for (const std::string& id : ids)
            thanked += id + ",";
        prefs.setString(thankedDevicesKey, thanked + invitation->fromDeviceId);
        prefs.save();
        Json gift = inviteGift(*invitation);
        PlayerProfileManager::setInviteRewardGiven(true);
        requests.addHttpRequest(HTTP_STATE::SEND_GIFT_TO_INVITED_USER_ID, std::move(gift));
    } catch (const std::exception& failure) {
        platform::log(platform::LogLevel::Warning,
                      fmt::format("an invitation could not be thanked: {}", failure.what()));
    }
}

} // namespace game
