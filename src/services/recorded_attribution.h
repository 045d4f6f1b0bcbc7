#pragma once

#include "platform/attribution.h"
#include "platform/json.h"
#include "services/delayed_answers.h"

namespace services {

/// Stands in for the install-attribution service: no installation comes from a campaign.
class RecordedAttribution final : public platform::Attribution, public DelayedAnswers {
public:
    /// Null makes the request fail.
    platform::Json installData = platform::Json::object({{"status", "Organic"}});

    void requestInstallData(const std::string& deviceId,
                            std::function<void(const platform::Json&)> completion) override {
        deviceId_ = deviceId;
        answerLater([this, completion] { completion(installData); });
    }

    const std::string& deviceId() const { return deviceId_; }

private:
    std::string deviceId_;
};

} // namespace services
