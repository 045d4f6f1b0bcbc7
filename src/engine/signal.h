#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/ref.h"

namespace engine {

/// A handler that a scene file named: `on-click="UIManager.Button_Back"`.
struct SceneCall {
    WeakRef target;   ///< A component, or for `show` and `hide` a node.
    std::string type; ///< The component's class, by which one is looked up while `target` is empty.
    std::string handler;
    std::vector<std::string> arguments; ///< Without any, a handler that takes some gets the event's own.

    void run(const std::vector<std::string>& eventArguments) const;
};

class SignalBase {
public:
    std::vector<SceneCall> sceneCalls;

protected:
    void runSceneCalls(const std::vector<std::string>& eventArguments) const;

    template <class T>
    static std::string asArgument(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(value);
        else if constexpr (std::is_same_v<T, std::string>)
            return value;
        else
            return {};
    }
};

/// An event. It is raised over a copy of its listeners, each inside the error boundary, and a listener dies with its
/// owner.
template <class... Args>
class Signal : public SignalBase {
public:
    void connect(const Object& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& each) { return !each.owner; });
        listeners_.push_back({WeakRef(&owner), std::move(listener)});
    }
    template <class Owner>
    void connect(Owner& owner, void (Owner::*method)(Args...)) {
        connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }
    /// Removes every listener of `owner`.
    void disconnect(const Object& owner) {
        std::erase_if(listeners_, [&](const Listener& each) { return !each.owner || each.owner.object() == &owner; });
    }
    /// Removes the listeners that code added; those of the scene file stay.
    void clear() { listeners_.clear(); }

    void emit(Args... args) const {
        const auto listeners = listeners_;
        if (!sceneCalls.empty())
            runSceneCalls({asArgument(args)...});
        for (const Listener& each : listeners)
            if (each.owner)
                guarded("event listener", [&] { each.call(args...); });
    }

private:
    struct Listener {
        WeakRef owner;
        std::function<void(Args...)> call;
    };
    std::vector<Listener> listeners_;
};

} // namespace engine
