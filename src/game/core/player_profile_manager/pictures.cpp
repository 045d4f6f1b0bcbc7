/*
 * Turns the numbers stored for avatars, frames and flags into pictures, for the local player and
 * for the others in a match. Low numbers are positions in the loaded tables, numbers from
 * firstRewardValue up stand for won season or event skins, and a picture that is not found gives
 * way to a default. For the local player the value is stored, the picture rebuilt and emitted, and
 * the backend told. For the others a picture is set at once and, if it is a social one, replaced
 * when its download ends.
 */
#include "game/core/player_profile_manager.h"

#include "game/backend/http_request_handler.h"
#include "game/core/account_logins.h"
#include "game/core/http_time_request_handler.h"
#include "game/core/lookup.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/picture_download.h"
#include "game/core/reward_pictures.h"
#include "game/core/won_skins.h"
#include "game/localisation/string_constants.h"

#include <algorithm>

namespace game {
namespace {

// The places of the other players on the matchmaking screen.
constexpr int partnerSlot = 0;
constexpr int opponent1Slot = 1;
constexpr int opponent2Slot = 2;

const WonSkins& rewardSource(bool isFromEvent) {
    if (isFromEvent)
        return eventSkins();
    return seasonSkins();
}

// A Picture tests false when the lookup found none.
Picture orElse(const Picture& picture, const Picture& fallback) {
    return picture ? picture : fallback;
}

} // namespace

Picture PlayerProfileManager::getFlag(int id) const {
    return entryOrLast(flags, id).flagIcon;
}

std::string PlayerProfileManager::getCountry(int id) const {
    return StringConstants::getCountryNameLocalised(entryOrLast(flags, id).CountryName);
}

// Searches every row but the last, so a country code without a match ends on the last row. With
// five flags, a code in row 2 gives 2 and an unknown one gives 4. The list must hold at least one
// flag, or there is no last row to point to.
int PlayerProfileManager::getFlagId() const {
    const auto fallback = flags.end() - 1;
    return static_cast<int>(
        std::ranges::find(flags.begin(), fallback, HttpTimeRequestHandler::CountryCode, &FLAGS::abbrevation) -
        flags.begin());
}

Picture PlayerProfileManager::getFrameIcon(int id) const {
    return entryOrLast(frames, id).frameIcon;
}

std::string PlayerProfileManager::getFrameName(int id) const {
    return StringConstants::getFrameNameLocalised(entryOrLast(frames, id).frameName);
}

// Accepts a value from any range. 7 shows frame 7 of the table, while -1, or 150 with no won
// picture to be found, shows frame 0.
Picture PlayerProfileManager::anyFrame(int value) const {
    constexpr int firstSeasonFrame = 100;
    const Picture won = value >= firstEventFrameValue ? eventSkins().getFrameIcon(value - 100)
                        : value >= firstSeasonFrame   ? getSeasonFrame(value)
                                                      : Picture();
    if (won)
        return won;
    return getFrameIcon(value >= 0 && value < firstSeasonFrame ? value : 0);
}

// Reward values are shifted up by firstRewardValue to keep them apart from table positions, and
// taking it off again gives the id that the lookup expects. Smaller values give an empty picture.
Picture PlayerProfileManager::getSeasonFrame(int value) {
    return value < firstRewardValue ? Picture() : findRewardFrame(value - firstRewardValue).icon;
}

// A value below firstRewardValue without a row in the table, like a reward without an icon, shows
// defaultPlayer.
Picture PlayerProfileManager::getAvatar(int value) const {
    if (value >= firstRewardValue)
        return orElse(rewardSource(value >= firstEventAvatarValue).getAvatarIcon(value - firstRewardValue),
                      defaultPlayer);
    return hasIndex(playerDefaultImage, value) ? playerDefaultImage[value] : defaultPlayer;
}

// A social picture counts only while the login type matches its service; under another login the
// value falls through to getAvatar. If the service has no picture yet, defaultPlayer is returned,
// and SetPlayerImage must run again to show one that arrives later. The avatar table must not be
// empty, because its first entry is the default choice.
Picture PlayerProfileManager::ownPicture() const {
    if (playerImageValue == defaultPictureValue)
        return playerDefaultImage.front();
    if (playerImageValue == socialPictureValue && loginType == facebookLogin)
        return orElse(AccountLogins::facebookPicture(), defaultPlayer);
    if (playerImageValue == socialPictureValue && loginType == googleLogin)
        return orElse(AccountLogins::googlePicture(), defaultPlayer);
    return getAvatar(playerImageValue);
}

void PlayerProfileManager::SetPlayerImage() {
    setPlayerImage(ownPicture());
}

void PlayerProfileManager::SetPlayerFrameImage() {
    if (playerFrameValue < firstRewardValue) {
        setPlayerFrameImage(getFrameIcon(playerFrameValue));
        return;
    }
    // Below this point the frame is a won one, and frame 0 stands in if its source has no icon.
    const WonSkins& source = rewardSource(playerFrameValue >= firstEventFrameValue);
    setPlayerFrameImage(orElse(source.getFrameIcon(playerFrameValue - firstRewardValue), getFrameIcon(0)));
}

// The value has to be stored first, because SetPlayerFrameImage builds the picture from
// playerFrameValue and not from the argument.
void PlayerProfileManager::wearFrame(int value) {
    setPlayerFrameValue(value);
    if (MenuProfilePanels::instance)
        MenuProfilePanels::instance->framePicNumber = value;
    SetPlayerFrameImage();
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE);
}

void PlayerProfileManager::wearPicture(int value) {
    setPlayerImageValue(value);
    SetPlayerImage();
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE);
}

// Stored before the signal, so a listener that reads the member already sees the new picture.
void PlayerProfileManager::setPlayerImage(Picture picture) {
    playerImage = std::move(picture);
    changePlayerImage.emit(playerImage);
}

void PlayerProfileManager::setPlayerFrameImage(Picture picture) {
    playerFrameImage = std::move(picture);
    changePlayerFrameImage.emit(playerFrameImage);
}

// The member pointer tells which player's picture to fill, so one method serves all three places.
// The picture is set at once to give the screen something to show during a download; values other
// than socialPictureValue are finished at that point.
void PlayerProfileManager::showOtherPlayer(int value, const std::string& address,
                                           Picture PlayerProfileManager::* picture, int slot) {
    this->*picture = getAvatar(value);
    if (value != socialPictureValue)
        return;
    // The callback writes to the same member that was filled above and then updates the
    // matchmaking place given by slot.
    startTask(downloadPicture(address, getAvatar(socialPictureValue), [this, picture, slot](Picture downloaded) {
        this->*picture = downloaded;
        showOnMatchmaking(downloaded, slot);
    }));
}

// player2FbID has to be set before this call, since it is passed on as the address to download
// from. The same holds for the ids of the two opponents below.
void PlayerProfileManager::setPlayer2ImageValue(int value) {
    Player2ImageValue = value;
    showOtherPlayer(value, player2FbID, &PlayerProfileManager::player2Image, partnerSlot);
}

void PlayerProfileManager::setOpponent1ImageValue(int value) {
    Opponent1ImageValue = value;
    showOtherPlayer(value, opponent1FbID, &PlayerProfileManager::opponent1Image, opponent1Slot);
}

void PlayerProfileManager::setOpponent2ImageValue(int value) {
    Opponent2ImageValue = value;
    showOtherPlayer(value, opponent2FbID, &PlayerProfileManager::opponent2Image, opponent2Slot);
}

// A reward frame without a picture shows frame 0, so an opponent is not left without a frame.
Picture PlayerProfileManager::otherPlayersFrame(int value) const {
    return value < firstRewardValue ? getFrameIcon(value) : orElse(getSeasonFrame(value), getFrameIcon(0));
}

void PlayerProfileManager::setPlayer2FrameValue(int value) {
    player2FrameValue = value;
    player2FrameImage = otherPlayersFrame(value);
}

void PlayerProfileManager::setOpponent1FrameValue(int value) {
    opponent1FrameValue = value;
    opponent1FrameImage = otherPlayersFrame(value);
}

void PlayerProfileManager::setOpponent2FrameValue(int value) {
    opponent2FrameValue = value;
    opponent2FrameImage = otherPlayersFrame(value);
}

} // namespace game
