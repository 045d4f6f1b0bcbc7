#pragma once

#include "game/core/effect_type.h"
#include "game/core/singleton.h"

#include <deque>

namespace game {

class CoinAnimController;

/// Bursts of icons that fly from a reward to its counter. They are decoration: the caller adds the amounts.
/// The first one outlives the menu, and takes over the counters of each menu that is loaded later.
class CoinAdder : public Singleton<CoinAdder> {
public:
    /// Called once a burst's points have risen and faded. The season pass registers it, to count afresh.
    static inline void (*pointsShown)() = nullptr;

    /// `points` is the number of icons in a season or event burst, and `endPos` is where event tokens go.
    /// `coint` and `isScreen` change nothing.
    void addCoin(Vec3 position, int coint, EffectType effectType, bool isScreen = false, Ref<Node> endPos = {},
                 int points = 0);

    /// A payment of coins (`TYPE_COIN_HUD_TO_OBJ`) or gems (`TYPE_GEMS_HUD_TO_OBJ`) is taken back: its counter
    /// shakes, and a burst flies from it to `reward`, where the payment came from. The icons of bursts still on
    /// their way to that counter turn round and go with them. Without a `reward` on show, the counter only shakes.
    void takeBack(EffectType effectType, Ref<Node> reward);

    // For the icons
    void AddCoinObjectBackToPool(CoinAnimController& coin);
    void animateEndPoint(Node& counter);
    /// Sounds once for a burst, however many of its icons ask.
    void playMusic();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onStart() override;
    CoinAnimController& createIcon();
    CoinAnimController& getCoinObjectFromPool();
    Ref<Node> counterOf(EffectType kind) const;
    Task fillPool();
    Task burst(Vec3 position, int count, EffectType kind, Ref<Node> target);
    /// Turns the icons flying to `counter` round to `reward`, and ends the bursts that still send icons there.
    /// Returns how many turned.
    int turnRound(Node& counter, EffectType kind, Node& reward);
    /// The take-backs of the counter that a burst of `kind` flies to; null if it flies to none that is taken from.
    const int* takeBacksOf(EffectType kind) const;
    Task showPoints(Vec3 position, int points);
    Task shake(Ref<Node> counter);

    Ref<CoinAnimController> coinAnim;
    std::deque<Ref<CoinAnimController>> pool;
    Ref<Node> coinsIngameEndPOint;
    Ref<Node> resultTotalCoins; ///< The gem counter.
    Ref<Node> seasonHudPoint;
    Ref<Node> textObject;
    Ref<Label> pointText;
    float radius = 60;
    bool isPlay = false;
    bool isAnimating = false;
    /// Raised by each take-back of coins, and of gems: a burst to that counter that began before it sends no more
    /// icons.
    int coinTakeBacks = 0;
    int gemTakeBacks = 0;
};

} // namespace game
