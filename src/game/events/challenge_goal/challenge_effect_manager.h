#pragma once

#include "game/prelude.h"

#include <vector>

namespace game {

/// One flying icon of the goal panel: a star, a crown or a piece, as the goal counts.
class ChallengeEffectObject : public Component {
public:
    void describe(Fields& fields) override;

    Ref<Node> starObject;
    Ref<Node> crownObject;
    Ref<Node> peicesObject;
    bool isFlying = false;

private:
    void onEnable() override;
    void onDisable() override;
};

/// The pool of the goal's flying icons. An icon that lands, or is switched off on the way, credits one unit.
class ChallengeEffectManager : public Component {
public:
    static inline Instance<ChallengeEffectManager> Instance;

    /// Sends up to `amount` icons from the goal panel to `endValue` (a world position), each for `time` seconds.
    int Animate(int amount, float time, Vec3 endValue);
    int AddCoins(int amount, float time, Vec3 endValue) { return Animate(amount, time, endValue); }
    void addBack(ChallengeEffectObject& object);
    bool isAllEffectOver() const;

    void describe(Fields& fields) override;

    std::vector<Ref<ChallengeEffectObject>> coinsQueue;
    float spread = 20;
    int poolSize = 0;

private:
    void onCreate() override;
};

} // namespace game
