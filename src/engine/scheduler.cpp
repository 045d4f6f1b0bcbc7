/*
 * Drives coroutines and timed calls from the game's frames. A task runs at once up to its first
 * wait; `suspendCurrent` then records what it waits for, and `resumeDue` or the end-of-frame pass
 * carries it on. Stopping only marks an entry, since it may be the one that is running, and
 * `forgetFinished` frees it later. Passes go by index up to the count at their start, so whatever
 * is started meanwhile is appended and left for a later pass.
 */
#include "engine/scheduler.h"

#include <fmt/format.h>

#include "engine/errors.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth must make a second, whichever way the sum was rounded.
constexpr double timeTolerance = 1e-5;

bool isDue(RunningTask& task, const Runtime& state) {
    // A task that began to wait in this frame is not due in it, so even `seconds(0)` lasts until
    // the next one.
    if (task.isOver || task.waitingSinceFrame == state.time.frameCount)
        return false;
    switch (task.wait.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::GameTime: return state.gameSeconds + timeTolerance >= task.due;
    case Wait::Kind::RealTime: return state.realSeconds + timeTolerance >= task.due;
    case Wait::Kind::Condition: {
        bool holds = false;
        // A condition that fails ends its task. It may also stop the task itself, so `isOver` is
        // read again below.
        if (!guarded("a task's condition", [&] { holds = task.wait.condition(); }))
            task.isOver = true;
        return holds && !task.isOver;
    }
    default: return false;
    }
}

} // namespace

void Scheduler::start(Component& owner, Task task, TaskHandle& handle) {
    // With a hidden owner the coroutine is destroyed unstarted.
    if (!owner.isAlive() || !owner.node_ || !owner.node_->isShown() || !task.coroutine_) {
        handle = {};
        return;
    }
    auto running = std::make_shared<RunningTask>();
    running->waiting = task.coroutine_;
    running->task = std::move(task);
    running->owner = owner;
    owner.hasTasks_ = true;
    // Filled before the first run, so that the task's own code can already stop it through the
    // handle.
    handle.task_ = running;
    tasks_.push_back(running);
    resume(*running);
}

void Scheduler::stopAll(const Component& owner) {
    for (const auto& task : tasks_)
        if (task->owner == &owner)
            task->isOver = true;
}

void Scheduler::suspendCurrent(std::coroutine_handle<> waiting, Wait wait) {
    const Runtime& state = runtime();
    current_->waiting = waiting;
    // Half a second awaited at game time 10 is due at 10.5. Untimed waits leave `due` unread.
    current_->due = (wait.kind == Wait::Kind::RealTime ? state.realSeconds : state.gameSeconds) + wait.seconds;
    current_->waitingSinceFrame = state.time.frameCount;
    current_->wait = std::move(wait);
}

void Scheduler::resume(RunningTask& task) {
    const Component* owner = task.owner.get();
    if (!owner) {
        task.isOver = true;
        return;
    }
    // What a task or a timed call changes by hand is not marked where it is written.
    requestFrame();
    // A task may start another, which runs inside this call, so the outer one has to become
    // current again afterwards.
    RunningTask* outer = std::exchange(current_, &task);
    task.waiting.resume();
    current_ = outer;

    if (!task.task.coroutine_.done())
        return;
    task.isOver = true;
    // `await_resume` throws what the coroutine stored, here inside the error boundary.
    if (task.task.coroutine_.promise().error)
        guarded(fmt::format("a task of {}", owner->typeName()), [&] { task.task.await_resume(); });
}

void Scheduler::resumeAll(Wait::Kind kind) {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (!tasks_[i]->isOver && tasks_[i]->wait.kind == kind)
            resume(*tasks_[i]);
}

void Scheduler::resumeDue() {
    const Runtime& state = runtime();
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (isDue(*tasks_[i], state))
            resume(*tasks_[i]);
    fireDueCalls();
}

void Scheduler::abandonAll() {
    for (const auto& task : tasks_)
        task->isOver = true;
    forgetFinished();
    calls_.clear();
}

void Scheduler::forgetFinished() {
    // Destroys the coroutines only as it goes out of scope, when both lists are whole again,
    // because destructors of their locals may call back into the scheduler.
    std::vector<Task> finished;
    std::erase_if(tasks_, [&](const auto& task) {
        if (!task->isOver)
            return false;
        task->wait = {};
        finished.push_back(std::move(task->task));
        return true;
    });
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

void Scheduler::addCall(const Object& owner, float delay, float interval, std::function<void()> call,
                        std::string name) {
    calls_.push_back(std::make_shared<TimedCall>(
        TimedCall{WeakRef(&owner), std::move(name), runtime().gameSeconds + delay, interval, std::move(call)}));
}

void Scheduler::cancelCalls(const Object& owner, std::string_view name) {
    for (const auto& call : calls_)
        if (call->owner.object() == &owner && (name.empty() || call->name == name))
            call->owner = {};
}

bool Scheduler::hasCall(const Object& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& call) { return call->owner.object() == &owner && call->name == name; });
}

void Scheduler::fireDueCalls() {
    const double now = runtime().gameSeconds + timeTolerance;
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        TimedCall& call = *calls_[i];
        if (!call.owner || now < call.due)
            continue;
        // Settled before the call, so that it may cancel itself or add itself anew. Counting on
        // from `due` keeps the rhythm: a call with interval 1 that was due at 2 but fires at 2.3
        // is next due at 3.
        if (call.interval > 0)
            call.due += call.interval;
        else
            call.owner = {};
        requestFrame();
        guarded(fmt::format("timed call {}", call.name), call.call);
    }
}

} // namespace engine
