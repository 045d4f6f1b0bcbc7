/*
 * Shows one inbox entry and passes the player's answer, with the entry itself, to SocialManager.
 * show stores the entry and its kind before it fills the labels and pictures, and the two handlers
 * later send what was stored. The row does not follow the outcome of an answer.
 */
#include "game/social/inbox_row.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/string_constants.h"
#include "game/social/social_manager.h"

namespace game {

SCENE_COMPONENT(InboxRow);

void InboxRow::describe(Fields& fields) {
    SCENE_FIELDS(picture, amountIcon, nameText, bodyText, amountText, amount, refuseButton, acceptText);
    fields.handler("Accept", [this] {
        if (SocialManager::Instance)
            SocialManager::Instance->accept(data_, isRequest_);
    });
    fields.handler("Refuse", [this] {
        if (SocialManager::Instance)
            SocialManager::Instance->refuse(data_);
    });
}

void InboxRow::show(const SocialData& shown, bool isRequest) {
    data_ = shown;
    isRequest_ = isRequest;
    // A nameless player appears by number: user 4821 with an empty name is shown as "4821".
    nameText->setPlainText(shown.playerName.empty() ? std::to_string(shown.userId) : shown.playerName);
    const Picture avatar = PlayerProfileManager::instance->getAvatar(shown.playerimagevalue);
    picture->picture = avatar;
    // The avatar is already in place, so the row has a picture while the photo loads.
    if (shown.playerimagevalue == PictureValue::socialPicture)
        startTask(
            downloadPicture(shown.playerUrl, avatar, whileAlive([this](Picture photo) { picture->picture = photo; })));

    // The request flag is tested first, so a request's giftId plays no part.
    const bool isGift = !isRequest && shown.giftId != GIFT_ITEM_TYPE::CHALLENGE;
    bodyText->setText(StringConstants::text(isRequest ? "FRIEND_REQ" : isGift ? "HAS_SENT_YOU" : "CHALLENGE_YOU"));
    amount->setActive(isGift);
    if (isGift) {
        amountIcon->picture = shown.giftId == GIFT_ITEM_TYPE::DIAMONDS ? Picture("ui/gem") : Picture("ui/coin");
        amountText->setPlainText(std::to_string(shown.giftAmount));
    }
    refuseButton->setActive(!isGift);
    acceptText->setText(StringConstants::text(isGift ? "Collect" : "Accept"));
}

} // namespace game
