// The social links that the match declares, as far as they reach the friends: the add-friend buttons of the result and
// the profile popup, and the score that a friend room keeps.

#include "game/match/social_links.h"
#include "game/social/enums_and_variables.h"
#include "game/social/social_network_handler.h"

#include <algorithm>

namespace game {

namespace {

/// The match's add-friend buttons and a friend room's score reach the friends through these.
[[maybe_unused]] const bool matchKnowsTheFriends = [] {
    SocialLinks::isFriend = [](int accountId) {
        return std::ranges::count(SocialNetworkHandler::Instance->finalPlayersList, accountId, &SocialData::userId) > 0;
    };
    SocialLinks::findProfile = [](int accountId, std::function<void(std::optional<int>)> found) {
        return SocialNetworkHandler::Instance->callFoundProfileAPI(
            accountId, [found = std::move(found)](const GetFriendProfile* profile) {
                found(profile && profile->socialKey == 1 ? std::optional(profile->userId) : std::nullopt);
            });
    };
    SocialLinks::requestFriendship = [](int userId, std::function<void(bool)> answered) {
        return SocialNetworkHandler::Instance->callfriendRequestAPI(
            userId, [answered = std::move(answered)](int outcome) {
                answered(outcome != SocialNetworkHandler::requestFailed);
            });
    };
    SocialLinks::noteFriendRequest = [](bool sent) { EnumsAndVariables::isOnceAdded = sent; };
    SocialLinks::addFriendScore = [](int userId, int amount) {
        SocialNetworkHandler::Instance->addScoreInfo(userId, amount);
    };
    return true;
}();

} // namespace

} // namespace game
