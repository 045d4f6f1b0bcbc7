#pragma once

#include "platform/analytics.h"

#include <deque>

namespace services {

/// Stands in for the platform's analytics service: it keeps the latest events in memory.
class RecordedAnalytics final : public platform::Analytics {
public:
    struct Event {
        std::string name;
        std::vector<platform::AnalyticsParameter> parameters;
    };

    static constexpr std::size_t eventsKept = 1000;

    /// While set, events are lost.
    bool fails = false;

    void logEvent(std::string name, std::vector<platform::AnalyticsParameter> parameters) override {
        if (fails)
            return;
        if (events_.size() == eventsKept)
            events_.pop_front();
        events_.push_back({std::move(name), std::move(parameters)});
    }

    /// Oldest first.
    const std::deque<Event>& events() const { return events_; }

private:
    std::deque<Event> events_;
};

} // namespace services
