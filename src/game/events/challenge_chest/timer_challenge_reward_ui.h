#pragma once

#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

struct ChallengeData;

enum class REWARD_TYPE { COINS = 0, GEMS = 1, BOARD = 2, STRIKER = 3, PUCKS = 4 };

/// One reward of a chest. `Id` names a board, striker or puck; `Count` is an amount of coins or gems.
struct RewardObj {
    REWARD_TYPE type = REWARD_TYPE::COINS;
    int Id = 0;
    int Count = 0;
};

/// One slot of the chest view.
class RewardUI : public Component {
public:
    void setData(const Picture& sp, std::string_view str);
    /// A new item's picture, marked "New" in the language in use.
    void setNew(const Picture& sp);

    void describe(Fields& fields) override;

    Ref<Label> text;
    Ref<Image> icon;
};

/// The chest of a won timed level: coins, gems and, while boards remain, the next board.
class TimerChallengeRewardUI : public Component {
public:
    static inline Instance<TimerChallengeRewardUI> Instance;

    /// Draws the chest's rewards and shows it.
    void setData(ChallengeData& level);
    /// Pays everything, unlocks the board and marks the chest opened.
    void ContinuePressed();
    bool isActive() const;

    void describe(Fields& fields) override;

    std::vector<Ref<RewardUI>> rewards;
    std::vector<RewardObj> generatedReward;
    std::array<int, 4> CoinsRewards{200, 200, 200, 200};
    std::array<int, 4> gemsRewards{10, 10, 10, 10};
    Picture coinsIcon;
    Picture gemsIcon;
    Ref<Node> child;
    Ref<Animator> animator; ///< plays "Closed" or "Open", as its "alreadyClaimed" would
    ChallengeData* data = nullptr;

private:
    void onCreate() override { Instance = this; }
    void pay(const RewardObj& reward);
};

} // namespace game
