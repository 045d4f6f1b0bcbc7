#pragma once

#include "game/core/stand_in.h"
#include "game/progression/won_skins.h"
#include "platform/json.h"

#include <array>
#include <string>
#include <vector>

namespace game {

enum class SeasonRewardType {
    Coin,
    Gems,
    StrikerSkin,
    PuckSkin,
    Boards,
    PhotoFrame,
    Avatars,
    ExtraCoin,
    NoAds,
    AIM_BOOSTER
};

/// One stage of the season pass, with its free reward and its video reward.
struct SeasonStage {
    SeasonRewardType freeRewardType = SeasonRewardType::Coin;
    int freeRewardID = 0;
    Picture freeRewardIconSprite;
    Picture freeRewardTexture;

    SeasonRewardType videoRewardType = SeasonRewardType::Coin;
    int videoRewardID = 0;
    Picture videoRewardIconSprite;
    Picture videoRewardTexture;
};

// TODO(progression): the season pass. No season ever runs, so its claims and stages count toward no achievement or
// daily task.
class SeasonHandler : public WonSkins {
public:
    static inline StandIn<SeasonHandler> instance;
    static inline bool IsSeasonEnable = false;
    /// The stored season and the one now running.
    static inline int seasonIndex = 0;
    static inline int currentSeasonIndex = 0;
    /// Earned but not yet shown.
    static inline int SeasonPoints = 0;
    static inline bool diwali_bonus = false;

    std::vector<SeasonStage> seasonStages;
    /// Entry i is board 100 + i.
    std::vector<BoardSkin> boardSkinList;
    std::string timerValue = "0";

    /// For a win, by arena or by the computer's difficulty.
    std::array<int, 8> onlineRewardPoint{5, 5, 5, 5, 5, 5, 5, 5};
    int pwfRewardPoint = 5;
    int looseRewardPoint = 2;
    int challengeRewardPoint = 3;

    static void setConfig(const platform::Json& /*config*/) {}
    void AddSeasonPoint(int /*points*/) {}
    void ResetValuesasDefault() {}
    void ResetSeasonData() {}
    std::string GetSeasonDataString() const { return R"({"Season":[]})"; }
};

} // namespace game
