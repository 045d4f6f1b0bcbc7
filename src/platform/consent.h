#pragma once

#include "platform/facility.h"

#include <functional>
#include <string>

namespace platform {

/// Settles whether the user agrees to ads.
class Consent {
public:
    /// `error` is empty on success.
    using Completion = std::function<void(const std::string& error)>;

    virtual ~Consent() = default;

    virtual void updateInformation(bool underAgeOfConsent, Completion completion) = 0;
    /// Answers when the form is dismissed, or is not needed.
    virtual void showFormIfRequired(Completion completion) = 0;
};

inline Consent& consent() {
    return facility<Consent>();
}

} // namespace platform
