#pragma once

#include <cstdint>
#include <memory>

#include "engine/input.h"
#include "platform/draw_list.h"

namespace engine {

struct Runtime;

/// The engine as a host sees it. There is one at a time. It needs the platform's assets, pictures, text shaper and
/// audio, and they must outlive it.
class Engine {
public:
    explicit Engine(Vec2 viewPixels);
    ~Engine();

    void resize(Vec2 viewPixels);
    /// Takes effect in the next frame.
    void post(InputEvent event);

    // A frame is `frame`, then `draw` if the host shows it, then `endFrame`.

    /// Runs a frame up to its drawing: physics, input, hooks, tasks and timed calls, tweens and late hooks.
    void frame(float realSeconds);
    /// The picture of the scene as it is now; valid until the next call to either.
    const platform::DrawList& draw();
    /// Ends the frame after its drawing: end-of-frame tasks, destruction, the scene switch. Throws `SceneError` if a
    /// scene cannot be loaded: the installation is broken.
    void endFrame();
    /// For a window: the picture if it changed since the last call, or null. It is built only if something that
    /// shows was marked as changed since (`requestFrame`); a frame with nothing marked costs no drawing at all.
    const platform::DrawList* drawIfChanged();
    /// How many pictures drawIfChanged() has built.
    std::int64_t picturesBuilt() const;
    /// For tests: drawIfChanged() also builds the picture of a frame with nothing marked, and records an error if it
    /// differs from the last, so that a change that marks nothing is found.
    void checkMarks(bool checking);

    /// Tells the components. A host runs no frames while paused.
    void setPaused(bool paused);
    /// Tells the components that the program ends.
    void shutDown();

    bool wantsQuit() const;
    bool wantsTextInput() const;

private:
    std::unique_ptr<Runtime> runtime_;
};

} // namespace engine
