// The ads' set-up: the defaults, then the stored copy or the backend's reply, all in one form.

#include "game/ads_analytics/zyndar_ads.h"

#include "engine/scene/fields.h"
#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/ads/ad_mob_mediation_group.h"
#include "game/ads_analytics/ads/iron_source_mediation_group.h"
#include "game/core/data_table.h"
#include "game/core/debug.h"
#include "platform/base64.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {

using platform::Json;

SCENE_COMPONENT(ZyndarAds);

ZyndarAds::ZyndarAds() = default;
ZyndarAds::~ZyndarAds() = default;

void ZyndarAds::describe(Fields& fields) {
    SCENE_FIELDS(isTesting, enableAds, adSettingName);
}

void ZyndarAds::onCreate() {
    // Units and groups reach this component through Instance, so it is set before init creates
    // them.
    Instance = this;
    node().keepAcrossScenes();
}

void ZyndarAds::init() {
    // The order matters: the first entry is the group that disableFallBack switches off, and the
    // choice of a unit takes front and back as the two networks to prefer.
    allMediationGroupList.push_back(std::make_unique<AdMobMediationGroup>());
    allMediationGroupList.push_back(std::make_unique<IronSourceMediationGroup>());

    // The slots are created from the defaults before the node is applied, because applyPlacement
    // only fills slots that exist. A later configuration can therefore change a slot's units but
    // not add a slot.
    const Json defaults = loadDataTable("ads");
    for (const Json& slot : defaults["placements"].items())
        allPlacements.push_back({.placement = AdUnitPlacement(slot["placement"].asInt())});
    applyAdsNode(defaults);
}

void ZyndarAds::UpdateFromJson(const Json& jsonData) {
    applyAdsNode(jsonData["Data"][adSettingName]);
}

// Laid over the present settings: the two plain values are their own defaults and the format gaps
// are replaced only if the node has them. A group name that matches none is skipped.
void ZyndarAds::applyAdsNode(const Json& node) {
    disableOtherMedGroupFallBack = node["disableOtherMedGroupFallBack"].asBool(disableOtherMedGroupFallBack);
    if (node.has("FormatBasedGap"))
        pacing_.formatBasedGape = readRows(node["FormatBasedGap"], FormatBasedGap::fromJson);
    launchDelay = node["launchDelay"].asInt(launchDelay);
    for (const Json& json : node["mediationGroup"].items()) {
        if (ZyndarMediationGroup* group = getMediationGroup(json["name"].asString()))
            group->read(json);
    }
    for (const Json& json : node["placements"].items())
        applyPlacement(json);
}

void ZyndarAds::applyPlacement(const Json& json) {
    const auto id = AdUnitPlacement(json["placement"].asInt());
    PlacementInformation* slot = findPlacement(id);
    if (!slot)
        Debug::LogError("Placement with ID {} not found.", nameOf(id).empty() ? std::to_string(int(id)) : nameOf(id));
    else if (json.has("allAdUnit"))
        slot->allAdUnits = readRows(json["allAdUnit"], AdsDetail::fromJson);
}

void ZyndarAds::saveConfig(const Json& jsonData) const {
    const Json& node = jsonData["Data"][adSettingName];
    // A reply without the ads node leaves the stored copy as it was.
    if (!node.exists())
        return;
    // Only the ads node is kept, but wrapped as in the backend's reply, so that loadConfigFromPref
    // can pass it through UpdateFromJson.
    const Json copy = Json::object({{"Data", Json::object({{adSettingName, node}})}});
    platform::preferences().setString(adSettingName, platform::base64Encode(copy.dump()));
    platform::preferences().save();
}

void ZyndarAds::loadConfigFromPref() {
    // If the stored text can't be decoded, the settings already in place stay.
    if (const auto text = platform::base64Decode(platform::preferences().getString(adSettingName)))
        UpdateFromJson(Json::parse(*text));
    // Runs with or without a stored copy, and after it, so that the test group's choice has the
    // last word on the first group.
    disableFallBack();
}

void ZyndarAds::disableFallBack() {
    // The size check keeps a lone group from being switched off.
    if (ABTestManager::manager->aBTestGroup.getAdSetting() == AdSetting::IronSourceOnly &&
        allMediationGroupList.size() >= 2)
        allMediationGroupList.front()->enable = false;
}

// Writes the bare node under the keys that applyAdsNode reads, without the outer wrapping that
// UpdateFromJson expects.
Json ZyndarAds::convertToJson() const {
    Json gaps = Json::array(), groups = Json::array(), slots = Json::array();
    for (const FormatBasedGap& gap : pacing_.formatBasedGape)
        gaps.push(gap.toJson());
    for (const auto& group : allMediationGroupList)
        groups.push(group->toJson());
    for (const PlacementInformation& slot : allPlacements)
        slots.push(slot.toJson());
    return Json::object({{"FormatBasedGap", gaps},
                         {"launchDelay", launchDelay},
                         {"mediationGroup", groups},
                         {"placements", slots},
                         {"disableOtherMedGroupFallBack", disableOtherMedGroupFallBack}});
}

ZyndarMediationGroup* ZyndarAds::getMediationGroup(std::string_view name) const {
    const auto found = std::ranges::find(allMediationGroupList, name, &ZyndarMediationGroup::nameOfMediationGroup);
    return found == allMediationGroupList.end() ? nullptr : found->get();
}

// The pointer leads into the vector, so it must not be kept while slots are being added.
PlacementInformation* ZyndarAds::findPlacement(AdUnitPlacement placement) {
    const auto found = std::ranges::find(allPlacements, placement, &PlacementInformation::placement);
    return found == allPlacements.end() ? nullptr : &*found;
}

} // namespace game
