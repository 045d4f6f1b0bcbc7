#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

struct RunningTask {
    Task task;
    Ref<Component> owner;
    bool isOver = false;

    std::coroutine_handle<> waiting; ///< The task itself, or the innermost one that it awaits.
    Wait wait;
    double due = 0;
    std::int64_t waitingSinceFrame = 0;
};

/// Runs frame tasks and timed calls, each kind in the order they were started.
class Scheduler {
public:
    void start(Component& owner, Task task, TaskHandle& handle);
    void stopAll(const Component& owner);
    /// Called by the task that is running, as it begins to wait.
    void suspendCurrent(std::coroutine_handle<> waiting, Wait wait);

    /// An interval of 0 calls once.
    void addCall(const Object& owner, float delay, float interval, std::function<void()> call, std::string name);
    void cancelCalls(const Object& owner, std::string_view name);
    bool hasCall(const Object& owner, std::string_view name) const;

    void resumeDue();
    void resumeAtEndOfFrame() { resumeAll(Wait::Kind::EndOfFrame); }
    /// Ends and frees everything, as the program ends.
    void abandonAll();
    /// Frees the tasks that are over. None may be running.
    void forgetFinished();

private:
    struct TimedCall {
        WeakRef owner; ///< Emptied when the call is done with.
        std::string name;
        double due;
        float interval;
        std::function<void()> call;
    };

    void resume(RunningTask& task);
    void resumeAll(Wait::Kind kind);
    void fireDueCalls();

    std::vector<std::shared_ptr<RunningTask>> tasks_;
    std::vector<std::shared_ptr<TimedCall>> calls_;
    RunningTask* current_ = nullptr;
};

} // namespace engine
