/*
 * Sends icons from a pool towards a counter, one each frame. `addCoin` picks the counter and
 * starts a `burst`, which places each icon and hands it to `CoinAnimController::setData`; on
 * arrival the icon calls back to shake the counter and return to the pool. `takeBack` reverses
 * this: it raises a count that running bursts compare with the value they began with, turns round
 * the icons in flight, and sends new ones to make up the number.
 */
#include "game/core/coin_adder.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_anim_controller.h"

#include <algorithm>

namespace game {

SCENE_COMPONENT(CoinAdder);

using enum EffectType;

namespace {

// Made one a frame by `fillPool` to spread the cost. A larger burst creates the rest on demand,
// and those join the pool too when they land.
constexpr int iconsReadyAtStart = 5;
constexpr int iconsInABurst = 20;

Task playArrival() {
    for (int note = 0; note < 3; ++note) {
        AudioManager::_obj->Play_UnlockItem();
        co_await seconds(0.1f);
    }
}

} // namespace

void CoinAdder::describe(Fields& fields) {
    SCENE_FIELDS(coinAnim, coinsIngameEndPOint, resultTotalCoins, textObject, pointText, radius);
    OPTIONAL_SCENE_FIELDS(seasonHudPoint);
}

void CoinAdder::onCreate() {
    Singleton::onCreate();
    // On a later menu's copy this is the older, kept object, which needs the new menu's counters
    // because its own went with the old menu. For the first object the assignments copy its fields
    // onto themselves. The base call has to come first, so that the instance is settled.
    CoinAdder& kept = *Instance();
    kept.coinsIngameEndPOint = coinsIngameEndPOint;
    kept.resultTotalCoins = resultTotalCoins;
    kept.seasonHudPoint = seasonHudPoint;
}

void CoinAdder::onStart() {
    startTask(fillPool());
}

Task CoinAdder::fillPool() {
    for (int made = 0; made < iconsReadyAtStart; ++made) {
        co_await endOfFrame();
        AddCoinObjectBackToPool(createIcon());
    }
}

CoinAnimController& CoinAdder::createIcon() {
    // The icon becomes a child of this node, which is how `turnRound` finds it later.
    return *coinAnim->node().instantiate(&node()).get<CoinAnimController>();
}

CoinAnimController& CoinAdder::getCoinObjectFromPool() {
    if (pool.empty())
        return createIcon();
    CoinAnimController& coin = *pool.front();
    pool.pop_front();
    return coin;
}

void CoinAdder::AddCoinObjectBackToPool(CoinAnimController& coin) {
    // Hiding also marks the icon as idle: `fliesTo` asks whether it is shown, so a pooled icon
    // that still remembers its last counter is not turned round.
    coin.setActive(false);
    pool.push_back(coin);
}

Ref<Node> CoinAdder::counterOf(EffectType kind) const {
    switch (kind) {
    case TYPE_COIN_HUD_TO_OBJ:
    case TYPE_COIN_OBJE_TO_HUD: return coinsIngameEndPOint;
    case TYPE_GEMS_HUD_TO_OBJ:
    case TYPE_GEMS_OBJE_TO_HUD: return resultTotalCoins;
    case TYPE_SEASON_ONJ_TO_HUD: return seasonHudPoint;
    // Event tokens end up here as well: they have no fixed counter, and `addCoin` takes their
    // target from `endPos`.
    default: return nullptr;
    }
}

void CoinAdder::addCoin(Vec3 position, int, EffectType effectType, bool, Ref<Node> endPos, int points) {
    textObject->moveToFront();
    // A spending shows nothing.
    if (effectType == TYPE_COIN_HUD_TO_OBJ || effectType == TYPE_GEMS_HUD_TO_OBJ)
        return;
    const Ref<Node> target = effectType == TYPE_EVENT_OBJ_TO_HUD ? endPos : counterOf(effectType);
    if (!target)
        return;

    const bool countsPoints = effectType == TYPE_SEASON_ONJ_TO_HUD || effectType == TYPE_EVENT_OBJ_TO_HUD;
    // Re-arms `playMusic` for the new burst.
    if (countsPoints)
        isPlay = false;
    textObject->setActive(false);
    // The label and the number of icons are separate matters. A season burst with 7 points shows
    // "+7" and sends 7 icons, while a coin burst with 50 points shows "+50" and sends 20.
    if (points > 0 && effectType != TYPE_EVENT_OBJ_TO_HUD)
        startTask(showPoints(position, points));
    startTask(burst(position, countsPoints ? points : iconsInABurst, effectType, target));
}

Task CoinAdder::burst(Vec3 position, int count, EffectType kind, Ref<Node> target) {
    const int* takeBacks = takeBacksOf(kind);
    // If the count was 2 here and a take-back makes it 3, the next pass sees the difference and
    // stops sending. Kinds without a count, among them the take-back's own burst, run on unless
    // their target disappears.
    const int takeBacksBefore = takeBacks ? *takeBacks : 0;
    for (int sent = 0; sent < count; ++sent) {
        co_await endOfFrame();
        if (!target || (takeBacks && *takeBacks != takeBacksBefore))
            co_return;
        CoinAnimController& coin = getCoinObjectFromPool();
        // Placed before `setData`, which starts the flight from wherever the icon is.
        coin.node().setPosition(position);
        coin.setActive(true);
        coin.setData(radius, kind, *target);
    }
}

void CoinAdder::takeBack(EffectType effectType, Ref<Node> reward) {
    const Ref<Node> counter = counterOf(effectType);
    if (!counter)
        return;
    animateEndPoint(*counter);
    if (!reward || !reward->isShown())
        return;
    // Raised before the return burst starts, so bursts towards the counter stop at their next
    // icon.
    ++(effectType == TYPE_GEMS_HUD_TO_OBJ ? gemTakeBacks : coinTakeBacks);
    const int turned = turnRound(*counter, effectType, *reward);
    // Turned icons count towards the usual 20: with 8 turned, 12 more are sent; with 25 turned
    // from overlapping bursts, none.
    startTask(burst(counter->position(), std::max(iconsInABurst - turned, 0), effectType, reward));
}

const int* CoinAdder::takeBacksOf(EffectType kind) const {
    switch (kind) {
    case TYPE_COIN_OBJE_TO_HUD: return &coinTakeBacks;
    case TYPE_GEMS_OBJE_TO_HUD: return &gemTakeBacks;
    default: return nullptr;
    }
}

int CoinAdder::turnRound(Node& counter, EffectType kind, Node& reward) {
    int turned = 0;
    for (const Ref<CoinAnimController>& coin : node().getAllInChildren<CoinAnimController>())
        if (coin->fliesTo(counter)) {
            coin->setData(radius, kind, reward);
            ++turned;
        }
    return turned;
}

Task CoinAdder::showPoints(Vec3 position, int points) {
    constexpr float riseSeconds = 4;
    constexpr float rise = 20;
    // Tweens left from an earlier label would otherwise go on moving and fading this one.
    tween::kill(*textObject);
    pointText->setText("+" + std::to_string(points));
    textObject->setLocalPosition({position.x, position.y, 0});
    textObject->alpha = 1;
    textObject->setActive(true);
    tween::moveY(*textObject, node().position().y + rise, riseSeconds);
    tween::fade(*textObject, 0, riseSeconds);
    co_await seconds(riseSeconds);
    textObject->setActive(false);
    if (pointsShown)
        pointsShown();
}

void CoinAdder::playMusic() {
    // `exchange` returns the old value, so the first icon to ask finds false and starts the notes,
    // and later ones find true.
    if (!std::exchange(isPlay, true))
        startTask(playArrival());
}

void CoinAdder::animateEndPoint(Node& counter) {
    // Icons land close together. While one shake of half a second runs, further arrivals start no
    // other.
    if (!isAnimating)
        startTask(shake(counter));
}

Task CoinAdder::shake(Ref<Node> counter) {
    constexpr float shakeSeconds = 0.5f;
    isAnimating = true;
    tween::shakeScale(*counter, shakeSeconds, 0.1f);
    co_await seconds(shakeSeconds);
    // The counter may have gone with its menu during the wait. The flag below is cleared either
    // way, or no counter would shake again.
    if (counter)
        counter->setLocalScale(1);
    isAnimating = false;
}

} // namespace game
