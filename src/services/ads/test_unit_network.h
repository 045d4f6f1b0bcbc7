/*
 * Declares a test network that hands out one-time ads by unit id; each ad is a private class that
 * calls back into present() and refuse(), and the delays come from the shared base.
 */
#pragma once

#include "platform/unit_ad_network.h"
#include "services/ads/test_ad_network.h"

namespace services {

/// Stands in for the first ad network.
class TestUnitNetwork final : public platform::UnitAdNetwork, public TestAdNetwork {
public:
    using TestAdNetwork::TestAdNetwork;

    void initialise(std::function<void()> completion) override { start(std::move(completion)); }
    void load(platform::AdFormat format, const std::string& unitId, LoadCompletion completion) override;

private:
    class Ad;

    void present(platform::AdFormat format, const std::string& unitId, const platform::AdEvents& events);
    void refuse(const platform::AdEvents& events, std::string error);
};

} // namespace services
