/*
 * Opens and fills the social screen's popups and carries the player's choice on to the social
 * lists. The gift options, the removal question and the version notice are announced to
 * SocialManager with pushPopUp and left through its onClickBackFromPopUp, while the loading panel
 * and the timed notice are switched on and off directly. GiftPopUpData keeps the friend and the
 * amounts until a gift button starts the request; openRemovePopUp likewise keeps its action in
 * onYes until Yes or No is pressed. onCreate has to set Manager before any of the announced popups
 * opens.
 */
#include "game/social/social_pop_up_handler.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/localization_manager.h"
#include "game/localisation/string_constants.h"
#include "game/social/challengable_friends.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"

namespace game {

SCENE_COMPONENT(GiftPopUpData);
SCENE_COMPONENT(SocialPopUpHandler);

void GiftPopUpData::describe(Fields& fields) {
    SCENE_FIELDS(playerNameTxt, diamondAmtTxt, coinAmtTxt, playerPic, playerFrame, diamondGiftButton, coinsGiftButton);
    fields.handler("GiftCoins", [this] { send(GIFT_ITEM_TYPE::COINS); });
    fields.handler("GiftGems", [this] { send(GIFT_ITEM_TYPE::DIAMONDS); });
    SCENE_HANDLER(onClickBackBtn);
}

void GiftPopUpData::setGIftOptionData(const SocialData& friendData, const GiftOptionsData& data) {
    friend_ = friendData;
    playerNameTxt->setPlainText(data.playerName);
    const Picture avatar = PlayerProfileManager::instance->getAvatar(data.playerImageValue);
    playerPic->picture = avatar;
    // The avatar set above is on show while the download runs; only the social picture value needs
    // a download, as every other value is covered by getAvatar.
    if (data.playerImageValue == PictureValue::socialPicture)
        startTask(
            downloadPicture(data.playerUrl, avatar, whileAlive([this](Picture photo) { playerPic->picture = photo; })));
    playerFrame->picture = PlayerProfileManager::instance->anyFrame(data.playerFrameValue);
    diamondGiftAmount = data.diamondGiftAmt;
    coinGiftAmount = data.coinGiftAmt;
    diamondAmtTxt->setText(std::to_string(diamondGiftAmount));
    coinAmtTxt->setText(std::to_string(coinGiftAmount));
    // send disables the button that was pressed and nothing there enables it again, so each
    // opening has to start with both enabled.
    for (const Ref<Button>& button : {diamondGiftButton, coinsGiftButton})
        button->setInteractable(true);
}

/// The popup closes at once; the backend's answer dims the friend's gift button and says that the gift went.
void GiftPopUpData::send(GIFT_ITEM_TYPE kind) {
    (kind == GIFT_ITEM_TYPE::DIAMONDS ? diamondGiftButton : coinsGiftButton)->setInteractable(false);
    const int amount = kind == GIFT_ITEM_TYPE::DIAMONDS ? diamondGiftAmount : coinGiftAmount;
    // The request runs on the social handler and its callback holds only the friend's id, so
    // neither needs this popup, which closes below. The screen and the friend's row are looked up
    // when the answer comes, since either may be gone by then.
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    social.giftTotlAmount = amount;
    social.giftItemId = kind;
    PushHandler::Instance->giftType = kind;
    social.startTask(social.callSendGiftAPI(friend_, kind, amount, [friendId = friend_.userId](bool sent) {
        if (!sent || !SocialManager::Instance)
            return;
        if (const Ref<ChallengableFriends> row = SocialManager::Instance->friendRow(friendId))
            row->dimGiftButton(true);
    }));
    if (SocialManager::Instance)
        SocialManager::Instance->onClickBackFromPopUp();
}

void GiftPopUpData::onClickBackBtn() {
    if (SocialManager::Instance)
        SocialManager::Instance->onClickBackFromPopUp();
}

void SocialPopUpHandler::describe(Fields& fields) {
    SCENE_FIELDS(waitTimeForAllPopUps, responsePopUp, giftResendContainer, respondedTxt, waitTimerTxt, quoteTxt);
    SCENE_FIELDS(giftOptions, removeFriendPopUp, loadingPanel, updateVersionPopUp, msgBoxTxt);
    fields.handler("RemoveYes", [this] {
        // The action is moved out of onYes before it runs, so a second press finds it empty and
        // does nothing, and the running function is not destroyed if onYes is set again meanwhile.
        if (onYes)
            std::exchange(onYes, {})();
    });
    fields.handler("RemoveNo", [this] {
        playSoundOnClick(false);
        onYes = {};
        if (Manager)
            Manager->onClickBackFromPopUp();
    });
    SCENE_HANDLER(onClickCloseUpdatePopUP);
}

void SocialPopUpHandler::onCreate() {
    // Looks for SocialManager on this component's own node, so the two have to sit together in the
    // scene.
    Manager = node().get<SocialManager>();
}

// openGiftsPopUp clears the open flag only at its very end, so a screen that is disabled during
// the notice has to hide it and reset the flag here.
void SocialPopUpHandler::onDisable() {
    responsePopUp->setActive(false);
    isGiftPopUpOpen_ = false;
}

void SocialPopUpHandler::openLoading(bool shown) {
    loadingPanel->setActive(shown);
}

bool SocialPopUpHandler::isLoading() const {
    return loadingPanel->isActive();
}

Task SocialPopUpHandler::openGiftsPopUp(MakeText msg, MakeText _timer, bool _isGiftTimer) {
    for (const Ref<Label>& text : {respondedTxt, quoteTxt})
        text->setFont(StringConstants::getFont());
    respondedTxt->node().setActive(!_isGiftTimer);
    giftResendContainer->setActive(_isGiftTimer);
    const bool english = LocalizationManager::Language() == LocalizationManager::defaultLanguage;
    // In the default language msg goes to waitTimerTxt and _timer to quoteTxt; in every other
    // language the two change places. respondedTxt gets msg in both cases, but its node is active
    // only when the notice is not a gift's wait.
    showLocalised(waitTimerTxt, english ? msg : _timer);
    showLocalised(quoteTxt, english ? _timer : msg);
    isGiftPopUpOpen_ = true;
    responsePopUp->setActive(true);
    showLocalised(respondedTxt, msg);
    TweenAnimation::restartById(*responsePopUp, animDownId);
    co_await seconds(waitTimeForAllPopUps);
    TweenAnimation::restartById(*responsePopUp, animUpId);
    // The node has to stay active while the leaving tween plays. With the default wait of 5
    // seconds and leavingSeconds of 1, the notice is up for about 6 seconds.
    co_await seconds(leavingSeconds);
    responsePopUp->setActive(false);
    isGiftPopUpOpen_ = false;
}

void SocialPopUpHandler::openGiftOptionPopUp(const GiftOptionsData& data, const SocialData& friendData) {
    giftOptions->node().setActive(true);
    giftOptions->setGIftOptionData(friendData, data);
    Manager->pushPopUp(POPUp_TYPE::GIFT_OPTIONS, &giftOptions->node());
}

void SocialPopUpHandler::openRemovePopUp(Ref<ChallengableFriends> row, std::function<void(bool)> callback) {
    Manager->currentRemovableFriend = row;
    Manager->pushPopUp(POPUp_TYPE::REMOVE_FRIEND, removeFriendPopUp);
    msgBoxTxt->setPlainText(row->friendData().playerName);
    removeFriendPopUp->setActive(true);
    // The id is taken now and the action keeps it instead of the row, so a Yes still names the
    // right friend if the row has changed or gone. Opening the popup for another friend replaces
    // the whole action.
    const int friendId = row->playerId();
    onYes = [this, friendId, callback = std::move(callback)] {
        playSoundOnClick(true);
        // Only shows the loading panel; nothing here hides it again, so that is left to whoever
        // handles the result of UnfriendPlayer.
        openLoading(true);
        SocialNetworkHandler::Instance->UnfriendPlayer(friendId, callback);
        removeFriendPopUp->setActive(false);
        Manager->onClickBackFromPopUp();
    };
}

void SocialPopUpHandler::openUpdateNotSamePopUp() {
    Manager->pushPopUp(POPUp_TYPE::NOT_SAME_VERSION, updateVersionPopUp);
    updateVersionPopUp->setActive(true);
}

void SocialPopUpHandler::onClickCloseUpdatePopUP() {
    Manager->onClickBackFromPopUp();
}

void SocialPopUpHandler::playSoundOnClick(bool _isRemoving) {
    if (!AudioManager::_obj)
        return;
    if (_isRemoving)
        AudioManager::_obj->Play_DustBinSound();
    else
        AudioManager::_obj->Play_ButtonClick();
}

} // namespace game
