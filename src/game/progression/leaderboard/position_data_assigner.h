#pragma once

#include "game/prelude.h"
#include "game/progression/league_data_handler.h"

namespace game {

/// One row of a ranking: a medal or the rank, the player's picture, name and level, his coins, and what his rank wins.
/// The player's own row is lit. Every avatar value is checked: one outside the known ranges shows the generic picture,
/// and a picture address is fetched only through the bounded HTTPS download.
class PositionDataAssigner : public Component {
public:
    int rank = 0;
    int playerImageValue = 0;
    std::string playerName;
    int xpLevel = 0;
    std::int64_t coin = 0;
    std::int64_t rewardValue = 0;
    RewardType type = RewardType::None;
    std::string playerUrl;
    bool isMyData = false;
    /// Only on the coin boards; -1 for none.
    int flag = -1;

    void describe(Fields& fields) override;
    void AssignData();
    void ChangeRank();
    void ClearData();

private:
    Picture pictureOf() const;

    /// Gold, silver and bronze.
    std::vector<Ref<Node>> medals;
    Ref<Image> playerImage, flagImage;
    Ref<Node> rankBadge, coinObj, diamondObj, mineMark;
    Ref<Label> rankText, playerNameText, xpLeveltext, coinValuetext, coinPrizeText, gemPrizeText;
};

} // namespace game
