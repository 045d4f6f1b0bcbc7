#pragma once

#include "game/progression/leagues/new_position_view.h"

namespace game {

/// The menu's new-position popup. The menu opens it on a league reply; it fills each time it opens, and while the
/// previous league waits to be settled it cannot be closed.
class NewPositionHandler : public NewPositionView {
public:
    static inline engine::Instance<NewPositionHandler> instance;

    void describe(Fields& fields) override;
    using NewPositionView::AssignData;

private:
    void onCreate() override { instance = this; }
    void onEnable() override { AssignData(); }
    void allowLeaving(bool allowed) override;
    void Button_ViewAllLeague();
    void Button_Close();
    /// The ladder opened over it goes first; while the previous league waits to be settled it holds the press.
    void OnBackPressed();
};

/// The same view in the match, behind the result's league button. It shows a wait ring until the league arrives,
/// and the network's error if it cannot.
class NewPositionInGameHandler : public NewPositionView {
public:
    static inline engine::Instance<NewPositionInGameHandler> instance;

    void describe(Fields& fields) override;
    /// The league reply has arrived, or could not be had.
    void AssignData(bool error);
    void hideButton();

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onDisable() override;
    std::string previousRankText(const LeagueLeaderboardData& league) const override;
    void Button_ViewAllLeague();

    Ref<Node> viewAllLeaugeButton_Obj, loadingObj, mainPanelObj, NetworkObj;
};

} // namespace game
