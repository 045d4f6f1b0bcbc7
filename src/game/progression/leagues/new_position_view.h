#pragma once

#include "game/prelude.h"

#include <optional>

namespace game {

class PositionDataAssigner;
struct LeagueLeaderboardData;

/// The player's league after a change: the previous league's result with its prize until it is settled, the current
/// league with its time left, and its table. When the backend reports a promotion, the player's row rises from the
/// place that he was last shown at to his new one, and only then is that place forgotten.
///
/// The menu and the match each have one (`NewPositionHandler`, `NewPositionInGameHandler`); they differ only in how
/// the view is left and in how the previous rank reads.
class NewPositionView : public Component {
public:
    void describe(Fields& fields) override;
    /// Empties the table and the blocks. Filling always starts with it, so that the table never holds a row twice.
    void ClearData();

protected:
    /// Fills from the league record; nothing shows without one.
    void AssignData();
    void onPhysicsStep() override;
    void onDisable() override;

    /// The result block is up and must be settled before the view may be left, or it has been settled.
    virtual void allowLeaving(bool /*allowed*/) {}
    /// The previous rank out of the previous league's places.
    virtual std::string previousRankText(const LeagueLeaderboardData& league) const;

    void Button_ClaimReward();
    void Button_Ok();
    void ChangeUpperPanel();

    Ref<Node> prevLeague;
    Ref<Label> headerText;

private:
    void fillPreviousLeague(const LeagueLeaderboardData& league);
    void Active_PrevLeague();
    void fillTable(const LeagueLeaderboardData& league);
    void showCountdown();

    // The promotion, in promotion_move.cpp
    Task ChangeIndex();
    Node& addGap(int siblingIndex, bool open);
    void SnapTo(const Node& target);
    void SnapScroll();
    bool isVisible(const Node& target) const;
    void finishPromotion();

    Ref<Image> labelImage, medalImage;
    std::vector<Picture> labelImageSprite, medalImageSprite;
    Ref<Node> noteTextObj, crownObject, prevLeagueCoinRewardImage, prevLeagueGemsRewardImage, claimButton, OkButton;
    std::vector<Ref<Node>> prevLeagueSymbolArray, currLeagueSymbolArray;
    Ref<Label> prevLeagueLevelText, prevLeagueRankText, prevLeagueRewardText, currLeagueLevelText, currLeagueTimerText;
    Ref<Node> positionDataPrefab, promotionPrefab, emptyPrefab, parent, refrenceImage, rect;
    Ref<PositionDataAssigner> myDataMovable;
    Ref<ScrollView> scrollRect;
    Ref<ParticleSystem> promotionParticle;
    /// A row's height, which an open gap takes, and the table's spacing, which a closed one gives back.
    float openGap = 96;
    float rowGap = 10;

    /// The player's row in the table; none when the reply holds none.
    Ref<PositionDataAssigner> mainObj;
    /// The table's rows as they stood when the promotion began, and the gaps that it opened.
    std::vector<Ref<Node>> positionDataAssigners, emptyArray;
    TaskHandle promotion;
    bool isTimerRun = false;
    /// The league end that the countdown has asked the backend about: each end is asked once.
    std::optional<std::int64_t> refetchedEnd;
};

} // namespace game
