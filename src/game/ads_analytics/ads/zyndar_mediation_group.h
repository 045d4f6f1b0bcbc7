#pragma once

#include "game/ads_analytics/ads/ad_unit_object.h"

#include <vector>

namespace game {

/// One ad network and its units.
class ZyndarMediationGroup {
public:
    explicit ZyndarMediationGroup(std::string name) : nameOfMediationGroup(std::move(name)) {}
    virtual ~ZyndarMediationGroup() = default;

    /// Takes "enable" and "allAdUnits", where present. Replaced units lose their loaded ads.
    void read(const platform::Json& json);
    platform::Json toJson() const;

    /// Starts the network. Once it is up, every unit loads.
    virtual void Initilize(bool concent) = 0;
    bool IsInitilized() const { return initilized; }

    /// Null if the group has none.
    AdUnitObject* findAdUnitClass(AdUnit id) const;

    /// What the configuration calls it.
    const std::string nameOfMediationGroup;
    std::vector<std::shared_ptr<AdUnitObject>> allAdUnits;
    bool enable = true;

protected:
    /// Null for a format that the network does not serve.
    virtual std::shared_ptr<AdUnitObject> getEmptyObject(AdUnitType format) const = 0;
    void onInitialised();

private:
    void replaceUnits(const platform::Json& units);

    bool initilized = false;
};

} // namespace game
