#pragma once

#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

class ChallengeUIHandler;

/// One of the goal's three rewards.
class ChallengeReward : public Component {
public:
    void setData(int rewardIndex, int value, int val, bool isAvailableToClaim, bool alreadyClaimed);
    void ClaimReward();
    void scalingCompleted();

    void describe(Fields& fields) override;

    int CoinsToReward = 0;
    int GemsToReward = 0;
    int rewardIndex = 0;
    bool isAvailableToClaim = false;
    Ref<Button> button;
    Ref<Node> tick;
    Ref<TweenAnimation> movmentAnimation; ///< the wobble of a reward that waits to be claimed
    Ref<Label> coinsText;
    Ref<Label> gemsText;
    Ref<Node> coinsGroup;
    Ref<Node> gemsGroup;
    Ref<Node> claimedMark; ///< shown for "alreadyClaimed"
};

/// The goal panel on the challenge map: the goal's progress, its time, its rewards, and the crediting of new score.
class ChallengeEventUI : public Component {
public:
    void updateUI(bool udateParticles);
    void FlipUI();

    void describe(Fields& fields) override;

    Ref<ParticleSystem> genericParticleSystem;
    std::array<Ref<ParticleSystem>, 3> rewardParticles; ///< first, second, final
    Ref<Label> titleText;
    Ref<Label> timerText;
    Ref<Label> currentCountText;
    Ref<Slider> silder;
    std::array<Ref<Image>, 3> rewardBgs;
    Picture nonCompleteBG;
    Picture CompleteBG;
    std::array<Ref<Label>, 3> rewardCounts; ///< the thresholds
    Ref<Node> starImages;
    Ref<Node> crownImages;
    Ref<Node> PicecesImages;
    std::array<Ref<Node>, 3> rewardFtues; ///< a reward is ready
    std::array<Ref<ChallengeReward>, 3> rewards;
    Ref<ChallengeUIHandler> handler;
    Ref<Node> effectmanager; ///< a marker on the next reward
    bool isGeneratingEvent = false;
    Vec3 scale{0.7f, 0, 0.7f};

private:
    void onEnable() override;
    void onFrame() override;
    void showTitle();
    Task creditPendingScore();
    Task turnOver();

    TaskHandle crediting;
    TaskHandle turning;
};

} // namespace game
