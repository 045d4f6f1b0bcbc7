/*
 * Fills a player's row on the social screen and reacts to its buttons, for a friend, a player
 * already asked or a search result. The assign methods copy the record into friendData_, then hide
 * every button and turn on those that fit. Clicks go to SocialManager and do nothing without it,
 * while the challenge state and gift times come from SocialNetworkHandler. A removal answers
 * through a callback that may arrive after the row is gone.
 */
#include "game/social/challengable_friends.h"
#include "game/localisation/localised_label.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/string_constants.h"
#include "game/social/enums_and_variables.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "game/social/social_pop_up_handler.h"

#include <fmt/format.h>

namespace game {

SCENE_COMPONENT(ChallengableFriends);

namespace {

constexpr float waitingAlpha = 0.5f;
constexpr const char* losingColour = "#ff6b5e";
constexpr const char* winningColour = "#7ee07a";

// Skips a node that the scene did not set, so the same code serves the search's row and a friend's
// row, which have different optional parts.
void setShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->setActive(shown);
}

/// A removal's outcome, whether or not the row is still there.
void unfriended(const Ref<ChallengableFriends>& row, bool success) {
    // A row that still exists handles the answer itself. Otherwise the screen shows or clears the
    // network error and refreshes its lists, and with neither of them the answer is dropped.
    if (row) {
        row->onGotUnfriend(success);
    } else if (SocialManager::Instance) {
        SocialManager::Instance->setActiveNetErrorMsg(!success);
        if (success)
            SocialManager::Instance->onPlayerListsUpdated();
    }
}

} // namespace

void FriendsMaster::describeCommon(Fields& fields) {
    SCENE_FIELDS(playerNmTxt, masterXPTxt, profilePic);
    SCENE_HANDLER(onClickProfile);
}

void FriendsMaster::setPlayersCommonData(const SocialData& data) {
    // The row keeps its own copy, since later clicks read the player from it long after the
    // caller's record may be gone.
    friendData_ = data;
    // A player without a name is shown by id: user 4821 appears as "4821".
    playerNmTxt->setPlainText(data.playerName.empty() ? std::to_string(data.userId) : data.playerName);
    masterXPTxt->setText(std::to_string(data.masterXpLevel));
    const Picture avatar = PlayerProfileManager::instance->getAvatar(data.playerimagevalue);
    profilePic->picture = avatar;
    // The avatar set above stays on show until the photo arrives. The callback uses this row, so
    // it is wrapped in whileAlive in case the row goes away during the download.
    if (data.playerimagevalue == PictureValue::socialPicture)
        startTask(downloadPicture(data.playerUrl, avatar,
                                  whileAlive([this](Picture photo) { profilePic->picture = photo; })));
}

void FriendsMaster::onClickProfile() {
    if (SocialManager::Instance)
        SocialManager::Instance->onClickProfile(playerId());
}

void ChallengableFriends::describe(Fields& fields) {
    describeCommon(fields);
    SCENE_FIELDS(cfWinningsAmtTxt, countryFlag, isFromSearch);
    // The search's row has no record and no gift, challenge or remove button; a friend's has no add button.
    OPTIONAL_SCENE_FIELDS(beat_WinTxt, matchesWonTxt, winLooseRowObj, requestSentTxt);
    OPTIONAL_SCENE_FIELDS(addFriendBtn, challengeBtn, sentBtn, RemoveBtn, giftButton);
    SCENE_HANDLER(onClickGiftBox);
    SCENE_HANDLER(onClickChallenge);
    SCENE_HANDLER(onClickRemove);
    SCENE_HANDLER(onClickAddFriend);
}

void ChallengableFriends::onStart() {
    // When a mode is left, the challenge buttons are worked out again. A visible remove button
    // means delete mode, where showing them would put both sets on the row at once.
    if (!isFromSearch)
        SocialManager::OnModeUnSelected.connect(*this, [this] {
            if (RemoveBtn && !RemoveBtn->isActive())
                getChallengeBtnActivity();
        });
}

void ChallengableFriends::assignCustomChallengeData(const SocialData& data) {
    setPlayersCommonData(data);
    // For a player already asked, the coins remain. For a friend, setPlayerScoreInfo below
    // replaces them with the winnings.
    cfWinningsAmtTxt->setText(std::to_string(data.coins));
    countryFlag->picture = PlayerProfileManager::instance->getFlag(data.countryFlag);
    // Must be set before enableRemovButton, which reads it to decide on the gift button.
    isGiftable = !data.isSearchedData;
    enableRemovButton(false);
    setShown(requestSentTxt, data.isSearchedData);
    if (data.isSearchedData) {
        setShown(winLooseRowObj, false);
        return;
    }
    setPlayerScoreInfo(data);
    // Changes only how the gift button looks; it still takes clicks.
    dimGiftButton(SocialNetworkHandler::Instance->deserializedGiftTime(friendData_));
}

void ChallengableFriends::assignCustomSearchData(const SocialData& data, bool canAdd) {
    setPlayersCommonData(data);
    cfWinningsAmtTxt->setText(std::to_string(data.coins));
    countryFlag->picture = PlayerProfileManager::instance->getFlag(data.countryFlag);
    setShown(winLooseRowObj, false);
    disableAllButtons();
    addFriendBtn->setActive(true);
    // When the player cannot be added, the button stays visible but does not respond.
    addFriendBtn->get<Button>()->setInteractable(canAdd);
}

// Shows one of the two buttons and hides the other, according to the handler's list of challenges.
void ChallengableFriends::getChallengeBtnActivity() {
    const bool challenged = SocialNetworkHandler::Instance->isChallenged(playerId());
    setShown(sentBtn, challenged);
    setShown(challengeBtn, !challenged);
}

// Wins over games played, not wins over losses: 3 wins and 2 losses give "3/5".
std::string ChallengableFriends::getwonData(const SocialData& data) {
    return fmt::format("{}/{}", data.totalWins, data.totalWins + data.totalLost);
}

void ChallengableFriends::setPlayerScoreInfo(const SocialData& data) {
    const bool played = data.totalWins > 0 || data.totalLost > 0;
    setShown(winLooseRowObj, played);
    if (played && matchesWonTxt && beat_WinTxt) {
        matchesWonTxt->setText(getwonData(data));
        // Losing means strictly fewer wins than losses, so 2 against 2 takes the winning text and
        // colour.
        const bool losing = data.totalWins < data.totalLost;
        showLocalised(beat_WinTxt, [losing] {
            return fmt::format("<color={}>{}</color>", losing ? losingColour : winningColour,
                               SocialNetworkHandler::getLanguage(losing ? "YOU_ARE_LOSING" : "YOU_RE_WINNING"));
        });
    }
    // Runs even when no game has been played and the record is hidden. A negative sum takes the
    // losing colour; zero and above are white.
    cfWinningsAmtTxt->setText(
        fmt::format("<color={}> {} </color>", data.winnings < 0 ? losingColour : "#ffffff", data.winnings));
}

void ChallengableFriends::disableAllButtons() {
    for (const Ref<Node>& button : {addFriendBtn, challengeBtn, sentBtn, RemoveBtn, giftButton})
        setShown(button, false);
}

// Starts from all buttons hidden, so no button of the previous mode can linger. A search row stops
// there, and assignCustomSearchData turns on its add button itself.
void ChallengableFriends::enableRemovButton(bool removing) {
    disableAllButtons();
    if (isFromSearch)
        return;
    if (removing) {
        setShown(RemoveBtn, true);
        return;
    }
    setShown(giftButton, isGiftable);
    getChallengeBtnActivity();
}

void ChallengableFriends::setRemoveBtnInteraction(bool active) {
    if (RemoveBtn)
        RemoveBtn->get<Button>()->setInteractable(active);
}

void ChallengableFriends::setGiftButtonInteraction(bool active) {
    if (giftButton)
        giftButton->get<Button>()->setInteractable(active);
}

void ChallengableFriends::dimGiftButton(bool waiting) {
    if (giftButton)
        giftButton->alpha = waiting ? waitingAlpha : 1;
}

void ChallengableFriends::showChallengeSent() {
    setShown(challengeBtn, false);
    setShown(sentBtn, true);
}

void ChallengableFriends::onClickGiftBox() {
    if (SocialManager::Instance)
        SocialManager::Instance->sendGiftHandler(this);
}

void ChallengableFriends::onClickChallenge() {
    if (SocialManager::Instance)
        SocialManager::Instance->openChallengePicker(this);
}

void ChallengableFriends::onClickRemove() {
    if (!SocialManager::Instance)
        return;
    // Disabled before the pop-up opens, so that a second click cannot open another one for the
    // same row.
    setRemoveBtnInteraction(false);
    // The callback holds a Ref instead of a bare pointer, which lets unfriended test whether the
    // row still exists.
    SocialManager::Instance->popUpHandler->openRemovePopUp(
        this, [row = Ref<ChallengableFriends>(this)](bool success) { unfriended(row, success); });
}

void ChallengableFriends::onClickAddFriend() {
    if (!SocialManager::Instance)
        return;
    SocialManager::Instance->addFound();
    // With any other key the buttons stay as they were. With 1, the add button remains visible but
    // disabled, so the same request is not sent twice from this row.
    if (socialKey != 1)
        return;
    disableAllButtons();
    setShown(addFriendBtn, true);
    if (addFriendBtn)
        addFriendBtn->get<Button>()->setInteractable(false);
}

void ChallengableFriends::onGotUnfriend(bool success) {
    // Needs the social screen to exist. The signal has to stay the last step: the rebuild it sets
    // off removes this row, so no member may be used after it.
    SocialManager& screen = *SocialManager::Instance;
    screen.setActiveNetErrorMsg(!success);
    if (!success)
        return;
    // The rebuild takes the row away with the others.
    EnumsAndVariables::onReqAccept.emit(SocialNetworkHandler::Instance->finalPlayersList);
}

} // namespace game
