#pragma once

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
    /// For a window: the picture if it changed since the last call, or null. Once it has kept still for a while, it
    /// is looked at only every few frames, unless a frame is asked for (`requestFrame`).
    const platform::DrawList* drawIfChanged();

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
