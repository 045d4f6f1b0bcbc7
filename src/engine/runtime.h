#pragma once

#include <deque>

#include "engine/animation/tweener.h"
#include "engine/frame_time.h"
#include "engine/input.h"
#include "engine/lifecycle.h"
#include "engine/scene/scene_switcher.h"
#include "engine/scheduler.h"
#include "engine/ui/pointer_router.h"
#include "platform/draw_list.h"

namespace engine {

class Camera;
class Canvas;
class Collider;
class Renderer;
class TextInput;

/// All of the running engine's state. Only the engine's own files include this.
struct Runtime {
    Time time;
    double gameSeconds = 0; ///< `time.now`, without the coarseness that a float has after some hours.
    double realSeconds = 0;
    double physicsSecondsOwed = 0;

    Vec2 viewPixels{0};
    Input input;
    std::deque<InputEvent> pendingInput;
    PointerRouter pointerRouter;
    Ref<TextInput> focus;
    bool wantsQuit = false;

    Lifecycle lifecycle;
    Scheduler scheduler;
    Tweener tweener;
    SceneSwitcher scenes;

    // Those that are active and enabled, in the order they became so.
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    std::vector<Collider*> colliders;
    std::vector<Renderer*> renderers;

    bool layoutIsStale = true;
    std::uint32_t particleSeeds = 0;
    platform::DrawList drawList;

    // What drawIfChanged() knows.
    platform::DrawList lastDrawList;
    /// Something that shows may have changed since the last picture was built.
    bool pictureMarked = true;
    std::int64_t picturesBuilt = 0;
    bool checkingMarks = false;
};

/// Throws if there is no engine.
Runtime& runtime();

} // namespace engine
