/*
 * Fills an inbox row as a friend request, a gift or a challenge, and carries the player's answer
 * out and its outcome back. A tap locks both buttons, then hands the answer to SocialManager or,
 * for a challenge, to PushHandler. Challenge answers and refusals come back through answerOf to
 * onAcceptORreject, which either unlocks the buttons or removes the row. friendData_ decides the
 * buttons, the date and the coins flown, so it has to hold the row's entry before any of these
 * run.
 */
#include "game/social/inbox_friends.h"
#include "game/localisation/localised_label.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_facets/claims.h"
#include "game/localisation/string_constants.h"
#include "game/social/enums_and_variables.h"
#include "game/social/gift_settlement.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

namespace game {

SCENE_COMPONENT(InboxFriends);

namespace {

bool isChallenge(const SocialData& data) {
    return data.giftId == GIFT_ITEM_TYPE::CHALLENGE;
}

/// What an answer of the row comes to: the row's own result, or the screen's notice once the row is gone.
std::function<void(bool)> answerOf(InboxFriends* row) {
    // The Ref, not the raw pointer, is what lets the callback notice a row that went away during
    // the wait. In that case no coins fly and the inbox is not updated from here.
    return [row = Ref<InboxFriends>(row)](bool ok) {
        if (row)
            row->onAcceptORreject(ok);
        else if (SocialManager::Instance)
            SocialManager::Instance->setActiveNetErrorMsg(!ok);
    };
}

} // namespace

void InboxFriends::describe(Fields& fields) {
    describeCommon(fields);
    SCENE_FIELDS(msgTxt, giftAmountTxt, dateTxt, dateObj, basicMsgsContainer, giftMsgContainer, refuseButton);
    SCENE_FIELDS(acceptButton, refuseButtonControl, giftImage, acceptText);
    fields.handler("Accept", [this] {
        SocialManager* screen = SocialManager::Instance.get();
        if (!screen)
            return;
        // Locked only once the screen is known to exist: no answer would start without it, and
        // nothing would unlock the buttons again.
        setAnswersInteraction(false);
        if (isRequest) {
            screen->onApproveFriend(this);
        } else if (isChallenge(friendData_)) {
            screen->showLoading(true);
            PushHandler::Instance->onAcceptChallenge_Inbox(playerId(), answerOf(this));
        } else {
            screen->onGiftAcceptReject(this);
        }
    });
    fields.handler("Refuse", [this] {
        SocialManager* screen = SocialManager::Instance.get();
        if (!screen)
            return;
        setAnswersInteraction(false);
        if (isChallenge(friendData_)) {
            screen->showLoading(true);
            PushHandler::Instance->onDeclineChallenge_Inbox(playerId(), answerOf(this));
            return;
        }
        // What remains is a friend request, because setSelectionBtnsActive hides this button on a
        // coin or gem row.
        screen->onClickUnfriend(playerId(), answerOf(this));
    });
}

void InboxFriends::initUnApprovedPlayerData(const SocialData& data) {
    isRequest = true;
    setPlayersCommonData(data);
    basicMsgsContainer->setActive(true);
    giftMsgContainer->setActive(false);
    setLocalisedString(msgTxt, [] { return StringConstants::text("FRIEND_REQ"); });
    setSelectionBtnsActive(true);
}

void InboxFriends::initGiftBoxData(const SocialData& data) {
    // Cleared explicitly, since the Accept handler tests isRequest before it looks at the gift
    // kind.
    isRequest = false;
    setPlayersCommonData(data);
    setSelectionBtnsActive(false);
    const bool challenge = isChallenge(data);
    basicMsgsContainer->setActive(challenge);
    giftMsgContainer->setActive(!challenge);
    if (challenge) {
        setLocalisedString(msgTxt, [] { return StringConstants::text("CHALLENGE_YOU"); });
        return;
    }
    giftImage->picture = data.giftId == GIFT_ITEM_TYPE::DIAMONDS ? Picture("ui/gem") : Picture("ui/coin");
    giftAmountTxt->setText(std::to_string(data.giftAmount));
}

void InboxFriends::setSelectionBtnsActive(bool isRequestRow) {
    // A request counts as no gift whatever its giftId holds. Coins or gems give "Collect" without
    // a refuse button; a request or a challenge gives "Accept" with one.
    const bool gift = !isRequestRow && !isChallenge(friendData_);
    refuseButton->setActive(!gift);
    setLocalisedString(acceptText, [gift] { return StringConstants::text(gift ? "Collect" : "Accept"); });
}

// Reads the time from friendData_, so the row must be filled first. The time is copied into the
// lambda, which therefore does not reach back into the row.
void InboxFriends::setDate(bool shown) {
    dateObj->setActive(shown);
    if (shown)
        showLocalised(dateTxt, [time = friendData_.giftTime] { return SocialManager::giftDayText(time); });
}

void InboxFriends::setAnswersInteraction(bool active) {
    acceptButton->setInteractable(active);
    refuseButtonControl->setInteractable(active);
}

void InboxFriends::onAcceptORreject(bool success) {
    SocialManager* screen = SocialManager::Instance.get();
    if (screen)
        screen->setActiveNetErrorMsg(!success);
    if (!success) {
        // The row stays as it was, and its answer can be tried again.
        setAnswersInteraction(true);
        return;
    }
    // Emitted on every success, whatever kind of entry the row held.
    EnumsAndVariables::onReqAccept.emit(SocialNetworkHandler::Instance->finalPlayersList);
    if (isGift)
        addCoinsGems();
    // Comes after addCoinsGems, which takes the starting point of the flight from this node's
    // position. The inbox is updated last, through the local screen pointer.
    node().destroy();
    if (screen)
        screen->updateInboxInfo();
}

void InboxFriends::onTakenElsewhere() {
    node().destroy();
    if (SocialManager::Instance)
        SocialManager::Instance->updateInboxInfo();
}

void InboxFriends::addCoinsGems() {
    // The amount comes from the settlement's reckoning rather than from friendData_.giftAmount
    // directly; at zero nothing flies.
    const OwedGift owed = GiftSettlement::ofInboxGift(friendData_);
    const bool gems = owed.kind == GIFT_ITEM_TYPE::DIAMONDS;
    const int amount = gems ? owed.gems : owed.coins;
    if (amount > 0 && MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin(
            node().position(), amount, gems ? EffectType::TYPE_GEMS_OBJE_TO_HUD : EffectType::TYPE_COIN_OBJE_TO_HUD);
}

} // namespace game
