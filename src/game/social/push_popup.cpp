// The popup of a received message, and the one of a friend who was online.

#include "engine/animation/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/localised_label.h"
#include "game/social/enums_and_variables.h"
#include "game/social/push_handler.h"
#include "game/social/social_network_handler.h"

#include <array>

namespace game {

namespace {

// Seconds the popup stays active after its "UP" animation starts; showPopup hides the node only
// then, so a shorter value would cut the slide off.
constexpr float slideSeconds = 0.35f;

PUSH_BG backgroundOf(NOTIFY_TYPE type) {
    switch (type) {
    case NOTIFY_TYPE::CHALLENGE_ACCEPTED:
    case NOTIFY_TYPE::MATCHMAKING: return PUSH_BG::GREEN;
    case NOTIFY_TYPE::CHALLENGE_DECLINED: return PUSH_BG::ORANGE;
    default: return PUSH_BG::BLUE;
    }
}

} // namespace

void PushHandler::setPushUserData(const std::string& name, const std::string& pictureUrl, int picture, int xpLevel) {
    playerNameTxt->setPlainText(name);
    playerXPTxt->setPlainText(std::to_string(xpLevel));
    // The avatar goes up at once and stands in until the photo arrives; if the download brings
    // nothing, it simply stays. The callback is wrapped in whileAlive because it writes to a
    // member of this object.
    const Picture avatar = PlayerProfileManager::instance->getAvatar(picture);
    playerImage->picture = avatar;
    if (picture == PictureValue::socialPicture)
        startTask(
            downloadPicture(pictureUrl, avatar, whileAlive([this](Picture photo) { playerImage->picture = photo; })));
}

// Runs one popup from start to end. IsNotifyReceived is false for as long as it is up and true
// again at the end, which is what showRandomPopup waits for. The key is taken by value because the
// coroutine goes on after the caller's string is gone.
Task PushHandler::showPopup(NOTIFY_TYPE type, GIFT_ITEM_TYPE gift, std::string bodyKey) {
    EnumsAndVariables::IsNotifyReceived = false;
    notificationType = type;
    showLocalised(bodyMsgTxt, [key = std::move(bodyKey)] {
        return key.empty() ? std::string() : SocialNetworkHandler::getLanguage(key);
    });
    // The position in pushBackgrounds is the value of PUSH_BG, so the scene's list must keep the
    // order of that enum. One background at most is left active.
    for (std::size_t i = 0; i < pushBackgrounds.size(); ++i)
        pushBackgrounds[i]->setActive(i == static_cast<std::size_t>(backgroundOf(type)));
    giftImage->setActive(type == NOTIFY_TYPE::GIFT_SEND);
    diamondSprite->setActive(gift == GIFT_ITEM_TYPE::DIAMONDS);
    coinSprite->setActive(gift != GIFT_ITEM_TYPE::DIAMONDS);
    selectionBtnObj->setActive(type == NOTIFY_TYPE::FRIEND_REQ);
    challengeSelectionsObj->setActive(type == NOTIFY_TYPE::CHALLENGE_YOU);
    playNowBtn->setActive(type == NOTIFY_TYPE::CHALLENGE_ACCEPTED || type == NOTIFY_TYPE::MATCHMAKING);
    // NONE is the type showRandomPopup passes, so its popups offer the challenge button too.
    challengeBtn->setActive(type == NOTIFY_TYPE::PLAYER_ONLINE_CHALLENGE || type == NOTIFY_TYPE::NONE);

    pushPopUp->setActive(true);
    TweenAnimation::restartById(*pushPopUp, "DOWN");
    co_await seconds(shownSeconds);
    TweenAnimation::restartById(*pushPopUp, "UP");
    co_await seconds(slideSeconds);
    pushPopUp->setActive(false);
    EnumsAndVariables::IsNotifyReceived = true;
}

bool PushHandler::isPopupUp() const {
    return pushPopUp && pushPopUp->isShown();
}

void PushHandler::hidePopup() {
    if (!isPopupUp())
        return;
    // A stopped task never reaches the closing lines of showPopup, so the node and the flag are
    // reset here. Were the flag left false, a waiting showRandomPopup would not get its turn.
    popupTask.stop();
    pushPopUp->setActive(false);
    EnumsAndVariables::IsNotifyReceived = true;
}

void PushHandler::onClickBackButton() {
    hidePopup();
}

void PushHandler::setUIForRandomPopUp(const PlayerInfo& info, RANDOM_CHALLENGE_POPUP kind) {
    // A newer request replaces one that is still waiting, so at most one is pending.
    restartTask(randomPopupTask, showRandomPopup(info, kind));
}

void PushHandler::dropPopups() {
    // The waiting popup is stopped first, because hidePopup sets the flag that would let it
    // through.
    randomPopupTask.stop();
    hidePopup();
}

/// The popup is filled only once it is this one's turn, so that a push popup on screen keeps its own buttons.
Task PushHandler::showRandomPopup(PlayerInfo info, RANDOM_CHALLENGE_POPUP kind) {
    co_await until([] { return EnumsAndVariables::IsNotifyReceived; });
    static constexpr std::array<const char*, 5> keys{"", "Challenged_you_while_you_were_away",
                                                     "is_online_challenge_him", "Was_recently_online_Challenge_now",
                                                     "Was_online_Challenge_now"};
    // A kind of 2 gives "is_online_challenge_him"; 0 or anything from 5 up gives an empty key, and
    // so a popup without body text.
    const auto index = static_cast<std::size_t>(kind);
    receivedPlayerId = info.userId;
    receivedPlayerName = info.playerName;
    setPushUserData(info.playerName, info.playerUrl, info.playerimagevalue, info.playerXPLvl);
    restartTask(popupTask, showPopup(NOTIFY_TYPE::NONE, GIFT_ITEM_TYPE::NONE,
                                     index > 0 && index < keys.size() ? keys[index] : ""));
}

} // namespace game
