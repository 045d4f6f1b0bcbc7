#pragma once

#include "game/match/challenge_levels.h"
#include "game/prelude.h"

#include <vector>

namespace game {

class Pocket;

/// After each turn of a challenge level, a run of pocketing turns lays a heart or a hand in a pocket for the next shot.
class ChallengesHeartHandController : public ChallengePowerUps {
public:
    static inline Instance<ChallengesHeartHandController> instance;

    enum Kind { heart = 0, hand = 1 };

    void calculateCurrentPower(int combosCount, Vec3 pocketPos, bool isRandomShot) override;
    bool hasPowerOnBoard() const override { return !powers.empty(); }
    /// Heart, heart, hand, and so on; only a placed power-up takes its turn.
    int getHeartHand();
    /// A number from 1 to 100 that does not repeat until all have come.
    int getHeartHandProbability();
    /// Forgets a power-up that a pocket has collected.
    void removePower(Node& power);

    void describe(Fields& fields) override;

    Ref<Node> heartPowerObj;
    Ref<Node> handPowerObj;
    Ref<Node> HeartTarget;
    int startCombo = 2;
    std::vector<int> hearthandListPermanant{heart, heart, hand};
    std::vector<int> hearthandList;
    std::vector<Ref<Node>> powers; ///< on the board now: at most one
    int counter = 0;               ///< hearts placed, for the alternating sound
    int HeartProbability = 50;
    std::vector<int> HeartHandProbabilityList;
    int pocketIndex = 0;

private:
    void onCreate() override;
    void removeAllPowers();
    Pocket& choosePocket(Vec3 pocketPos, bool isRandomShot) const;
    void placeHeart(Pocket& pocket);
    void placeHand(Pocket& pocket);
};

/// Stands a power-up in its pocket: upright at `raised`, facing the camera, while the win camera flies, and else at
/// `resting` as it was set up. Answers whether the win camera flies.
bool standInPocket(Node& power, Vec3 resting, Vec3 raised, Quat rest);

/// A heart lying in a pocket: a piece that falls there adds a strike.
class HeartPower : public Component {
public:
    void setData(Pocket& pocket);
    void collectHeart();

    void describe(Fields& fields) override;

    Vec3 postionToSetNormal{0};
    Vec3 postionToSet{0, 0.5f, 0}; ///< while the win camera runs
    Quat originalRotation{1, 0, 0, 0};
    Vec3 targetPos{0};
    bool isEffectStarted = false; ///< flying to the strikes counter
    Vec3 scale{0.17f};
    float flightScale = 0.3f;

private:
    void onFrame() override;
    Task flyToCounter();
};

/// A hand lying in a pocket: a piece that falls there lets it carry one more piece off the board into the pocket.
class HandPower : public Component {
public:
    void setData(Pocket& pocket);
    void CollectCoin();

    void describe(Fields& fields) override;

    Picture defaultSprite;
    Picture selectedSprite;
    Ref<Sprite> spriterenderer;
    Vec3 sourcePos{0};
    Ref<Node> target;
    Ref<TweenAnimation> animation; ///< its idle motion
    Color color = Color::white;
    Vec3 postionToSetNormal{0};
    Vec3 postionToSet{0, 0.5f, 0};
    Quat originalRotation{1, 0, 0, 0};

private:
    void onFrame() override;
    Task carryAPiece();
    Ref<Pocket> pocket;
};

} // namespace game
