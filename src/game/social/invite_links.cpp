// The invite link: a player card, zlib and Base64, inside a link of the game's link domain. The friend who opens it
// with the game holds a pending invitation, which thanks the inviter with a gift after the next welcome.

#include "game/backend/cavantor_constants.h"
#include "game/core/fb_invitation_data.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/social/fcm_handler.h"
#include "game/social/peer_reading.h"
#include "game/social/rules/social_bounds.h"
#include "platform/base64.h"
#include "platform/build_settings.h"
#include "platform/compression.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/sharing.h"
#include "platform/text.h"

#include <fmt/format.h>

namespace game {
namespace {

using platform::Json;

// DevId carries the link type, not a device id. With domain D, path X, payload P, type T and
// package A, the result is D/?link=D/X?InvitedBy=P&DevId=T&apn=A&amv=0. The domain is used twice,
// once for the outer link and once for the one inside it.
std::string linkOfKind(std::string_view path, const std::string& payload, const std::string& linkType) {
    const platform::BuildSettings& settings = platform::buildSettings();
    const std::string& domain = settings.linkDomainUrl;
    return fmt::format("{}/?link={}/{}?InvitedBy={}&DevId={}&apn={}&amv=0", domain, domain, path, payload, linkType,
                       settings.packageId);
}

// The counterpart of InviteLinkPayload: a key renamed on one side must be renamed on the other.
// The card comes from another player, so its name, address, tokens and picture number go through
// the peer readers, the picture number with -2 and lastPicture as its bounds.
FBInvitationData invitationFrom(const Json& card) {
    FBInvitationData invitation;
    invitation.type = card["Type"].asString();
    invitation.fromUserId = card[CavantorConstants::ATTRIBUTE_USERID].asInt();
    invitation.fromDeviceId = peerToken(card["deviceId"]);
    invitation.avtarId = peerNumber(card[CavantorConstants::ATTRIBUTE_PLAYER_IMAGE_VALUE], -2, PeerBounds::lastPicture);
    invitation.name = peerName(card[CavantorConstants::ATTRIBUTE_PLAYERNAME]);
    invitation.picUrl = peerAddress(card[CavantorConstants::ATTRIBUTE_PLAYERURL]);
    invitation.fbId = peerToken(card[CavantorConstants::ATTRIBUTE_FB_ID]);
    return invitation;
}

} // namespace

std::string FCMHandler::InviteLinkPayload() {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    Json card =
        Json::object({{"Type", FBInvitationData::Type_App_Invite},
                      {CavantorConstants::ATTRIBUTE_USERID, player.playerUser_Id},
                      {"deviceId", platform::device().uniqueIdentifier()},
                      {CavantorConstants::ATTRIBUTE_PLAYER_IMAGE_VALUE, SaveLoad::savedGames.playerImageValue}});
    // The Facebook id, picture address and name join the card only when there is something to
    // send, which also keeps the link shorter.
    if (!player.playerFb_Id.empty())
        card.set(CavantorConstants::ATTRIBUTE_FB_ID, player.playerFb_Id);
    if (!SaveLoad::savedGames.playerUrl.empty())
        card.set(CavantorConstants::ATTRIBUTE_PLAYERURL, player.playerUrl);
    if (const std::string name = player.PlayerName(); !name.empty())
        card.set(CavantorConstants::ATTRIBUTE_PLAYERNAME, name);
    // Compressed first, then encoded, because the compressed bytes are not text and could not
    // stand in a link. A reader has to undo the two in the opposite order.
    return platform::base64Encode(platform::compress(card.dump(), platform::Compression::Zlib));
}

std::string FCMHandler::getCustomUri(const std::string& payload, const std::string& linkType) {
    return linkOfKind("H3Ed", payload, linkType);
}

std::string FCMHandler::getCustomUriForWin(const std::string& payload, const std::string& linkType) {
    return linkOfKind("76UZ", payload, linkType);
}

std::string FCMHandler::getCustomUriForlevelUP(const std::string& payload, const std::string& linkType) {
    return linkOfKind("2GvL", payload, linkType);
}

// A levelUp of -1 means that no level was gained, and only then does isWon matter. So levelUp 7
// with isWon true gives the level-up link, its caption built with 7 between the two caption parts,
// while -1 gives the won or the lost link.
FCMHandler::BragLink FCMHandler::bragLink(const std::string& payload, int levelUp, bool isWon) {
    constexpr const char* type = FBInvitationData::Type_App_Invite;
    if (levelUp == -1 && isWon)
        return {getCustomUriForWin(payload, type), GameOver_LINK_CAPTION_Won};
    if (levelUp == -1)
        return {getCustomUri(payload, type), GameOver_LINK_CAPTION_Lost};
    return {getCustomUriForlevelUP(payload, type),
            fmt::format("{}{}{}", LEVELUP_LINK_CAPTION, levelUp, LEVELUP_LINK_CAPTION_1)};
}

void FCMHandler::share() {
    // Where the platform offers no sharing, the call ends before a payload is built.
    platform::Sharing* sheet = platform::sharingIfAny();
    if (!sheet)
        return;
    const std::string link = getCustomUri(InviteLinkPayload(), FBInvitationData::Type_App_Invite);
    sheet->share(SHARE_TITLE, fmt::format("{}\n{}", SHARE_MSG, link));
}

// Handles a link that opened the game, and stores an invitation only when every check passes.
// Oversized and unreadable links leave a warning, while a link without a query or a card of
// another type is dropped silently.
void FCMHandler::OnDynamicLink(const std::string& link) {
    // Checked before any decoding, so that an overlong link costs no work. A link of exactly
    // mostLinkBytes still passes.
    if (link.size() > mostLinkBytes)
        return platform::log(platform::LogLevel::Warning, "a link too long to be an invitation was ignored");
    if (link.find('?') == std::string::npos)
        return;
    const std::optional<Json> card = social_rules::readInviteCard(link);
    if (!card)
        return platform::log(platform::LogLevel::Warning, "an invite link could not be read");
    // The type is taken from inside the card, not from the link's DevId.
    if ((*card)["Type"].asString() != FBInvitationData::Type_App_Invite)
        return;
    PlayerProfileManager::addInvite(invitationFrom(*card));
}

} // namespace game
