#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/task.h"

namespace engine {

class Fields;
class Node;

/// Behaviour on a node. Every hook runs inside the error boundary; a hidden component can still be called.
class Component : public Object {
public:
    /// What the engine's walks over the tree use it for. Asking this is much cheaper than a cast.
    enum class Role { Behaviour, Canvas, Widget, Renderer, Control, Layout, Clip, Mask };

    explicit Component(Role role = Role::Behaviour) : role_(role) {}
    Role role() const { return role_; }

    /// Throws once the component is destroyed.
    Node& node() const;

    /// Its own switch. Switching it off stops its hooks and its drawing, but not its tasks.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Switched on, and on a node that is shown.
    bool isActiveAndEnabled() const { return running_; }
    /// Shows or hides the whole node.
    void setActive(bool active) const;

    /// Lists the scene fields and handlers: see scene/fields.h.
    virtual void describe(Fields&) {}
    /// The name that scene files know it by.
    std::string_view typeName() const;

    /// Runs `task` up to its first wait. It ends when this node is hidden or destroyed, and does not start on a hidden
    /// one.
    TaskHandle startTask(Task task);
    /// The same, but `handle` is set before the first step, which may clear it.
    void startTask(TaskHandle& handle, Task task);
    /// Stops the task that `handle` holds, then starts `task` in it.
    void restartTask(TaskHandle& handle, Task task);
    void stopAllTasks();

    /// Timed calls follow game time, fire on hidden nodes too, and die with the component.
    void callAfter(float seconds, std::function<void()> call, std::string name = {});
    void callEvery(float firstSeconds, float intervalSeconds, std::function<void()> call, std::string name = {});
    /// Without a name, all of this component's.
    void cancelCalls(std::string_view name = {});
    bool hasCall(std::string_view name) const;

    /// Wraps a callback that captures `this`, so that it does nothing once this component is destroyed.
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [self = WeakRef(this), callback = std::move(callback)](auto&&... args) {
            if (self)
                callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Once, when its node is first shown. Scene values are set.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first frame or physics hook, in authored order.
    virtual void onStart() {}
    virtual void onPhysicsStep();
    virtual void onFrame();
    /// After the frame's tasks and tweens.
    virtual void onLateFrame();
    virtual void onDisable() {}
    /// Only if it was created.
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

private:
    friend class Lifecycle;
    friend class Node;
    friend class Scheduler;

    Role role_;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool listed_ = false;
    bool hasTasks_ = false;
    // The base hooks clear these, so a component is asked only once for a hook that it lacks.
    bool wantsPhysicsStep_ = true;
    bool wantsFrame_ = true;
    bool wantsLateFrame_ = true;
};

} // namespace engine
