#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace engine {

/// Plays one authored clip at a time, while its node is shown.
class Animator : public Component {
public:
    struct Key {
        float time;
        PropertyValue value;
    };
    struct Track {
        Ref<Node> target; ///< The animator's own node if left out.
        Property property = Property::Scale;
        Ease ease = Ease::InOutQuad; ///< Between each two keys.
        std::string keys;            ///< "0: 0; 0.3: 1.2; 0.5: 1"
        std::vector<Key> parsedKeys;

        void describe(Fields& fields);
    };
    struct Event {
        float time = 0;
        Signal<> call;

        void describe(Fields& fields);
    };
    struct Clip {
        std::string name;
        std::string trigger;
        float length = 1;
        /// Plays for ever, which is only for what shows a wait.
        bool loop = false;
        /// How many rounds it plays before `next` or a rest, as decoration that plays a few rounds each time.
        int loops = 1;
        std::string next; ///< The clip that follows.
        std::vector<Track> tracks;
        std::vector<Event> events;

        void describe(Fields& fields);
    };

    float speed = 1;

    /// Both throw if no clip has that name or trigger.
    void play(const std::string& clipName);
    void setTrigger(const std::string& trigger);
    void stop() { playing_ = nullptr; }
    bool isPlaying(std::string_view clipName) const { return playing_ && playing_->name == clipName; }

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void onLateFrame() override;
    /// `anotherRound` keeps the count of the rounds that it has played.
    void begin(Clip& clip, bool anotherRound = false);
    void pose(Clip& clip, float time);

    std::vector<Clip> clips_;
    std::string autoPlay_; ///< The clip that starts whenever the node is shown.

    Clip* playing_ = nullptr;
    float time_ = 0;
    float eventsDoneUntil_ = -1;
    int runCount_ = 0;
    int roundsPlayed_ = 0;
};

} // namespace engine
