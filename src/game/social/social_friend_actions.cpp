// What a friend's row asks of the social screen: a gift, a challenge, the friend's profile, an unfriending.

#include "game/core/friend_invitation.h"
#include "game/core/timer_helper.h"
#include "game/progression/tasks/task_designer.h"
#include "game/social/challengable_friends.h"
#include "game/social/challenge_mode.h"
#include "game/social/enums_and_variables.h"
#include "game/social/friends_profile_stats.h"
#include "game/social/social_manager.h"
#include "game/social/social_pop_up_handler.h"
#include "game/social/social_screen.h"

#include <memory>

namespace game {

using platform::Json;
using namespace social_screen;

// Hands over the player's id and not the row, because the list may be rebuilt while the server's
// time is awaited. The button is disabled first, so a second tap cannot start another wait.
void SocialManager::sendGiftHandler(Ref<ChallengableFriends> row) {
    row->setGiftButtonInteraction(false);
    startTask(afterTimeSendGiftHandler(row->playerId()));
}

/// The wait counts from the server's clock: without it nothing opens, and the button waits for the next rebuild.
Task SocialManager::afterTimeSendGiftHandler(int friendId) {
    const std::int64_t clock = TimerHelper::getTimeForSync();
    // A clock of -1 means the time is not known yet. The callback may refer to the local variable
    // because the coroutine's frame stays alive during the co_await.
    bool known = clock != -1;
    if (known)
        social().setCurrentServerTime(clock / 1000);
    else
        co_await social().callCurrentServerTime([&known](std::int64_t) { known = true; });
    // The row is looked up again after the wait; if it has gone, there is nothing left to open.
    const Ref<ChallengableFriends> row = friendRow(friendId);
    if (!known || !row)
        co_return;
    SocialData last = row->friendData();
    // A gift time that cannot be read counts as no wait. With 90 left the button is dimmed and the
    // wait popup shows that time; with 0 the gift options open.
    const std::int64_t remaining = social().deserializedGiftTime(last) ? social().remainTimeForGift(last.giftTime) : 0;
    row->dimGiftButton(remaining > 0);
    if (remaining <= 0) {
        const SocialData& shown = row->friendData();
        popUpHandler->openGiftOptionPopUp({.playerName = shown.playerName,
                                           .diamondGiftAmt = diamondGiftAmount,
                                           .coinGiftAmt = coinGiftAmount,
                                           .playerImageValue = shown.playerimagevalue,
                                           .playerFrameValue = shown.playerFrame,
                                           .playerUrl = shown.playerUrl},
                                          shown);
    } else if (!popUpHandler->isGiftPopUpOpen()) {
        popUpHandler->startTask(
            popUpHandler->openGiftsPopUp([] { return SocialNetworkHandler::getLanguage("WAIT_FOR"); },
                                         [remaining] { return GetFormattedTime(remaining); }, true));
    }
    row->callAfter(giftButtonRestSeconds, [row] {
        // The row may have been destroyed before the delay ends, hence the check.
        if (row)
            row->setGiftButtonInteraction(true);
    });
}

void SocialManager::openChallengePicker(Ref<ChallengableFriends> row) {
    playClick();
    // A copy is kept, so sendChallenge still has the friend's data if the rows are rebuilt while
    // the mode is being picked.
    challengedFriend = row->friendData();
    FriendInvitation::friendNotificationId = row->friendData().notificationId;
    social().setDataInDirectory(row->playerId(), 0, {}, row->friendData().notificationId);
    row->showChallengeSent();
    challengePopup->setActive(true);
    pushPopUp(POPUp_TYPE::CHALLENGE_MODE, challengePopup);
}

void SocialManager::sendChallenge(PlayType type) {
    playClick();
    if (!challengedFriend)
        return;
    ChallengeMode::challenge(*challengedFriend, type);
    // The row serves only to show the mark; the challenge has gone out even if the list no longer
    // has it.
    if (const Ref<ChallengableFriends> row = friendRow(challengedFriend->userId))
        row->showChallengeSent();
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->IncrementObjectiveCount(QUEST_ID::CHALLENGE_X_FRIEND_TO_CARROM_GAME, 1);
    // A choice is no back step: the row keeps its sent mark.
    isPopUpOpened = false;
    // Removes this popup wherever it lies in the stack, while a back step takes only the top one.
    // The flag is then set from what remains.
    std::erase(allPopupsStack, challengePopup);
    isPopUpOpened = !allPopupsStack.empty();
    challengePopup->setActive(false);
}

void SocialManager::onClickProfile(int userId) {
    playClick();
    if (EnumsAndVariables::IsProfileOpen)
        return;
    EnumsAndVariables::IsProfileOpen = true;
    showLoading(true);
    // Each ask gets its own number, and an answer counts only if its number is still the latest.
    // Ask 1 is loading while profileAnswered is 0; if dropProfileWait moves both counters to 2,
    // the late answer to ask 1 is ignored.
    const int asked = ++profileAsked;
    // A refusal is no profile, and opens nothing; an ask that never reached the backend says so, as every other does.
    const auto unreachable = std::make_shared<bool>(false);
    auto answered = whileAlive([this, asked, unreachable](const GetFriendProfile* profile) {
        if (asked != profileAsked)
            return;
        onReceived(profile);
        if (!profile && *unreachable && node().isShown())
            setActiveNetErrorMsg(true);
    });
    // Records whether any reply came at all, which lets the other callback tell a refusal from a
    // failed connection. The flag is shared by pointer because both callbacks outlive this method.
    const auto replied = [unreachable](const Json& reply) { *unreachable = !reply.exists(); };
    social().startTask(social().callFoundProfileAPI(userId, std::move(answered), replied));
}

bool SocialManager::isProfileLoading() const {
    return profileAsked > profileAnswered;
}

void SocialManager::dropProfileWait() {
    if (!isProfileLoading())
        return;
    // Its answer, whenever it comes, opens nothing.
    profileAnswered = ++profileAsked;
    EnumsAndVariables::IsProfileOpen = false;
    showLoading(false);
}

void SocialManager::onReceived(const GetFriendProfile* profile) {
    profileAnswered = profileAsked;
    showLoading(false);
    if (!profile || !node().isShown()) {
        // Without this reset onClickProfile would return early from then on, and no other profile
        // could be opened.
        EnumsAndVariables::IsProfileOpen = false;
        return;
    }
    // The profile sets the flag but is not put on allPopupsStack, which is why
    // onClickBackFromPopUp closes it separately.
    isPopUpOpened = true;
    friendsProfileObj->setFriendsProfileStats(*profile);
}

void SocialManager::onClickUnfriend(int userId, std::function<void(bool)> callback) {
    // The loading sign is still on when this returns; the outcome is left to the callback.
    showLoading(true);
    social().UnfriendPlayer(userId, std::move(callback));
}

} // namespace game
