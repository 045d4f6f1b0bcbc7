#include "game/progression/leaderboard/position_data_assigner.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/text_formats.h"
#include "platform/preferences.h"

namespace game {

SCENE_COMPONENT(PositionDataAssigner);

namespace {

/// Values from here on show the picture that this device's player chose.
constexpr int firstChosenPictureValue = 100;
constexpr int lastChosenPictureValue = 199;
constexpr int lastChosenPictureIndex = 14;

const PlayerProfileManager& profiles() {
    return *PlayerProfileManager::instance;
}

Picture chosenPicture() {
    const int chosen = platform::preferences().getInt("PlayerPIC_ID");
    return profiles().getAvatar(chosen < 0 || chosen > lastChosenPictureIndex ? 0 : chosen);
}

bool isDefaultPicture(int value) {
    return value >= 0 && value < static_cast<int>(profiles().playerDefaultImage.size());
}

} // namespace

void PositionDataAssigner::describe(Fields& fields) {
    SCENE_FIELDS(medals, playerImage, flagImage, rankBadge, coinObj, diamondObj, mineMark, rankText, playerNameText,
                 xpLeveltext, coinValuetext, coinPrizeText, gemPrizeText);
}

Picture PositionDataAssigner::pictureOf() const {
    const Picture generic = profiles().defaultPlayer;
    if (isDefaultPicture(playerImageValue))
        return profiles().playerDefaultImage[static_cast<std::size_t>(playerImageValue)];
    if (playerImageValue >= firstChosenPictureValue && playerImageValue <= lastChosenPictureValue)
        return chosenPicture();
    if (isMyData && playerImageValue < 0)
        return profiles().playerImage ? profiles().playerImage : generic;
    return generic;
}

void PositionDataAssigner::AssignData() {
    playerImage->picture = pictureOf();
    if (!isMyData && playerImageValue == PlayerProfileManager::socialPictureValue && !playerUrl.empty())
        startTask(downloadPicture(playerUrl, profiles().defaultPlayer,
                                  whileAlive([this](Picture photo) { playerImage->picture = photo; })));
    ChangeRank();
    showPlayerName(playerNameText, playerName);
    xpLeveltext->setPlainText(std::to_string(xpLevel));
    coinValuetext->setPlainText(std::to_string(coin));
    flagImage->node().setActive(flag >= 0);
    if (flag >= 0)
        flagImage->picture = profiles().getFlag(flag);
    const bool coins = type == RewardType::coins && rewardValue > 0;
    const bool gems = type == RewardType::gems && rewardValue > 0;
    coinObj->setActive(coins);
    diamondObj->setActive(gems);
    coinPrizeText->setPlainText(coins ? std::to_string(rewardValue) : "");
    gemPrizeText->setPlainText(gems ? std::to_string(rewardValue) : "");
    mineMark->setActive(isMyData);
}

/// Gold, silver and bronze for the first three; the number for the others.
void PositionDataAssigner::ChangeRank() {
    for (std::size_t i = 0; i < medals.size(); ++i)
        medals[i]->setActive(rank == static_cast<int>(i) + 1);
    rankBadge->setActive(rank < 1 || rank > static_cast<int>(medals.size()));
    rankText->setPlainText(std::to_string(rank));
}

void PositionDataAssigner::ClearData() {
    rank = playerImageValue = xpLevel = 0;
    coin = rewardValue = 0;
    type = RewardType::None;
    playerName.clear();
    playerUrl.clear();
    isMyData = false;
    flag = -1;
    for (const Ref<Node>& medal : medals)
        medal->setActive(false);
    rankBadge->setActive(false);
    rankText->setPlainText("");
    playerNameText->setPlainText("");
    xpLeveltext->setPlainText("");
    coinValuetext->setPlainText("");
    playerImage->picture = profiles().defaultPlayer;
    coinObj->setActive(false);
    diamondObj->setActive(false);
    mineMark->setActive(false);
}

} // namespace game
