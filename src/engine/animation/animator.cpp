/*
 * Plays clips that scene files describe as keyed tracks and timed events. `play` and `setTrigger`
 * look up a clip and `begin` it; from then on each late frame moves the clock, poses the tracks
 * and emits the events passed. At a clip's end it starts another round, goes on to the next clip
 * or stops.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/frame_time.h"
#include "engine/scene/fields.h"
#include "engine/scene/words.h"

namespace engine {
namespace {

// Turns "0: 0; 0.3: 1.2" into the keys (0, 0) and (0.3, 1.2). Nothing sorts them, so the text must
// list them by rising time for `valueAt` to work.
void parseKeys(Animator::Track& track) {
    for (const std::string_view key : words(track.keys, ';')) {
        const std::size_t colon = key.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument(fmt::format("\"{}\" is not \"time: value\"", key));
        track.parsedKeys.push_back({parseArgument<float>(trimmed(key.substr(0, colon))),
                                    parseProperty(track.property, key.substr(colon + 1))});
    }
}

// Needs at least one key. Holds the first value before the first key and the last one after the
// last. With "0: 0; 0.3: 1.2; 0.5: 1" and in-out-quad, time 0.4 is halfway from 1.2 to 1, which
// gives 1.1.
PropertyValue valueAt(const Animator::Track& track, float time) {
    const auto& keys = track.parsedKeys;
    const auto after = std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.time > time; });
    if (after == keys.begin())
        return after->value;
    const Animator::Key& before = *(after - 1);
    // `Active` has no in-between, so it holds each key's value until the next key.
    if (after == keys.end() || track.property == Property::Active)
        return before.value;
    return glm::mix(before.value, after->value, eased(track.ease, (time - before.time) / (after->time - before.time)));
}

} // namespace

SCENE_COMPONENT(Animator);

void Animator::Track::describe(Fields& fields) {
    SCENE_FEATURES(target, keys);
    fields.choice("property", property, propertyNames);
    fields.choice("ease", ease, easeNames);
}

void Animator::Event::describe(Fields& fields) {
    SCENE_FIELDS(time, call);
}

void Animator::Clip::describe(Fields& fields) {
    SCENE_FIELDS(name, trigger, length, loop, loops, next, tracks, events);
}

void Animator::describe(Fields& fields) {
    SCENE_FIELDS(clips_, autoPlay_, speed);
    SCENE_HANDLER(play);
    SCENE_HANDLER(setTrigger);
    SCENE_HANDLER(stop);
}

void Animator::play(const std::string& clipName) {
    for (Clip& clip : clips_)
        if (clip.name == clipName)
            return begin(clip);
    throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", node().path(), clipName));
}

void Animator::setTrigger(const std::string& trigger) {
    for (Clip& clip : clips_)
        if (clip.trigger == trigger)
            return begin(clip);
    throw std::invalid_argument(fmt::format("{} has no trigger \"{}\"", node().path(), trigger));
}

void Animator::onEnable() {
    if (!autoPlay_.empty())
        play(autoPlay_);
}

void Animator::begin(Clip& clip, bool anotherRound) {
    requestFrame();
    roundsPlayed_ = anotherRound ? roundsPlayed_ + 1 : 0;
    playing_ = &clip;
    time_ = 0;
    // Below zero, so that an event at time 0 still counts as due in the first late frame.
    eventsDoneUntil_ = -1;
    ++runCount_;
    pose(clip, 0);
}

void Animator::pose(Clip& clip, float time) {
    for (Track& track : clip.tracks) {
        // Parsed at the first pose, so a mistake in the keys throws then and not while the scene
        // loads.
        if (track.parsedKeys.empty())
            parseKeys(track);
        if (!track.parsedKeys.empty())
            writeProperty(track.target ? *track.target : node(), track.property, valueAt(track, time));
    }
}

void Animator::onLateFrame() {
    if (!playing_)
        return;
    Clip& clip = *playing_;
    const int run = runCount_;
    // An event may stop the animator or start a clip. Restarting this same clip leaves `playing_`
    // as it was, so only the run count shows it.
    const auto isInterrupted = [&] { return !playing_ || runCount_ != run; };

    time_ += frameTime().delta * speed;
    const float reached = std::min(time_, clip.length);
    // Stored before any event is emitted, or it would overwrite the -1 that `begin` sets when an
    // event starts a clip.
    const float doneUntil = std::exchange(eventsDoneUntil_, reached);
    pose(clip, reached);
    for (const Event& event : clip.events)
        if (event.time > doneUntil && event.time <= reached && !isInterrupted())
            event.call.emit();

    if (time_ < clip.length || isInterrupted())
        return;
    // With `loops` at 3, the count is 0, 1 and 2 at the ends of the rounds, and the third end
    // moves on.
    if (clip.loop || roundsPlayed_ + 1 < clip.loops)
        begin(clip, true);
    else if (!clip.next.empty())
        play(clip.next);
    else
        stop();
}

} // namespace engine
