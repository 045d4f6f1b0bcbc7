#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/component.h"
#include "engine/signal.h"

namespace engine {

/// A tween of its node that a scene file describes.
class TweenAnimation : public Component {
public:
    /// Restarts each one with this id on and below `root`.
    static void restartById(const Node& root, std::string_view id);

    std::string id;
    float duration = 0.3f;
    float delay = 0;
    /// Whether it restarts whenever its node is shown.
    bool autoPlay = true;
    Signal<> onComplete;

    void restart();
    /// Goes on after `pause`, or else restarts unless it is playing.
    void play();
    void pause();
    /// Ends it where it is.
    void stop();
    /// Ends it at its start value.
    void rewind();
    bool isPlaying() const { return tween_.isPlaying(); }

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    PropertyValue valueOf(const std::string& text);

    Property property_ = Property::Scale;
    // Either may be left out, and is then the value that the node had when this first played.
    std::string from_;
    std::string to_;
    bool relative_ = false; ///< Both count from that value.
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    bool yoyo_ = false;
    int steps_ = 0; ///< The jumps of a run, if it does not move smoothly.

    std::optional<PropertyValue> rest_;
    Tween tween_;
    bool paused_ = false;
};

} // namespace engine
