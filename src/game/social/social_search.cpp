// The social screen's search by user id, and the request to the player it found.

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "game/social/challengable_friends.h"
#include "game/social/peer_reading.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_pop_up_handler.h"
#include "game/social/social_screen.h"
#include "platform/text.h"

namespace game {

using platform::Json;
using namespace social_screen;

namespace {

// The longest 32-bit int in decimal, -2147483648, has 11 characters. Longer input is refused
// before parsing, even if it is only padded with zeros.
constexpr std::size_t longestUserId = 11;

} // namespace

Task SocialManager::search() {
    playClick();
    const std::string typed = platform::trim(searchInput->text());
    const std::optional<int> id = typed.size() <= longestUserId ? platform::parseInt(typed) : std::nullopt;
    if (!id)
        co_return;
    // Disabled until OnProfileRecieved enables it again, so that only one search started here runs
    // at a time. Input that is no number has already returned above and leaves the button usable.
    searchBtn->get<Button>()->setInteractable(false);
    // The search keeps its id to itself: the account that a social login found is another's, and what it deletes or
    // adopts must stay that account.
    addableFriendID = *id;
    hasCalledFromSocial = true;
    showLoading(true);
    co_await social().callFoundProfileAPI(*id, {}, [this](const Json& reply) { OnProfileRecieved(reply); });
}

// Undoes the waiting state first, for every outcome. Then a missing reply shows the network error,
// a Result other than OK shows the not-found message, and only an OK reply fills foundPlayer and
// the row.
void SocialManager::OnProfileRecieved(const Json& reply) {
    searchRow->node().setActive(false);
    searchBtn->get<Button>()->setInteractable(true);
    addFriendInstruction->setActive(false);
    hasCalledFromSocial = false;
    if (!reply.exists()) {
        setActiveNetErrorMsg(true);
        return;
    }
    showLoading(false);
    if (reply["Result"] != "OK") {
        notFoundMsg->setActive(true);
        return;
    }
    notFoundMsg->setActive(false);
    const Json& data = reply["Data"];
    foundPlayer = readFriendEntry(data);
    addableFriendID = foundPlayer.userId;
    // The player himself cannot be added, nor anyone in finalPlayersList, which holds the friends
    // and also those already asked.
    const bool canAdd = foundPlayer.userId != ownUserId() && !hasUser(social().finalPlayersList, foundPlayer.userId);
    searchRow->isFromSearch = true;
    searchRow->node().setActive(true);
    searchRow->assignCustomSearchData(foundPlayer, canAdd);
    const Json& version = data["SocialEnabled"];
    // A missing field or false counts as 1, which lets addFound send the request. A 2 stays 2 and
    // a value that is no number becomes 0, and both lead to the version notice instead.
    searchRow->socialKey = version.exists() && version != false ? version.toInt().value_or(0) : 1;
}

void SocialManager::addFound() {
    playClick();
    if (searchRow->socialKey != 1) {
        openVersionNotSamePopUp();
        return;
    }
    PushHandler::Instance->sentPlayerId = foundPlayer.userId;
    // The request takes its own copy of foundPlayer, so a later search that overwrites it does not
    // change whom this request is for.
    social().startTask(social().callfriendRequestAPI(foundPlayer, false));
}

void SocialManager::openVersionNotSamePopUp() {
    popUpHandler->openUpdateNotSamePopUp();
}

} // namespace game
