#pragma once

#include "engine/signal.h"
#include "game/core/stand_in.h"
#include "game/core/won_skins.h"
#include "platform/json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The numbers are stored and sent.
enum class SeasonRewardType {
    Coin,
    Gems,
    StrikerSkin,
    PuckSkin,
    Boards,
    PhotoFrame,
    Avatars,
    /// The gold name; on the video track of a later season, aim boosters for a pass owner.
    ExtraCoin,
    /// `value` hours without ads.
    NoAds,
    AIM_BOOSTER
};

enum class RewardState { Lock, Collected, Avaliable, Unlock, Animation };

/// One of the two rewards of a stage.
struct SeasonReward {
    SeasonRewardType type = SeasonRewardType::Coin;
    /// The item's id, for the item kinds.
    int id = 0;
    /// Coins, gems or aim boosters; hours for `NoAds`.
    int value = 0;
    Picture icon;
    /// A puck skin's whole set.
    Picture puckIcon2;
    Picture texture;
    std::string name;
    RewardState state = RewardState::Lock;
    /// The ledger key of the device that took it, once taken: two devices that took it while neither knew of the
    /// other's claim are told apart by it, and one that sent its own claim finds it again in the server's copy.
    std::string claimedBy;
};

/// One stage of the season pass, with its free reward and its video reward.
struct SeasonStage {
    int requiredPoints = 0;
    SeasonReward free;
    SeasonReward video;
};

/// The season pass: the stage table of this build, the player's points and stage, the state of every reward, and the
/// season items won. The schedule that says whether a season runs is in `season_schedule.cpp`.
class SeasonHandler : public WonSkins {
public:
    static constexpr int stageCount = 20;
    static constexpr const char* storageKey = "SeasonData";
    /// The preference that holds the start of the season that the player's copy was last reset for, as decimal text.
    static constexpr const char* seasonStartKey = "ServerSeaonStartime";
    static constexpr int lastSeasonSkin = 20;
    static constexpr int firstSeasonBoard = 100;
    static constexpr int firstProfileValue = 100;

    static inline StandIn<SeasonHandler> instance;
    static inline bool IsSeasonEnable = false;
    /// The season whose stage table this build carries.
    static inline int seasonIndex = 56;
    /// Set back to `seasonIndex` by every reset.
    static inline int currentSeasonIndex = 56;
    /// Added since the start; the menu's fly-in shows them.
    static inline int SeasonPoints = 0;
    static inline bool diwali_bonus = false;

    // The schedule. Times are milliseconds after `EpochBase`.
    static inline int server_SeasonID = -1;
    static inline int next_server_SeasonID = 0;
    static inline std::int64_t server_SeasonStartTime = 0;
    static inline std::int64_t server_SeasonNoofDay = 0; // the end, despite its name
    static inline bool isTimerRun = false;
    /// The length of the extra video-reward window, in milliseconds: an hour, despite its name.
    static constexpr std::int64_t endRewardsHours = 3'600'000;

    static inline engine::Signal<std::string> seasonTimerEvent;
    static inline engine::Signal<int> seasonStageEvent;
    static inline engine::Signal<int> seasonPointsEvent;
    static inline engine::Signal<bool> seasonSeasonEnableEvent;
    /// A restored or merged copy was taken in while the game ran.
    static inline engine::Signal<> copyTakenInEvent;
    /// The coins, gems or aim boosters of a reward that another device took first were taken back, as that copy was
    /// taken in: the reward's stage, and whether it is the video reward. Raised before `copyTakenInEvent`.
    static inline engine::Signal<std::size_t, bool> takenBackEvent;

    SeasonHandler();

    std::vector<SeasonStage> seasonStages;
    /// Entry i is board 100 + i.
    std::vector<BoardSkin> boardSkinList;
    std::string timerValue = "0";
    /// The whole seconds that `timerValue` shows, once step() has formatted it.
    std::int64_t shownSecondsLeft = -1;

    /// For a win, by arena or by the computer's difficulty.
    std::array<int, 8> onlineRewardPoint{5, 5, 5, 5, 5, 5, 5, 5};
    int pwfRewardPoint = 5;
    int looseRewardPoint = 2;
    int challengeRewardPoint = 3;

    int MyRewardPoint() const { return myRewardPoint; }
    void setMyRewardPoint(int points);
    int MyCurrentStage() const { return myCurrentStage; }
    /// Stores at most 20, but tells the listeners what it was given.
    void setMyCurrentStage(int stage);
    const std::string& TimerValue() const { return timerValue; }
    void setTimerValue(std::string text);
    static void setSeasonEnable(bool enable);
    static int getCurrentStage() { return instance->myCurrentStage + 1; }
    static bool diwaliBonus() { return diwali_bonus; }

    /// A launch of the game begins from the stage table, with no season known.
    static void restart();
    /// At the start of the game: points and stage from the profile, the stored states, the two windows.
    void start();
    void AddSeasonPoint(int points);
    void updateSeasonPoint();
    void CheckRewardUnlock();
    /// After a free claim: spends the stage's points and moves one stage on, if they are there.
    void updateSeasonPoint_AT_COLLECT_REWARD();
    /// The end of a row's unlock animation makes both of its rewards available.
    void AnimationCompleteState();
    float getSliderValue() const;
    /// Null once the track is finished.
    const SeasonStage* currentStage() const;

    void SaveDataSeason(bool saveDataOnServer);
    void LoadDataSeason();
    /// Takes in the copy that a restore has put in the document: its states, and the season that it belongs to with
    /// its points and stage, where it carries them. Coins, gems or aim boosters that this device paid for a reward
    /// that the merged copy shows taken by another device first are taken back, and the player is told.
    void takeInRestoredCopy();
    /// Whether a payment was taken back since the season screen last said so. It is stored with the give-back, so
    /// that the screen says it though the launch that took the payment back was killed.
    static bool wasTakenBackElsewhere();
    /// The season screen has said so, or the season's progress went.
    static void forgetTakenBack();
    void LoadListData();
    std::string GetSeasonDataString() const;
    /// Adds a won item to its list; other kinds add nothing.
    void keep(const SeasonReward& reward);

    Picture getStrikerSkinIcon(int skinValue) const override;
    Picture getPuckSkinIcon(int skinValue) const override;
    Picture getPuckSingleSkinIcon(int skinValue) const override;
    Picture getFrameIcon(int ID) const override;
    Picture getAvatarIcon(int ID) const override;
    std::string getStrikerName(int skinValue) const override;
    std::string getSeasonPuckName(int skinValue) const override;

    // The schedule
    static void setConfig(const platform::Json& config);
    static bool CheckSeasonOver();
    static std::string GetTimeStringfromMilliseconnds(std::int64_t milliseconds);
    /// Each physics step: the countdown, and the ends of the two windows.
    void step();
    /// The countdown again, in the language now in use.
    void formatTimerAgain();
    /// The season ended: its points, stage, states and items go.
    void ResetValuesasDefault();
    /// A new season began.
    void ResetSeasonData();
    void openNoAdsWindow(int hours);

    static std::int64_t convertHourToMilisecond(int hours) { return std::int64_t{hours} * 3'600'000; }
    static std::int64_t convertMinutesToMilisecond(int minutes) { return std::int64_t{minutes} * 60'000; }

private:
    static void NewSeason(const platform::Json& config);
    static void OldSeason(const platform::Json& config);
    static void takeSeason(const platform::Json& config, const char* startKey, const char* endKey, const char* idKey);
    void resetProgress();
    void closeNoAdsWindow();
    void restoreNoAdsWindow();
    void restoreExtraRewardWindow();
    void closeExtraRewardWindow();
    void loadStageTable();
    /// Takes back what this device paid for a reward that another device took first. False if it is the player's
    /// once however often it was taken.
    bool giveBack(const SeasonReward& reward);
    const SeasonReward* findReward(SeasonRewardType type, int id) const;

    int myRewardPoint = 0;
    int myCurrentStage = 0;
    std::optional<std::int64_t> noAdsEnd;
    /// The end of the extra video-reward window found in the preferences, on the device's local clock.
    std::optional<std::int64_t> endExtraRewardTime;
};

} // namespace game
