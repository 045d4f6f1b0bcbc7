#pragma once

#include "platform/consent.h"
#include "services/delayed_answers.h"

#include <vector>

namespace services {

/// Stands in for the consent service. Test ads track nobody, so it never needs a form.
class RecordedConsent final : public platform::Consent, public DelayedAnswers {
public:
    bool updateFails = false;
    bool formFails = false;

    void updateInformation(bool underAgeOfConsent, Completion completion) override {
        updates_.push_back(underAgeOfConsent);
        answerLater([this, completion] { completion(updateFails ? "the consent status is unknown" : ""); });
    }
    void showFormIfRequired(Completion completion) override {
        answerLater([this, completion] { completion(formFails ? "the form was cancelled" : ""); });
    }

    /// What each update said of the user's age.
    const std::vector<bool>& updates() const { return updates_; }

private:
    std::vector<bool> updates_;
};

} // namespace services
