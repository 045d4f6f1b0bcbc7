/*
 * Runs the single engine instance: its clocks, input queue, frame phases and the decision whether
 * to redraw. State lives in one `Runtime`, owned by `Engine` and reached by the free functions
 * through `current`. A host posts events and calls `frame`, then draws if it wants to, then calls
 * `endFrame`; events wait in a queue until `readInput` hands them out. `settleUi` brings canvases
 * and layout up to date after each of these phases and again before drawing. `requestFrame` sets
 * the mark that `drawIfChanged` consumes.
 */
#include "engine/engine.h"

#include "engine/drawing/frame_drawing.h"
#include "engine/runtime.h"
#include "engine/ui/back_key_trap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_input.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// After a longer stall the game slows down rather than spend ever more time catching up.
constexpr float longestFrameSeconds = 0.25f;
// With a step of 0.02 this is 1.28 seconds of game time, which a capped frame exceeds only at a
// `scale` above about 5. It also ends the loop if the game sets `fixedStep` to 0.
constexpr int mostPhysicsStepsInAFrame = 64;
Runtime* current = nullptr;

void advanceClocks(Runtime& state, float realSeconds) {
    Time& time = state.time;
    time.realDelta = realSeconds;
    // The cap applies before the scale: a stall of one second at scale 2 advances the game by 0.5.
    // The real clock is not capped.
    time.delta = std::min(realSeconds, longestFrameSeconds) * time.scale;
    time.realNow = float(state.realSeconds += time.realDelta);
    time.now = float(state.gameSeconds += time.delta);
    ++time.frameCount;
}

// Runs as many whole steps as the game time allows and carries the remainder over: 0.05 seconds
// with a step of 0.02 gives two steps and leaves 0.01. Hooks read the fixed step from
// `time.delta`, so the frame's own value is put back afterwards.
void runPhysicsSteps(Runtime& state) {
    Time& time = state.time;
    const float frameDelta = time.delta;
    state.physicsSecondsOwed += frameDelta;
    for (int steps = 0; state.physicsSecondsOwed >= time.fixedStep; ++steps) {
        if (steps == mostPhysicsStepsInAFrame) {
            // Forgets the backlog; carried over, it would weigh on the following frames too.
            state.physicsSecondsOwed = 0;
            break;
        }
        state.physicsSecondsOwed -= time.fixedStep;
        time.delta = time.fixedStep;
        state.lifecycle.runPhysicsHooks();
    }
    time.delta = frameDelta;
}

void applyKey(Runtime& state, const InputEvent& event) {
    if (!state.focus)
        return;
    if (event.kind == InputEvent::Kind::Text)
        state.focus->type(event.text);
    else if (event.kind == InputEvent::Kind::Backspace)
        state.focus->backspace();
    else
        state.focus->enter();
}

/// Returns whether the rest of the queue must wait for the next frame, so that the game sees each press and release.
bool applyInput(Runtime& state, const InputEvent& event) {
    Input& input = state.input;
    // Events count y from the top, the game from the bottom: in a view 600 high, 100 becomes 500.
    const Vec2 pointer(event.position.x, state.viewPixels.y - event.position.y);
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
        // A second press while one is held is dropped, as is a release without a press, so presses
        // and releases alternate.
        if (input.pointerHeld)
            return false;
        input.pointer = pointer;
        input.pointerPressed = input.pointerHeld = true;
        input.pointerOnUi = state.pointerRouter.press(pointer);
        return true;
    case InputEvent::Kind::PointerMove:
        input.pointer = pointer;
        state.pointerRouter.move(pointer);
        return false;
    case InputEvent::Kind::PointerUp:
        if (!input.pointerHeld)
            return false;
        input.pointer = pointer;
        input.pointerHeld = false;
        input.pointerReleased = true;
        state.pointerRouter.release(pointer);
        return true;
    case InputEvent::Kind::Wheel: state.pointerRouter.wheel(pointer, event.wheel); return false;
    // The game sees the key only if `deliver` returns false.
    case InputEvent::Kind::Back: input.backPressed = !BackKeyTrap::deliver(); return true;
    default: applyKey(state, event); return false;
    }
}

void readInput(Runtime& state) {
    Input& input = state.input;
    input.pointerPressed = input.pointerReleased = input.backPressed = false;
    // Outlasts `pointerHeld` by one frame, so that the game can still tell in the frame of the
    // release that the press belonged to the UI.
    input.pointerOnUi = input.pointerOnUi && input.pointerHeld;

    bool moved = false;
    for (bool done = false; !done && !state.pendingInput.empty();) {
        // Copied and removed before it is applied, so an event whose handler throws is not tried
        // again. For a queue of press, move, move and release, the first frame takes the press,
        // the second both moves and the third the release.
        const InputEvent event = state.pendingInput.front();
        // The game must see where a drag ended before it sees the release.
        if (moved && input.pointerHeld && event.kind == InputEvent::Kind::PointerUp)
            break;
        moved = moved || event.kind == InputEvent::Kind::PointerMove;
        state.pendingInput.pop_front();
        // `guarded` must run before `done` is read, as the action sets it. An exception also ends
        // this frame's input.
        done = !guarded("input", [&] { done = applyInput(state, event); }) || done;
    }
}

void settleUi(Runtime& state) {
    for (Canvas* canvas : state.canvases)
        canvas->fitView();
    guarded("layout", updateLayout);
}

/// Whether the picture differs from the last one built although nothing was marked; records an error if so.
bool changedUnmarked(Runtime& state) {
    // Built apart, so that the last picture stays intact for the comparison.
    platform::DrawList now;
    settleUi(state);
    guarded("drawing", [&] { drawFrame(now); });
    if (now == state.drawList)
        return false;
    const auto& [was, is] = std::ranges::mismatch(state.drawList.commands, now.commands);
    // If the commands agree and the difference lies elsewhere, this equals the number of commands
    // and no place is named.
    const std::size_t index = std::size_t(is - now.commands.begin());
    std::string where;
    if (is != now.commands.end() && is->vertexCount > 0) {
        const platform::DrawVertex& corner = now.vertices.at(std::size_t(is->firstVertex));
        where = fmt::format(" near ({:.0f}, {:.0f}) {}", corner.x, corner.y, is->texture.picture);
    }
    // Thrown only to be caught at once by `guarded`, which records it like other errors.
    guarded("change tracking", [&] {
        throw std::logic_error(
            fmt::format("the picture changed with nothing marked, from its command {}{}", index, where));
    });
    return true;
}

} // namespace

Runtime& runtime() {
    if (!current)
        throw std::logic_error("no engine is running");
    return *current;
}

Time& frameTime() {
    return runtime().time;
}

const Input& input() {
    return runtime().input;
}

Vec2 screenSize() {
    return runtime().viewPixels;
}

void quit() {
    runtime().wantsQuit = true;
}

// Does nothing when no engine runs, whereas the accessors above throw.
void requestFrame() {
    if (current)
        current->pictureMarked = true;
}

Engine::Engine(Vec2 viewPixels) : runtime_(std::make_unique<Runtime>()) {
    // Throwing here skips the destructor, so `current` still points to the engine that runs.
    if (current)
        throw std::logic_error("an engine is already running");
    // Set before `resize`, whose layout pass takes no argument and has to find the state through
    // `runtime()`.
    current = runtime_.get();
    resize(viewPixels);
}

Engine::~Engine() {
    runtime_->scheduler.abandonAll();
    runtime_->tweener = {};
    runtime_->lifecycle.abandonAll();
    // Cleared last, so that code run by the steps above can still call `runtime()`.
    current = nullptr;
}

void Engine::resize(Vec2 viewPixels) {
    // Keeps each side at least one pixel, even when a host reports a size of zero.
    runtime_->viewPixels = glm::max(viewPixels, Vec2(1));
    runtime_->pictureMarked = true;
    settleUi(*runtime_);
}

void Engine::post(InputEvent event) {
    runtime_->pendingInput.push_back(std::move(event));
    runtime_->pictureMarked = true;
}

void Engine::frame(float realSeconds) {
    Runtime& state = *runtime_;
    advanceClocks(state, realSeconds);

    state.lifecycle.runStarts();
    // Comes before `readInput`, so physics hooks see the input of the frame before.
    runPhysicsSteps(state);
    readInput(state);
    // Repeated here and before the late hooks, so that starts which came due in the phases between
    // run ahead of the next hooks.
    state.lifecycle.runStarts();
    state.lifecycle.runFrameHooks();
    state.scheduler.resumeDue();
    state.tweener.advance(state.time);
    state.lifecycle.runStarts();
    state.lifecycle.runLateHooks();
    settleUi(state);
}

void Engine::endFrame() {
    Runtime& state = *runtime_;
    state.scheduler.resumeAtEndOfFrame();

    state.lifecycle.destroyDoomed();
    // Not guarded: a `SceneError` leaves from here, and the rest of this function does not run.
    state.scenes.advance();
    state.lifecycle.runStarts();
    settleUi(state);

    state.scheduler.forgetFinished();
    state.lifecycle.freeDestroyed();
}

const platform::DrawList& Engine::draw() {
    settleUi(*runtime_);
    guarded("drawing", [this] { drawFrame(runtime_->drawList); });
    return runtime_->drawList;
}

const platform::DrawList* Engine::drawIfChanged() {
    Runtime& state = *runtime_;
    // The costly check runs only when nothing is marked; if it finds a difference, the picture is
    // built as if marked.
    if (!state.pictureMarked && !(state.checkingMarks && changedUnmarked(state)))
        return nullptr;
    // Cleared first, so that what the drawing itself changes is drawn in the next frame.
    state.pictureMarked = false;
    ++state.picturesBuilt;
    // Keeps the previous picture to compare with. A call to `draw` in between replaces that
    // picture, so the comparison is then with the newer one.
    std::swap(state.drawList, state.lastDrawList);
    draw();
    // A marked frame may still come out the same; it counts as built, but the host gets null.
    return state.drawList != state.lastDrawList ? &state.drawList : nullptr;
}

std::int64_t Engine::picturesBuilt() const {
    return runtime_->picturesBuilt;
}

void Engine::checkMarks(bool checking) {
    runtime_->checkingMarks = checking;
}

void Engine::setPaused(bool paused) {
    runtime_->lifecycle.announcePause(paused);
}

void Engine::shutDown() {
    runtime_->lifecycle.announceQuit();
}

bool Engine::wantsQuit() const {
    return runtime_->wantsQuit;
}

bool Engine::wantsTextInput() const {
    return bool(runtime_->focus);
}

} // namespace engine
