/*
 * Sorts gifts fetched from the backend into those to offer and those to purge, and pays coins and
 * gems when a claim is settled. setGiftsReceieved fills the static list giftsRecieved, which the
 * claiming methods then draw from. claimInviteGift takes one gift out and payInviteGift pays for
 * one, while consumeGifts settles a batch of ids in a single payment. Both paying methods record
 * the sender in the preferences before they add the currency, and that record decides which later
 * gifts from the same sender are purged.
 */
#include "game/core/player_profile_manager.h"

#include "engine/scene/scenes.h"
#include "game/ads_analytics/reports.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/core/coin_adder.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/reward_panels.h"
#include "game/core/peer_values.h"
#include "game/core/scene_names.h"
#include "game/core/server_settings.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {
namespace {

using platform::Json;
using Key = CavantorConstants;
using Gift = PlayerProfileManager::GiftsRecievedData;

/// The devices whose gift has been paid, each after a comma. A sender is listed at payment and no sooner, or a
/// gift fetched twice before its claim would be purged unpaid.
constexpr const char* paidSendersKey = "recievedFrom";

// When UnzipData yields nothing, the list reads as empty and no sender counts as paid.
std::string paidSenders() {
    return HttpRequestHandler::UnzipData(platform::preferences().getString(paidSendersKey)).value_or("");
}

// Rewrites the whole list with the sender at its end: an empty list becomes ",a", then ",a,b". It
// is saved at once, so the record does not wait for a later save.
void markPaid(const std::string& sender) {
    platform::preferences().setString(paidSendersKey, HttpRequestHandler::ZipData(paidSenders() + "," + sender));
    platform::preferences().save();
}

// The commas put around both texts make the match cover a whole id: "12" is not found in "112,5",
// because ",112,5," does not contain ",12,". An empty id would match an empty list or one that
// starts with a comma, so callers must rule it out first.
bool ContainsString(const std::string& commaSeparated, const std::string& id) {
    return ("," + commaSeparated + ",").find("," + id + ",") != std::string::npos;
}

// A gift without a sender never counts as a duplicate, so it is offered rather than purged.
bool isPaidOrHeld(const std::string& sender) {
    const auto& held = PlayerProfileManager::giftsRecieved;
    return !sender.empty() &&
           (ContainsString(paidSenders(), sender) || std::ranges::find(held, sender, &Gift::recieveFrom) != held.end());
}

// Sends ten icons of each kind whatever the amounts paid, and does nothing where MenuClaims has no
// instance.
void showRewardFlight() {
    constexpr int icons = 10;
    if (!MenuClaims::instance)
        return;
    CoinAdder& flights = *MenuClaims::instance->coinAdder;
    const Vec3 from = MenuNavigation::instance->node().position(); // the middle of the screen, where the popup was
    flights.addCoin(from, icons, EffectType::TYPE_COIN_OBJE_TO_HUD);
    flights.addCoin(from, icons, EffectType::TYPE_GEMS_OBJE_TO_HUD);
}

// Both balances change before the backend request is queued, so one request covers coins and gems
// together.
void payForGift(int coins, int gems) {
    constexpr const char* source = "GIFT";
    EconomyManager& economy = *EconomyManager::instance;
    economy.AddCoins(coins, false, false);
    reportCoinsSource(coins, source);
    economy.AddDiamonds(gems);
    reportGemsSource(gems, source);
    showRewardFlight();
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_ECONOMY);
}

void offerNextReward() {
    if (activeSceneName() == scenes::mainMenu && MenuRewardPanels::instance)
        MenuRewardPanels::instance->handleAppInviteRewards();
}

} // namespace

void Gift::setJson(const Json& node) {
    giftAutoId = node[Key::ATTRIBUTE_giftAutoId].asInt();
    giftId = node[Key::ATTRIBUTE_giftId].asInt();
    // Written by the player who sent it: each text is bounded and the picture checked.
    const Json& sender = node[Key::ATTRIBUTE_giftOtherInformation];
    // The order matters here: userID is an argument of shownName and picUrl one of peerPicture, so
    // each has to be read before the field that uses it.
    userID = sender[Key::ATTRIBUTE_USERID].asLong();
    fbId = peerToken(sender[Key::ATTRIBUTE_FB_ID]);
    userName = shownName(peerName(sender[Key::ATTRIBUTE_PLAYERNAME]), userID);
    picUrl = peerAddress(sender[Key::ATTRIBUTE_PLAYERURL]);
    avtar = peerPicture(sender[Key::ATTRIBUTE_PLAYER_IMAGE_VALUE], sender["player_default_image_value"], picUrl);
    recieveFrom = peerToken(sender[Key::ATTRIBUTE_recievedFrom]);
}

void PlayerProfileManager::addInvite(FBInvitationData invitation) {
    appInvites.push_back(std::move(invitation));
}

// Hands out the first app invite and removes it, so the next call moves on to the one after. Once
// the invite reward has been given it returns nothing and leaves the list as it is.
std::optional<FBInvitationData> PlayerProfileManager::getAppInviteData() {
    const auto found = std::ranges::find(appInvites, FBInvitationData::Type_App_Invite, &FBInvitationData::type);
    if (InviteRewardGiven() || found == appInvites.end())
        return std::nullopt;
    // Moved out before the erase, which invalidates the iterator.
    FBInvitationData invitation = std::move(*found);
    appInvites.erase(found);
    return invitation;
}

// With clear set the fetched gifts replace the held ones, otherwise they are added to them. An
// element without a recievedFrom entry is skipped: it is neither held nor purged.
void PlayerProfileManager::setGiftsReceieved(const Json& gifts, bool clear) {
    if (clear)
        giftsRecieved.clear();
    Json giftsToPurge = Json::array();
    for (const Json& element : gifts.items()) {
        Gift gift;
        gift.setJson(element);
        // A claimed gift is being settled: it is neither offered again nor purged.
        if (containsGift(gift.giftAutoId) || isGiftOwed(gift.giftAutoId) ||
            !element[Key::ATTRIBUTE_giftOtherInformation].has(Key::ATTRIBUTE_recievedFrom))
            continue;
        // The held list grows during the loop, so duplicates inside one batch are caught as well:
        // if gifts 7 and 8 both come from device "a", 7 is held and 8 is purged.
        if (isPaidOrHeld(gift.recieveFrom))
            giftsToPurge.push(gift.giftAutoId);
        else
            giftsRecieved.push_back(std::move(gift));
    }
    // One request carries the whole batch, and none is sent when there is nothing to purge.
    if (giftsToPurge.size() > 0)
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::PURGE_GIFTS,
                                                       Json::object({{Key::ATTRIBUTE_giftAutoIds, giftsToPurge}}));
}

bool PlayerProfileManager::containsGift(int autoId) {
    return std::ranges::find(giftsRecieved, autoId, &Gift::giftAutoId) != giftsRecieved.end();
}

// Searches from the back, so the return gift added last is found first. The caller gets a copy and
// the gift stays held until it is claimed.
std::optional<Gift> PlayerProfileManager::getInviteReturnGiftRecievedData() {
    const auto last =
        std::ranges::find(giftsRecieved.rbegin(), giftsRecieved.rend(), Gift::inviteReturnGift, &Gift::giftId);
    return last == giftsRecieved.rend() ? std::nullopt : std::optional(*last);
}

// Once taken out, the gift is unknown to containsGift, and a second claim of the same id returns
// nothing. From here until it is paid, setGiftsReceieved relies on isGiftOwed to skip it when it
// is fetched again.
std::optional<Gift> PlayerProfileManager::claimInviteGift(int autoId) {
    const auto gift = std::ranges::find(giftsRecieved, autoId, &Gift::giftAutoId);
    if (gift == giftsRecieved.end())
        return std::nullopt;
    Gift claimed = std::move(*gift);
    giftsRecieved.erase(gift);
    return claimed;
}

// The gift may already have left the list through claimInviteGift, in which case the erase finds
// nothing and payment goes on. The sender is passed in for the same reason.
void PlayerProfileManager::payInviteGift(int autoId, const std::string& sender, int coins, int gems) {
    std::erase_if(giftsRecieved, [&](const Gift& held) { return held.giftAutoId == autoId; });
    markPaid(sender);
    payForGift(coins, gems);
    offerNextReward();
}

// Ids that are not held are skipped, and a repeated id pays once because its gift is gone by the
// second round. If two of three ids are held, the player gets twice inviteCoinsReward and twice
// inviteGemsReward.
void PlayerProfileManager::consumeGifts(const Json& autoIds, int state) {
    if (!autoIds.isArray())
        return;
    int consumed = 0;
    for (const int autoId : autoIds.asInts()) {
        const auto gift = std::ranges::find(giftsRecieved, autoId, &Gift::giftAutoId);
        if (gift == giftsRecieved.end())
            continue;
        // The sender is read through the iterator, so this must come before the erase.
        markPaid(gift->recieveFrom);
        giftsRecieved.erase(gift);
        ++consumed;
    }
    if (consumed > 0)
        payForGift(consumed * ServerSettings::inviteCoinsReward, consumed * ServerSettings::inviteGemsReward);
    // The next reward is offered even if no id matched a held gift.
    if (state == static_cast<int>(HTTP_STATE::CONSUME_APP_INVITE_GIFTS))
        offerNextReward();
}

} // namespace game
