// The social screen's friends tab: the rows built from the friends list, kept fresh, and its delete mode.

#include "engine/ui/image.h"
#include "game/social/challengable_friends.h"
#include "game/social/enums_and_variables.h"
#include "game/social/social_manager.h"
#include "game/social/social_screen.h"

namespace game {

using namespace social_screen;

/// The friends, asked afresh; a friend whose challenge has cooled down can be challenged again.
Task SocialManager::loadAPIData(bool fetch) {
    if (fetch) {
        const bool waitedFor = currentTab == FRIENDS_TAB;
        if (waitedFor)
            showLoading(true);
        co_await social().callCustomProfileAPI();
        if (waitedFor)
            showLoading(false);
        if (!social().searchedFriendList.empty())
            social().DeserializeSearchedFriends();
        onPlayerListsUpdated();
        if (currentTab == INBOX_TAB && !inboxTask.isRunning())
            fillRequestsAndGifts();
    }
    co_await social().updateChallengedList();
    onPlayerListsUpdated();
}

/// No message tells this device that a player it asked has accepted: while the friends tab lists one, it is asked
/// again now and then. The wait wakes nothing on a still screen.
Task SocialManager::watchAskedFriends() {
    for (;;) {
        co_await seconds(askedFriendsRefreshSeconds);
        const std::vector<SocialData>& friends = social().finalPlayersList;
        if (currentTab != FRIENDS_TAB || std::ranges::none_of(friends, &SocialData::isSearchedData))
            continue;
        co_await social().callCustomProfileAPI();
        onPlayerListsUpdated();
    }
}

void SocialManager::onPlayerListsUpdated() {
    const std::vector<SocialData>& friends = social().finalPlayersList;
    deleteBtn->setActive(currentTab == FRIENDS_TAB && !friends.empty());
    challengeInfoObj->setActive(hasProfileId() && friends.empty());
    std::vector<Ref<ChallengableFriends>> rows;
    for (const SocialData& each : friends) {
        const Ref<ChallengableFriends> row = keptRow(
            totalFriendsList, [&](const ChallengableFriends& shown) { return shown.playerId() == each.userId; },
            friendRowPrefab, friendsContent, int(rows.size()));
        rows.push_back(row);
        row->assignCustomChallengeData(each);
        // A gift button that a failed clock left waiting takes taps again with the next refresh.
        row->setGiftButtonInteraction(true);
        if (m_IsDeleteActive)
            row->enableRemovButton(true);
    }
    clearList(totalFriendsList);
    totalFriendsList = std::move(rows);
}

Ref<ChallengableFriends> SocialManager::friendRow(int userId) const {
    const auto row = std::ranges::find_if(totalFriendsList, [userId](const Ref<ChallengableFriends>& each) {
        return each && each->playerId() == userId;
    });
    return row == totalFriendsList.end() ? Ref<ChallengableFriends>() : *row;
}

void SocialManager::onClickOfDeleteFriends() {
    setDeleteMode(!m_IsDeleteActive);
    playClick();
}

void SocialManager::setDeleteMode(bool on) {
    m_IsDeleteActive = on;
    if (deleteBtns.size() == 2)
        deleteBtnImage->picture = deleteBtns[on ? 1 : 0];
    for (const Ref<ChallengableFriends>& row : totalFriendsList)
        if (row)
            row->enableRemovButton(on);
}

void SocialManager::setDisableAllRemove() {
    for (const Ref<ChallengableFriends>& row : totalFriendsList)
        if (row)
            row->enableRemovButton(false);
}

} // namespace game
