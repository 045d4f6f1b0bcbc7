#pragma once

#include "platform/polled.h"

#include <deque>
#include <functional>

namespace services {

/// The base of a stand-in on the device: its answers come in order, and never inside the call that asked.
class DelayedAnswers : public platform::Polled {
public:
    /// How late the answers to later requests come. With 0, in the next frame.
    double delaySeconds = 0;

    void poll() override;

protected:
    void answerLater(std::function<void()> answer);

private:
    struct Pending {
        double dueSeconds;
        std::function<void()> answer;
    };

    std::deque<Pending> pending_;
};

} // namespace services
