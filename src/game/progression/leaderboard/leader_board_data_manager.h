#pragma once

#include "game/prelude.h"

#include <optional>

namespace game {

class PositionDataAssigner;
struct LeaderBoardPlayerData;
enum class FetchFault;

/// The leaderboard screen: today's coins, the player's league and the world's coins. Each tab fetches its rows when
/// chosen, shows a wait ring meanwhile and its error text if the fetch cannot be made or fails. The league tab shows
/// the previous league's result until it is settled, the current league and its time left.
class LeaderBoardDataManager : public Component {
public:
    enum Tab { Today, MyLeague, World };
    static constexpr std::size_t rowsPerList = 35;

    static inline engine::Instance<LeaderBoardDataManager> instance;

    int currentTabSelected = Today;

    void describe(Fields& fields) override;
    void selectTab(int tab);
    /// A tab's fetch has ended.
    void ActiveLeaderBoard(int tab, FetchFault fault);

private:
    void onEnable() override;
    void onDisable() override { reset(); }
    void onPhysicsStep() override;

    void reset();
    /// The tab's error block, with the text that says what went wrong.
    void showError(Tab tab, std::string_view textKey);
    void AssignCoinBoard(Tab tab);
    void AssignMyLeagueLeaderBoard();
    void ClearData();
    void showCountdown();
    void Button_ClaimReward();
    void Button_Ok();
    void Button_ViewAllLeague();
    void ChangeUpperPanel();
    std::vector<Ref<PositionDataAssigner>>& rowsOf(Tab tab);
    /// The marks of the ranks that a coin board leaves out between two of its rows, by tab.
    std::vector<Ref<Node>>& gapsOf(Tab tab) { return tab == Today ? todayGaps : worldGaps; }

    std::vector<Ref<Node>> LeaderBoardPanel, mainButton, errorText, lists;
    /// The texts of the error blocks, by tab.
    std::vector<Ref<Label>> errorMessage;
    Ref<Node> loadingPanel, mainPanel, prevLeague, currLeague, parent, positionDataPrefab, promotionPrefab, gapPrefab;
    Ref<Node> prevLeagueCoinRewardImage, prevLeagueGemsRewardImage, claimButton, OkButton;
    std::vector<Ref<Node>> prevLeagueSymbolArray, currLeagueSymbolArray;
    Ref<Label> titleTimerText, prevLeagueLevelText, prevLeagueRankText, prevLeagueRewardText, currLeagueLevelText,
        currLeagueTimerText;
    /// The own rows pinned below the today, league and world lists.
    std::vector<Ref<PositionDataAssigner>> mineRows;

    std::vector<Ref<PositionDataAssigner>> todayRows, worldRows, leagueRows;
    std::vector<Ref<Node>> todayGaps, worldGaps;
    bool isTimerRun = false;
    /// The league end that the countdown has asked the backend about: each end is asked once.
    std::optional<std::int64_t> refetchedEnd;
};

} // namespace game
