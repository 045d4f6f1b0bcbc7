/*
 * Flies one icon to its target and gives it back to the pool. `setData` chooses the picture and
 * one of two flights: season icons jump aside and then go straight, the others follow an arc. Both
 * flights end in `arrive`, and calling `setData` in mid-flight redirects the icon from where it
 * is.
 */
#include "game/core/coin_anim_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "game/core/coin_adder.h"
#include "platform/random.h"

namespace game {

SCENE_COMPONENT(CoinAnimController);

using platform::random;

void CoinAnimController::describe(Fields& fields) {
    SCENE_FIELDS(icon, particleSystem, coinSprite, diamondSprite, seasonSprite, arcScale);
}

Picture CoinAnimController::pictureOf(EffectType kind) const {
    switch (kind) {
    case EffectType::TYPE_GEMS_HUD_TO_OBJ:
    case EffectType::TYPE_GEMS_OBJE_TO_HUD: return diamondSprite;
    case EffectType::TYPE_SEASON_ONJ_TO_HUD: return seasonSprite;
    case EffectType::TYPE_EVENT_OBJ_TO_HUD:
        // The coin stands in both when no receiver is registered and when the receiver has no
        // token to give.
        return eventTokenPicture ? eventTokenPicture().value_or(coinSprite) : coinSprite;
    default: return coinSprite;
    }
}

void CoinAnimController::setData(float radius, EffectType _effectType, Node& target) {
    const bool jumps = _effectType == EffectType::TYPE_SEASON_ONJ_TO_HUD;
    endTransofrm = target;
    icon->picture = pictureOf(_effectType);
    particleSystem->setActive(!jumps);
    // Tweens of an interrupted flight would otherwise keep pulling the icon to its old target.
    tween::kill(node());
    restartTask(flight, jumps ? jumpThenFly(radius, target.position()) : flyArc(target.position()));
}

Vec3 CoinAnimController::Parabola(Vec3 start, Vec3 end, float height, float t, float multiplier) {
    // Zero at both ends, so the path starts and finishes exactly on its points. The peak is at `t`
    // 0.5: a height of 10 and a multiplier of 4 give 4 * 10 * 0.25 = 10.
    const float arc = multiplier * height * t * (1 - t);
    return engine::lerp(start, end, t) + Vec3(arc, arc, 0);
}

Task CoinAnimController::flyArc(Vec3 end) {
    const Vec3 start = node().position();
    const bool bendsUp = random().range(-10, 10) >= 0;
    const float height = arcScale * float(random().range(5, bendsUp ? 10 : -10));
    const float flightSeconds = random().range(1.0f, 1.5f);
    const auto multiplier = float(random().range(4, 6));
    // A target that disappears ends the flight early, yet `arrive` still runs, so the icon is not
    // lost to the pool.
    for (float elapsed = 0; elapsed < flightSeconds && endTransofrm; elapsed += frameTime().delta) {
        node().setPosition(Parabola(start, end, height, elapsed / flightSeconds, multiplier));
        co_await nextFrame();
    }
    arrive();
}

Task CoinAnimController::jumpThenFly(float radi, Vec3 end) {
    const auto angle = float(random().range(-360, 360));
    const Vec3 posToJump = radi * Vec3(std::cos(angle), std::sin(angle), 0);
    const Vec3 nexPostion = node().position() + posToJump;
    tween::jump(node(), nexPostion, radi / 2, 1, 1);
    // Waits out the one-second jump, so that the next tween does not compete with it.
    co_await seconds(1);
    tween::move(node(), end, 1);
    co_await seconds(1);
    CoinAdder::Instance()->playMusic();
    arrive();
}

void CoinAnimController::arrive() {
    tween::kill(node());
    if (endTransofrm)
        CoinAdder::Instance()->animateEndPoint(*endTransofrm);
    CoinAdder::Instance()->AddCoinObjectBackToPool(*this);
}

} // namespace game
