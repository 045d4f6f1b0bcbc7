#include "services/delayed_answers.h"

#include "platform/clock.h"

namespace services {

void DelayedAnswers::answerLater(std::function<void()> answer) {
    if (answer)
        pending_.push_back({platform::clock().monotonicSeconds() + delaySeconds, std::move(answer)});
}

void DelayedAnswers::poll() {
    const double now = platform::clock().monotonicSeconds();
    // What an answer asks for in turn waits for the next frame.
    for (std::size_t left = pending_.size(); left > 0 && pending_.front().dueSeconds <= now; --left) {
        const std::function<void()> answer = std::move(pending_.front().answer);
        pending_.pop_front();
        answer();
    }
}

} // namespace services
