// From a request for an ad to the unit that shows it.

#include "game/ads_analytics/zyndar_ads.h"

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/ads/zyndar_mediation_group.h"
#include "game/ads_analytics/zyndar_analytics.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/save_load.h"
#include "game/core/util.h"
#include "platform/placement_ad_network.h"

#include <algorithm>

namespace game {
namespace {

bool prefersSecondGroup() {
    const AdSetting setting = ABTestManager::manager->aBTestGroup.getAdSetting();
    return setting == AdSetting::IronSourceThenAdmob || setting == AdSetting::IronSourceOnly;
}

// False during play, before the menu exists, and on the two screens where a match is being set up.
bool isPlayerIdleInMenu() {
    if (!MenuNavigation::instance || Util::isGamePlayScene())
        return false;
    const GameState screen = MenuNavigation::instance->currentState;
    return screen != GameState::lobbySelectionPanel && screen != GameState::matchMakingPanel;
}

} // namespace

bool ZyndarAds::isAdsRemoved() {
    return SaveLoad::savedGames.isRemoveAds || SaveLoad::savedGames.isRemoveAdsSeason;
}

// Looks only at what is loaded. Removed ads, gaps and a group's switch play no part, so true does
// not promise that a request will succeed.
bool ZyndarAds::isAdAvailable(AdUnitType type) const {
    return std::ranges::any_of(allMediationGroupList, [type](const auto& group) {
        return std::ranges::any_of(
            group->allAdUnits, [type](const auto& unit) { return unit->adUnitType == type && unit->IsAvailable(); });
    });
}

bool ZyndarAds::isAdOnItsWay(AdUnitType type) const {
    if (!enableAds || isAdsRemoved() || isTimeBlocked())
        return false;
    // Only groups that are up and switched on count, since a unit elsewhere would not be chosen
    // even once loaded.
    return std::ranges::any_of(allMediationGroupList, [type](const auto& group) {
        return group->IsInitilized() && group->enable &&
               std::ranges::any_of(group->allAdUnits,
                                   [type](const auto& unit) { return unit->adUnitType == type && unit->isLoading(); });
    });
}

// More than a query: the selection starts a load for each regular unit that it finds empty on the
// way.
bool ZyndarAds::isAdAvailable(AdUnitPlacement placement) {
    return getAvailableAdUnit(placement, true).regular != nullptr;
}

bool ZyndarAds::isShowingAd() const {
    return std::ranges::any_of(allMediationGroupList, [](const auto& group) {
        return std::ranges::any_of(group->allAdUnits, &AdUnitObject::IsAdShowing);
    });
}

void ZyndarAds::Show(AdUnitPlacement placement, Action success, Action failed, std::string_view placementDetails,
                     bool checkTimeBoundation) {
    // On refusal `failed` runs at once, inside this call, whereas the outcome of a shown ad comes
    // at the end of a frame. Callers must cope with both.
    const bool refused =
        !enableAds || isAdsRemoved() || isTimeBlocked() || (placement == AdUnitPlacement::RESUME_AD && blockResumeAd);
    if (!refused)
        ShowImpl(placement, std::move(success), std::move(failed), placementDetails, checkTimeBoundation);
    else if (failed)
        failed();
}

// Leaves out the checks made in Show. Rewarded videos enter here directly, so they stay on offer
// to players who have removed ads.
void ZyndarAds::ShowImpl(AdUnitPlacement placement, Action success, Action failed, std::string_view placementDetails,
                         bool checkTimeBoundation) {
    if (AdUnitObject* unit = chooseUnit(placement, checkTimeBoundation)) {
        unit->Show(placement, std::move(success), std::move(failed), placementDetails);
        ABTestManager::manager->analytics->AdShownEvent(unit->adUnitType);
    } else if (failed) {
        failed();
    }
}

/// Null if nothing can show; what is missing is then set going for the next request.
AdUnitObject* ZyndarAds::chooseUnit(AdUnitPlacement placement, bool checkTimeBoundation) {
    // Consent comes before anything else: this request is given up and the consent process
    // started, so that a later one can succeed.
    if (concentIncomplete) {
        startConcentProcess();
        return nullptr;
    }
    // One ad at a time, across all groups.
    if (isShowingAd())
        return nullptr;

    const Selection selection = getAvailableAdUnit(placement, checkTimeBoundation);
    if (!selection.best())
        FailedToShow(selection);
    return selection.best();
}

void ZyndarAds::FailedToShow(const Selection& selection) {
    // `unfilled` holds the formats of due regular units that had no ad. It stays empty if the gaps
    // alone held everything back, and then no failure is reported.
    if (!selection.unfilled.empty())
        ABTestManager::manager->analytics->AdShownFailed(*selection.unfilled.begin());
    // Also reaches the priority and fall-back units, for which the selection itself starts no
    // load.
    CheckAndLoadAd();
}

AdUnitObject* ZyndarAds::Selection::best() const {
    if (!priorityList.empty())
        return priorityList.front();
    // Reads as (regular or no fall-back) ? regular : first fall-back. With neither, the result is
    // the null `regular`.
    return regular || fallBackList.empty() ? regular : fallBackList.front();
}

ZyndarAds::Selection ZyndarAds::getAvailableAdUnit(AdUnitPlacement placement, bool checkTimeBoundation) {
    Selection selection;
    const PlacementInformation* slot = findPlacement(placement);
    // An unknown slot gives an empty selection, which callers see as no ad.
    if (!slot)
        return selection;

    const auto isDue = [&](const AdsDetail& detail, const AdUnitObject& unit) {
        return pacing_.canTakeTimeFormatWise(unit.adUnitType, getTime()) &&
               pacing_.canTakeFromAdsDetails(detail, placement, getTime());
    };
    const auto addIfLoaded = [](std::vector<AdUnitObject*>& list, AdUnitObject* unit) {
        if (unit->IsAvailable())
            list.push_back(unit);
    };
    std::vector<GroupedUnit> regulars;
    for (const AdsDetail& detail : slot->allAdUnits) {
        const std::optional<GroupedUnit> found = findGroup(detail.adunit);
        // A unit whose group is down or switched off is passed over, as is one still within its
        // gaps if those are to be checked.
        if (!found || (checkTimeBoundation && !isDue(detail, *found->adunit)))
            continue;
        // Priority and fall-back units enter only if loaded. Regular ones are kept even when
        // empty, so that the loop below can start their loads.
        switch (detail.stratagy) {
        case Stratagy::PRIORITY: addIfLoaded(selection.priorityList, found->adunit); break;
        case Stratagy::FALL_BACK: addIfLoaded(selection.fallBackList, found->adunit); break;
        default: regulars.push_back(*found);
        }
    }

    const auto& preferred = prefersSecondGroup() ? allMediationGroupList.back() : allMediationGroupList.front();
    // Stable, so each group's units keep their configured order. With A1, B1, A2, B2 and B
    // preferred, the result is B1, B2, A1, A2.
    std::ranges::stable_partition(regulars,
                                  [&](const GroupedUnit& each) { return each.parentGroup == preferred.get(); });
    // Stops at the first loaded unit. If B1 is empty and B2 loaded, B1 starts loading, B2 is
    // chosen, and A1 and A2 are left alone.
    for (const auto [group, unit] : regulars) {
        if (unit->IsAvailable()) {
            selection.regular = unit;
            break;
        }
        selection.unfilled.insert(unit->adUnitType);
        unit->Load(false);
    }
    return selection;
}

/// Looks only in the groups that are up and switched on.
std::optional<ZyndarAds::GroupedUnit> ZyndarAds::findGroup(AdUnit unit) const {
    for (const auto& group : allMediationGroupList) {
        // A match in a group that is down or off does not end the search; a later group may hold
        // the same unit.
        if (AdUnitObject* found = group->findAdUnitClass(unit); found && group->IsInitilized() && group->enable)
            return GroupedUnit{group.get(), found};
    }
    return std::nullopt;
}

void ZyndarAds::CheckAndLoadAd() {
    for (const auto& group : allMediationGroupList) {
        for (const auto& unit : group->allAdUnits) {
            // A unit that is already loading is left alone, so its count of attempts isn't reset.
            if (group->IsInitilized() && unit->isAdNotLoaded())
                unit->Load(false);
        }
    }
}

// Called by the units through stampTime, at the start of a show and again when the network's
// events call for it.
void ZyndarAds::setTime(AdUnitPlacement placement, const AdUnitObject& unit) {
    pacing_.setTime(placement, unit.adUnit, unit.adUnitType, getTime());
}

void ZyndarAds::onPause(bool paused) {
    platform::placementAdNetwork().setPaused(paused);
    // The exchange stands last on purpose: `firstLaunch` is used up only by a return to the idle
    // menu. That return shows no ad, and later ones may.
    if (!paused && isPlayerIdleInMenu() && !std::exchange(firstLaunch, false))
        Show(AdUnitPlacement::RESUME_AD, {}, {}, "Resume_Ad", true);
}

} // namespace game
