#pragma once

#include "platform/facility.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string key;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// The platform's analytics service. It never answers, and no failure of its own reaches the caller.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void logEvent(std::string name, std::vector<AnalyticsParameter> parameters = {}) = 0;
};

inline Analytics& analytics() {
    return facility<Analytics>();
}

} // namespace platform
