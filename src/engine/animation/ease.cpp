/*
 * Computes the easing curves for clips and tweens. `eased` settles both ends itself, then picks a
 * formula; most "out" curves are the "in" curve run backwards from the end, by way of `rest`.
 */
#include "engine/animation/ease.h"

#include "engine/math.h"

namespace engine {
namespace {

float inBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips below 0 before it rises: at t = 0.5 it gives about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float outBounce(float t) {
    // A parabola with its lowest point at `top / 2.75`. Neighbouring hops meet at 1, since 7.5625
    // is 2.75 squared.
    const auto hop = [t](float top, float height) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + height; };
    if (t < 1 / 2.75f)
        return hop(0, 0);
    if (t < 2 / 2.75f)
        return hop(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

} // namespace

float eased(Ease ease, float t) {
    // Makes the ends exact: the elastic formula alone would finish at about 1.0005.
    if (t <= 0 || t >= 1)
        return clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InSine: return 1 - std::cos(t * pi / 2);
    case Ease::OutSine: return std::sin(t * pi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * 2 * pi / 3);
    case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

} // namespace engine
