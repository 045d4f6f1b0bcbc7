#pragma once

#include "game/prelude.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class RewardState;

struct SeasonReward;

/// One reward of a row of the season screen: its pictures by kind, and how its state is shown.
struct SeasonRewardView {
    void describe(Fields& fields);

    Ref<Image> icon;
    Ref<Label> valueText;
    Ref<Node> claimButton;
    /// Collected.
    Ref<Node> tick;
    Ref<Node> lock;
    /// A video reward that needs an ad: the player owns no gold pass.
    Ref<Node> adLabel;
    /// Bursts as the reward is taken.
    Ref<ParticleSystem> collectParticles;
};

/// One row of the season screen.
struct SeasonData {
    void describe(Fields& fields);

    Ref<Node> row;
    Ref<Label> stageLevelText;
    Ref<Image> stageLabelImage;
    /// The lock between this row and the next, with the clips "NormalLock" (at rest), "ActiveLock" (it arrives under
    /// a row that unlocks) and "DeactiveLock" (it opens above that row, and its end makes the row available).
    Ref<Animator> belowLockObj;
    SeasonRewardView free, video;
};

/// The season pass screen: the countdown, the stage, and a row for each stage with its free and video rewards.
class SeasonUIHandler : public Component {
public:
    static inline Instance<SeasonUIHandler> instance;

    Ref<Node> infoPanel;
    /// The messages on show.
    std::vector<Ref<Node>> listGameOBject;

    void describe(Fields& fields) override;

    void CollectFreeReward(int rewardIndex);
    void CollectVideoReward(int rewardIndex);
    /// Pays the video reward of `videoRewardCollectIndex`; the ads call it after a watched video.
    void ClaimReward();
    void GoldPassButtonClick();
    void AnimationCompleteState();
    void AssignData();
    void seasonItemEnable(int index);
    /// The message that an earlier video reward waits to be taken first.
    static constexpr int claimFirstMessage = 0;
    /// The message that a reward paid here was taken on another device first, and its payment given back.
    static constexpr int collectedElsewhereMessage = 8;
    void Button_infoPanel(bool open);
    void Reset();
    /// The back key: it closes the season's help first, and then the season.
    void OnBackPressed();

    static int ConvertValueExtra(int currentValue, int percentange) {
        return currentValue + currentValue * percentange / 100;
    }

private:
    void sayTakenBack();
    void showTakenBack(std::size_t stage, bool isVideo);
    void sayWhyNot(RewardState state);
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onDisable() override;

    void drawRow(std::size_t index);
    void drawReward(const SeasonRewardView& view, const SeasonReward& reward, bool isVideo, std::size_t index);
    void grant(const SeasonReward& reward, bool isVideo, const Node& source);
    void message(const SeasonReward& reward);
    /// Which reward of the row a scroll to it points at.
    enum class Pulse { None, Free, Video };
    void SnapTo(std::size_t index, Pulse pulse = Pulse::None);
    /// Swells the reward's picture and lets it go again; the video's says that it comes first.
    Task ScaleObject(Ref<Node> reward, bool isVideo);
    void settlePulsed();
    Task ResetDiyaCounterView();
    void showLock(std::size_t index, bool shown, const char* trigger);
    void drawLocks(std::size_t index, std::optional<std::size_t>& focus);

    Ref<Label> seasonTimerText, nextStageText, diya_Counter_text, seasonInfoText, SeasonInfoText_note;
    Ref<Slider> sliderValue;
    Ref<ScrollView> scroll;
    Ref<Node> seasonItemObject;
    Ref<Label> messageText;
    Ref<Node> goldPassButton;
    std::vector<SeasonData> seasonDatas;
    /// The stage badge: locked, open, collected.
    std::array<Picture, 3> stageLabel;
    int videoRewardCollectIndex = -1;
    int currentAnimStage = -1;
    bool lockClick = false;
    TaskHandle pulse, messageTimer, scaling;
    /// The picture that `ScaleObject` swells.
    Ref<Node> pulsed;
};

/// The home screen's season card: the stage, how far toward the next, and whether a reward waits.
class AssignSeasonDataOnMainmenu : public Component {
public:
    static inline Instance<AssignSeasonDataOnMainmenu> instance;

    void describe(Fields& fields) override;

    void disableNewText();
    void disableSeasonCliam();
    void SliderAnimation();
    void showSeasonAvailable();

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onDisable() override;

    Task waitingforloadingData();
    void enableAssignSeasonDataOnMainMenu();
    void showCounter();
    void ApplesStageChanged(int stage);
    void ApplesPointsChanged(int points);
    void ApplesSeasonEnableChanged(bool enable);
    void BoosterEnableChanged(bool enable);
    void SaleBoosterEnableChanged(bool enable);

    Ref<Label> nextStageText, diyaCounterText, seasonTimeText, season_update_available_Text;
    Ref<Slider> sliderValue;
    Ref<Node> claimRewardObject, newTextObject, timeTextObject, seasonLayout, seasonAvailable;
    TaskHandle loading;
};

} // namespace game
