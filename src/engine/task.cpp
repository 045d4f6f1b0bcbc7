/*
 * Implements what tasks can await and how they nest. A `Wait` hands the suspended coroutine to the
 * scheduler, while awaiting a `Task` runs it at once as part of the awaiting one and passes its
 * exception on.
 */
#include "engine/task.h"

#include "engine/runtime.h"

namespace engine {

bool TaskHandle::isRunning() const {
    return task_ && !task_->isOver;
}

void TaskHandle::stop() const {
    if (task_)
        task_->isOver = true;
}

void TaskHandle::stopAndClear() {
    stop();
    task_ = nullptr;
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    runtime().scheduler.suspendCurrent(waiting, *this);
}

Wait nextFrame() {
    return {Wait::Kind::NextFrame};
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait seconds(float duration) {
    return {Wait::Kind::GameTime, duration};
}

Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, duration};
}

Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait operator co_await(const TaskHandle& handle) {
    // The copied handle keeps the task's record alive. An empty or finished one does not wait at
    // all.
    return until([handle] { return !handle.isRunning(); });
}

Task& Task::operator=(Task&& other) noexcept {
    // The old coroutine goes to `other` and is destroyed with it.
    std::swap(coroutine_, other.coroutine_);
    return *this;
}

Task::~Task() {
    if (coroutine_)
        coroutine_.destroy();
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<> caller) {
    // Control returns to `caller` when this coroutine finishes. A task that the scheduler started
    // keeps the no-op default, which leads back to `Scheduler::resume`.
    coroutine_.promise().caller = caller;
    return coroutine_;
}

void Task::await_resume() const {
    if (coroutine_ && coroutine_.promise().error)
        std::rethrow_exception(coroutine_.promise().error);
}

} // namespace engine
