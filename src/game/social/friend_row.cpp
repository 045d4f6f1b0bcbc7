/*
 * Fills one row of the friend list and passes its buttons on. show() copies the player into data_,
 * then derives from it and from SocialNetworkHandler which buttons and marks are visible. The
 * button handlers give that copy to SocialManager, so show() must run before a tap can mean
 * anything.
 */
#include "game/social/friend_row.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/string_constants.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

#include <fmt/format.h>

namespace game {

SCENE_COMPONENT(FriendRow);

namespace {

constexpr float waitingAlpha = 0.5f;

} // namespace

std::string FriendRow::waitText(std::int64_t seconds) {
    // Seconds are dropped, not rounded: 5025 gives 1:23, and 59 gives 0:00. Hours do not wrap into
    // days, so 90000 gives 25:00.
    return fmt::format("{} {}:{:02}", StringConstants::text("WAIT_FOR"), seconds / 3600, seconds / 60 % 60);
}

void FriendRow::describe(Fields& fields) {
    SCENE_FIELDS(picture, nameText, levelText, detailText, giftButton, pendingMark, challengeButton, sentMark);
    SCENE_HANDLER(onGift);
    SCENE_HANDLER(onChallenge);
}

void FriendRow::show(const SocialData& shown) {
    data_ = shown;
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    nameText->setPlainText(shown.playerName.empty() ? std::to_string(shown.userId) : shown.playerName);
    levelText->setPlainText(fmt::format("Lv {}", shown.masterXpLevel));
    const Picture avatar = PlayerProfileManager::instance->getAvatar(shown.playerimagevalue);
    // The avatar shows at once; a social picture replaces it when the download ends, provided the
    // row is still alive.
    picture->picture = avatar;
    if (shown.playerimagevalue == PictureValue::socialPicture)
        startTask(
            downloadPicture(shown.playerUrl, avatar, whileAlive([this](Picture photo) { picture->picture = photo; })));

    // A pending request hides the gift button, the challenge button and the sent mark. For a
    // friend, exactly one of the last two shows.
    pendingMark->setActive(shown.isSearchedData);
    giftButton->setActive(!shown.isSearchedData);
    const bool challenged = social.isChallenged(shown.userId);
    challengeButton->setActive(!shown.isSearchedData && !challenged);
    sentMark->setActive(!shown.isSearchedData && challenged);
    // Works on the row's copy, from which the waiting time below is read as well.
    const bool giftWaits = !shown.isSearchedData && social.deserializedGiftTime(data_);
    // The button is only dimmed here; a tap still reaches offerGift.
    giftButton->alpha = giftWaits ? waitingAlpha : 1;
    if (shown.isSearchedData)
        detailText->setText(StringConstants::text("Friend_request_sent"));
    else if (giftWaits)
        detailText->setPlainText(waitText(social.remainTimeForGift(data_.giftTime)));
    else
        detailText->setPlainText(fmt::format("{} {}  ·  {} - {}", StringConstants::text("Winnings"), shown.winnings,
                                             shown.totalWins, shown.totalLost));
}

void FriendRow::onGift() {
    if (SocialManager::Instance)
        SocialManager::Instance->offerGift(data_);
}

void FriendRow::onChallenge() {
    if (SocialManager::Instance)
        SocialManager::Instance->openChallengePicker(data_);
}

} // namespace game
