/*
 * Builds a network's ad units from the configuration and starts their loading once the network
 * reports that it is up. Units are shared, so one can outlive its place in the list while a
 * delayed load still waits for it.
 */
#include "game/ads_analytics/ads/zyndar_mediation_group.h"

#include "game/ads_analytics/zyndar_ads.h"

#include <algorithm>

namespace game {

using platform::Json;

namespace {

// `unit` is taken by value, which keeps it alive through the delay even if replaceUnits() clears
// the list.
Task LoadLater(std::shared_ptr<AdUnitObject> unit, float delay) {
    co_await seconds(delay);
    unit->Load(false);
}

} // namespace

void ZyndarMediationGroup::read(const Json& json) {
    enable = json["enable"].asBool(enable);
    if (json.has("allAdUnits"))
        replaceUnits(json["allAdUnits"]);
}

void ZyndarMediationGroup::replaceUnits(const Json& units) {
    for (const auto& unit : allAdUnits)
        unit->removeListeners();
    allAdUnits.clear();

    for (const Json& json : units.items()) {
        if (const auto unit = getEmptyObject(AdUnitType(json["adUnitType"].asInt()))) {
            unit->read(json);
            unit->addListeners();
            allAdUnits.push_back(unit);
        }
    }
}

Json ZyndarMediationGroup::toJson() const {
    Json units = Json::array();
    for (const auto& unit : allAdUnits)
        units.push(unit->toJson());
    return Json::object({{"name", nameOfMediationGroup}, {"enable", enable}, {"allAdUnits", units}});
}

AdUnitObject* ZyndarMediationGroup::findAdUnitClass(AdUnit id) const {
    const auto found = std::ranges::find(allAdUnits, id, &AdUnitObject::adUnit);
    return found == allAdUnits.end() ? nullptr : found->get();
}

void ZyndarMediationGroup::onInitialised() {
    initilized = true;
    for (const auto& unit : allAdUnits) {
        // The exchange uses the delay up: a unit with 2.5 loads 2.5 seconds from now, and a
        // further call would load it at once.
        if (const float delay = std::exchange(unit->initialLoadingDelay, 0); delay != 0)
            ZyndarAds::Instance->startTask(LoadLater(unit, delay));
        else
            unit->Load(false);
    }
}

} // namespace game
