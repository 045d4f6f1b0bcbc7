#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ref.h"

namespace engine {

struct RunningTask;

/// Names a started task. A stale handle is harmless.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(std::nullptr_t) {}

    /// Whether it was given a task and not cleared since, even if that task is over.
    explicit operator bool() const { return task_ != nullptr; }
    bool isRunning() const;
    /// Ends the task and keeps the handle. A task that stops itself runs on to its next wait.
    void stop() const;
    /// Ends the task and empties the handle.
    void stopAndClear();

private:
    friend class Scheduler;
    std::shared_ptr<RunningTask> task_;
};

/// What a task can `co_await`, besides another `Task` (which runs as part of it) and a `TaskHandle`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait nextFrame();
Wait endOfFrame();
/// Game time, which follows `frameTime().scale`. Even 0 waits for the next frame.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Asks now, and then once a frame.
Wait until(std::function<bool()> condition);
Wait operator co_await(const TaskHandle& handle);

/// A frame task that has not started: hand it to `Component::startTask`, or `co_await` it.
class [[nodiscard]] Task {
public:
    struct promise_type {
        promise_type() = default;
        /// A member function's object stays in memory for as long as the task, whichever component runs it.
        template <class Self, class... Rest>
            requires std::is_convertible_v<Self*, const Object*>
        promise_type(Self& self, Rest&...) : object(self.weak_from_this().lock()) {}

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept {
                return finished.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::shared_ptr<const Object> object;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool await_ready() const { return !coroutine_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

template <class T>
inline constexpr bool isBorrowed = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;

} // namespace engine

/// A task outlives the call that made it, so it may borrow nothing but the object that it is a member of.
template <class First, class... Rest>
struct std::coroutine_traits<engine::Task, First, Rest...> {
    static_assert(!(engine::isBorrowed<Rest> || ...) && !std::is_same_v<First, const std::string&> &&
                      !std::is_same_v<First, std::string_view>,
                  "A frame task takes its arguments by value");
    using promise_type = engine::Task::promise_type;
};
