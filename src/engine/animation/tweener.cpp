/*
 * Adds the frame's time to each live, unpaused tween and, past its delay, writes the value for its
 * eased share of the run. States are shared with the Tween handles, and dropped from the list
 * after a pass once over or without a target.
 */
#include "engine/animation/tweener.h"

#include "engine/errors.h"
#include "engine/frame_time.h"

#include <cmath>
#include <utility>

namespace engine {

void TweenState::begin() {
    if (start)
        return;
    start = read();
    if (isRelative)
        end += *start;
    else if (turnsShorterWay)
        for (int axis = 0; axis < 3; ++axis)
            (*start)[axis] = end[axis] - std::remainder(end[axis] - (*start)[axis], 360.f);
}

void TweenState::show(float share) {
    // Whatever a step writes may show.
    requestFrame();
    const float along = eased(ease, share);
    write(share >= 1 ? end : *start + (end - *start) * along, along);
    if (onUpdate)
        onUpdate();
}

void TweenState::advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay)
        return;
    begin();
    // The addend lets a run that rounding leaves a hair short count as finished.
    const double progress = (elapsed - delay) / std::max(duration, 1e-6f) + 1e-5;
    if (runs != Tween::forever && progress >= runs)
        return complete();
    auto share = float(std::fmod(progress, 1));
    if (backAndForth && std::fmod(progress, 2) >= 1)
        share = 1 - share;
    if (steps > 0) {
        // With 4 steps, 0.6 becomes 0.5, and is written only if the last share differed.
        share = std::floor(share * float(steps)) / float(steps);
        if (share == std::exchange(shown, share))
            return;
    }
    show(share);
}

void TweenState::complete() {
    isOver = true;
    begin();
    // An even number of runs there and back ends at the start value.
    show(backAndForth && runs % 2 == 0 ? 0 : 1);
    if (onComplete)
        onComplete();
}

Tween Tweener::add(TweenState state) {
    requestFrame();
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void Tweener::advance(const Time& time) {
    // Handlers may add tweens, which can move the list's storage: hence the index, and a count
    // that leaves newcomers for the next pass.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.isLive() || tween.isPaused)
            continue;
        if (!guarded("tween", [&] { tween.advance(tween.inRealTime ? time.realDelta : time.delta); }))
            tween.isOver = true;
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isLive(); });
}

std::vector<std::shared_ptr<TweenState>> Tweener::live() const {
    std::vector<std::shared_ptr<TweenState>> live;
    std::copy_if(tweens_.begin(), tweens_.end(), std::back_inserter(live),
                 [](const auto& each) { return each->isLive(); });
    return live;
}

} // namespace engine
