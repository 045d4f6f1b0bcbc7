/*
 * Sends invitations through the platform's share sheet and handles the gift that an invitation
 * brings back. handleAppInviteRewards looks for a gift, keeps its id in returnGiftData and fills
 * the popup. Closing the popup takes the id out again, claims the gift and hands it to
 * GiftSettlement, so the id is what links the popup to its payment.
 */
#include "game/menus/ui_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/app_links.h"
#include "game/core/friend_invitation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/screen_hand_over.h"
#include "game/core/server_settings.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"
#include "game/progression/tasks/task_designer.h"
#include "game/social/facebook_login_script.h"
#include "game/social/fcm_handler.h"
#include "game/social/gift_settlement.h"
#include "platform/sharing.h"

#include <fmt/format.h>

namespace game {

using namespace menu_access;

namespace {

// Does nothing where the platform offers no share sheet, so callers need not check.
void shareText(const std::string& subject, const std::string& text) {
    if (platform::Sharing* sheet = platform::sharingIfAny())
        sheet->share(subject, text);
}

} // namespace

void UIManager::HandleMadeINdiaBUtton() {
    setShown(widgets->madeInIndiaButton, ScreenHandOver::isCountryIndia());
}

/// The player's own room code, for a friend to join.
void UIManager::normalShare() {
    audio().Play_ButtonClick();
    shareText("Join me!",
              fmt::format("I wish to play Tarnwick game. Please install from {} Launch the game and go inside "
                          "'Play with friends' mode and use {} code inside JOIN ROOM.",
                          AppLinks::appUrl(), FriendInvitation::myPlayWithFriendRoomCode));
}

void UIManager::Button_MadeInIndia() {
    audio().Play_ButtonClick();
    shareText("Download Now", "Check this out beautiful carrom game. Install the game and we will play together. " +
                                  AppLinks::appUrl());
}

void UIManager::AppInvite() {
    audio().Play_ButtonClick();
    if (FCMHandler::instance)
        FCMHandler::instance->share();
    // Every press counts, whether or not the player goes on to share.
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->IncrementObjectiveCount(QUEST_ID::INVITE_X_FRIEND_TO_PLAY_CARROM, 1);
}

// Can be called at any entry to the menu: it returns without a trace during the item help, without
// a popup in the scene or when no gift waits. During the item help the gift is not even looked up,
// so it is left for a later call.
void UIManager::handleAppInviteRewards() {
    if (showingHelpForItems || !widgets->invitePopup)
        return;
    const std::optional<PlayerProfileManager::GiftsRecievedData> gift =
        PlayerProfileManager::getInviteReturnGiftRecievedData();
    if (!gift)
        return;
    // Nothing is claimed yet; closeInvitePopup does that with this id.
    returnGiftData = gift->giftAutoId;

    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    if (const Ref<Image>& picture = widgets->InviteRewardprofilePic) {
        // The default goes in first, because a social picture arrives later or perhaps not at all.
        picture->picture = player.defaultPlayer;
        // The callback captures the image by value, since it runs after this method has returned.
        // A picture value that is neither social nor default selects an avatar.
        if (gift->avtar == PlayerProfileManager::socialPictureValue)
            startTask(FacebookLoginScript::GetFBPicture(
                gift->picUrl, whileAlive([picture](Picture photo) { picture->picture = photo; })));
        else if (gift->avtar != PlayerProfileManager::defaultPictureValue)
            picture->picture = player.getAvatar(gift->avtar);
    }
    // A sender without a name is shown by his user id, for example 1042.
    if (widgets->inviteNameAcceptedText)
        widgets->inviteNameAcceptedText->setPlainText(gift->userName.empty() ? std::to_string(gift->userID)
                                                                             : gift->userName);
    if (widgets->inviteTextCoinsReward)
        widgets->inviteTextCoinsReward->setText(std::to_string(ServerSettings::inviteCoinsReward));
    if (widgets->inviteTextGemsReward)
        widgets->inviteTextGemsReward->setText(std::to_string(ServerSettings::inviteGemsReward));
    openInvitePopup();
}

void UIManager::openInvitePopup() {
    stopButtonShines();
    setShown(widgets->invitePopup, true);
}

// Claiming is no more than closing: the payment depends on the id that closeInvitePopup finds, not
// on the button.
void UIManager::claimReward() {
    audio().Play_ButtonClick();
    closeInvitePopup();
}

/// The reward is paid once the backend has consumed the gift, and only once: a consume that a kill or a cut leaves
/// unanswered is asked again by a later fetch or launch.
void UIManager::closeInvitePopup() {
    setShown(widgets->invitePopup, false);
    // Without an id there is nothing to claim, as when the popup is closed a second time.
    if (!returnGiftData)
        return;
    // The exchange empties returnGiftData before the claim runs, so a second press cannot claim
    // the same gift again.
    const std::optional<PlayerProfileManager::GiftsRecievedData> claimed =
        PlayerProfileManager::claimInviteGift(*std::exchange(returnGiftData, {}));
    if (!claimed)
        return;
    // The outcome comes later, through the callback; of the outcomes, TakenElsewhere alone brings
    // up a notice here.
    GiftSettlement::collect(GiftSettlement::ofInviteGift(claimed->giftAutoId, claimed->recieveFrom),
                            whileAlive([this](GiftSettlement::Outcome outcome) {
                                // Paid on the device that collected it first, and on none other.
                                if (outcome == GiftSettlement::Outcome::TakenElsewhere)
                                    showHomeNotice("ITEM_ALREADY_COLLECT");
                            }));
}

} // namespace game
