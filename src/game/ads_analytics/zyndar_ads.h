#pragma once

#include "game/ads_analytics/ads/ad_pacing.h"
#include "game/prelude.h"
#include "platform/json.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

namespace game {

class AdUnitObject;
class ZyndarMediationGroup;

/// The ads manager: every full-screen ad and rewarded video goes through it. It comes with the first scene and lives
/// for the whole run.
class ZyndarAds : public Component {
public:
    using Action = std::function<void()>;

    static inline engine::Instance<ZyndarAds> Instance;
    /// Holds until the backend's welcome says otherwise.
    static inline bool blockResumeAd = true;

    ZyndarAds();
    ~ZyndarAds() override;

    // Requests

    /// The actions may be empty. Without `checkTimeBoundation` the gaps between ads are ignored.
    void Show(AdUnitPlacement placement, Action success, Action failed, std::string_view placementDetails,
              bool checkTimeBoundation);
    /// Works with ads removed, too. The feature behind `purpose` hears of the outcome shortly after the video.
    void ShowRewared(AdPlacement purpose, AdUnitPlacement placement, std::string_view placementDetails);

    bool isAdAvailable(AdUnitType type) const;
    /// Whether an ad of `type` is still loading at a network that is up, and could be shown once it is there.
    bool isAdOnItsWay(AdUnitType type) const;
    /// Minds the gaps, leaves out priority and fall-back units, and asks missing units to load.
    bool isAdAvailable(AdUnitPlacement placement);
    bool isShowingAd() const;
    static bool isAdsRemoved();

    // The daily caps of the shop's two videos

    static void resetShopVideoTimes();
    /// "-1" while the video may be watched, else the time left.
    static std::string getTimeStringForCoinsToVideo();
    static std::string getTimeStringForGemsToVideo();

    // The start, in the order of the calls

    /// Sets up the two groups and the slots, with their defaults.
    void init();
    /// What the backend's reply leaves out stays as it is. It can add neither a group nor a slot.
    void UpdateFromJson(const platform::Json& jsonData);
    void saveConfig(const platform::Json& jsonData) const;
    /// Switches the first group off if the player's test group says so.
    void disableFallBack();
    void loadConfigFromPref();
    /// Settles the consent, and then starts the networks.
    void customStart() { startConcentProcess(); }

    /// The present set-up, in the form of the backend's ads node.
    platform::Json convertToJson() const;

    // For the units

    void setTime(AdUnitPlacement placement, const AdUnitObject& unit);
    void RewardedAdLoaded();

    void describe(Fields& fields) override;

    /// Units use their test ids, and the first network's videos pay even when skipped.
    bool isTesting = false;
    /// The striker whose upgrade an `UpgradeStriker` video pays for.
    int upgradeStrikerNo = 0;

private:
    /// The loaded units that a slot has to offer now.
    struct Selection {
        std::vector<AdUnitObject*> priorityList;
        AdUnitObject* regular = nullptr;
        std::vector<AdUnitObject*> fallBackList;
        /// The formats that were wanted but not loaded.
        std::set<AdUnitType> unfilled;

        AdUnitObject* best() const;
    };
    struct GroupedUnit {
        ZyndarMediationGroup* parentGroup;
        AdUnitObject* adunit;
    };

    void onCreate() override;
    void onPause(bool paused) override;

    void applyAdsNode(const platform::Json& node);
    void applyPlacement(const platform::Json& json);
    ZyndarMediationGroup* getMediationGroup(std::string_view name) const;
    PlacementInformation* findPlacement(AdUnitPlacement placement);

    void startConcentProcess();
    void onConsentUpdated(const std::string& error);
    void onConsentFormDone(const std::string& error);
    void initAdsSystem(bool concent);
    void actualInitAdSystem(bool concent);
    void setTimeBlockForAds(float span);
    bool isTimeBlocked() const { return getTime() - timeBlockPlacedAt < timeBlockForAds; }

    void ShowImpl(AdUnitPlacement placement, Action success, Action failed, std::string_view placementDetails,
                  bool checkTimeBoundation);
    AdUnitObject* chooseUnit(AdUnitPlacement placement, bool checkTimeBoundation);
    Selection getAvailableAdUnit(AdUnitPlacement placement, bool checkTimeBoundation);
    std::optional<GroupedUnit> findGroup(AdUnit unit) const;
    void FailedToShow(const Selection& selection);
    void CheckAndLoadAd();

    void HandleUserEarnedReward(AdPlacement purpose);
    void HandleRewardedAdClosed(AdPlacement purpose);

    static float getTime() { return frameTime().now; }

    bool enableAds = true;
    /// The key of the ads node in the backend's configuration, and of its stored copy.
    std::string adSettingName;

    std::vector<std::unique_ptr<ZyndarMediationGroup>> allMediationGroupList;
    std::vector<PlacementInformation> allPlacements;
    AdPacing pacing_;
    /// Seconds without full-screen ads, from the networks' start.
    int launchDelay = 30;
    bool disableOtherMedGroupFallBack = false;

    bool concentIncomplete = true;
    std::optional<float> lastTimeWentForConcent;
    // The launch block: its span in seconds, and when it began.
    float timeBlockForAds = -1;
    float timeBlockPlacedAt = -1;
    bool firstLaunch = true;
};

} // namespace game
