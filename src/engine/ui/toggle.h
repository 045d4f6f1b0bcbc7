#pragma once

#include "engine/ui/control.h"

namespace engine {

class Toggle : public Control {
public:
    Toggle() { sinks = true; }

    Signal<bool> onChange;

    bool isOn() const { return on_; }
    /// Raises `onChange` if the value changes and `notify` is set.
    void setOn(bool on, bool notify = true);

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onTap() override;
    void showMarks();

    bool on_ = false;
    Ref<Node> onMark_;
    Ref<Node> offMark_;
    Ref<Node> group_; ///< Of the toggles below this node, exactly one is on.
};

} // namespace engine
