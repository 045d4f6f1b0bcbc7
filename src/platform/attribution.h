#pragma once

#include "platform/facility.h"

#include <functional>
#include <string>

namespace platform {

class Json;

/// Knows where an installation came from.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// The answer is an object, or null if the service could not tell.
    virtual void requestInstallData(const std::string& deviceId, std::function<void(const Json&)> completion) = 0;
};

inline Attribution& attribution() {
    return facility<Attribution>();
}

} // namespace platform
