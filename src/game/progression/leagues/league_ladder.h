#pragma once

#include "game/prelude.h"

namespace game {

struct LeagueStaticData;

/// One league on the ladder: its emblem, name and band of levels; for the player's league his picture, level,
/// position and the time left, for any other the best prize that it offers.
class LeagueDataAssigner : public Component {
public:
    void describe(Fields& fields) override;
    /// `index` is the league's place on the ladder, from 0.
    void AssignData(const LeagueStaticData& league, std::size_t index, bool isLast);
    void ClearData();

private:
    void onPhysicsStep() override;
    void showCurrent(bool current);

    Ref<Node> mainLabelImage, activeLabel, TimerLebel, playerObject;
    Ref<Label> legueLevelText, xpRangeText, myRankText, timerText, rewardText, playerXPLevel;
    Ref<Image> playerImage;
    /// Every league's emblem; this row shows its own.
    std::vector<Ref<Node>> leagueSymbol;
    bool isTimerRun = false;
};

/// The ladder of every league, with the player's own lit. Filled each time it opens, and by a league reply that
/// refills the views below it.
class AllLeagueDataHandler : public Component {
public:
    static inline engine::Instance<AllLeagueDataHandler> instance;

    void describe(Fields& fields) override;
    void AssignData();
    void ClearData();

private:
    void onCreate() override { instance = this; }
    void onEnable() override { AssignData(); }
    void onDisable() override { ClearData(); }
    void Button_Close();

    std::vector<Ref<LeagueDataAssigner>> leagueDataAssigners;
    Ref<ScrollView> container;
};

} // namespace game
