/*
 * Runs the leaderboard screen with its three tabs: today's coins, the player's league and the
 * world. Choosing a tab clears the old contents and sends a request; ActiveLeaderBoard later takes
 * the outcome and shows either an error or the rows. The coin tabs read lists held by HttpRequest
 * and reuse their rows, while the league tab reads LeagueDataHandler and builds its rows anew at
 * each fill. The league tab also carries the previous league's prize and a countdown, which asks
 * for new data when the league ends.
 */
#include "game/progression/leaderboard/leader_board_data_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/rankings.h"
#include "game/core/audio_manager.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/leaderboard/league_texts.h"
#include "game/progression/leaderboard/position_data_assigner.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/leagues/league_blocks.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {

SCENE_COMPONENT(LeaderBoardDataManager);

namespace {

constexpr float settleDelaySeconds = 1;

// Dereferences without a check, so the handler must exist before any league method of this screen
// runs.
LeagueDataHandler& leagues() {
    return *LeagueDataHandler::instance;
}

} // namespace

void LeaderBoardDataManager::describe(Fields& fields) {
    SCENE_FIELDS(LeaderBoardPanel, mainButton, errorText, errorMessage, lists, loadingPanel, mainPanel, prevLeague,
                 currLeague, parent, positionDataPrefab, promotionPrefab, gapPrefab, prevLeagueCoinRewardImage,
                 prevLeagueGemsRewardImage, claimButton, OkButton, prevLeagueSymbolArray, currLeagueSymbolArray,
                 titleTimerText, prevLeagueLevelText, prevLeagueRankText, prevLeagueRewardText, currLeagueLevelText,
                 currLeagueTimerText, mineRows);
    SCENE_HANDLER(selectTab);
    SCENE_HANDLER(Button_ClaimReward);
    SCENE_HANDLER(Button_Ok);
    SCENE_HANDLER(Button_ViewAllLeague);
}

void LeaderBoardDataManager::onEnable() {
    instance = this;
    // With leagues off, the league button is hidden and the screen opens on today's board, so the
    // tab cannot be reached by pressing.
    const bool leagues = PlayerProfileManager::instance->isLeagueSystemActive;
    mainButton[MyLeague]->setActive(leagues);
    selectTab(leagues ? MyLeague : Today);
}

void LeaderBoardDataManager::selectTab(int tab) {
    if (tab < Today || tab > World)
        return;
    AudioManager::_obj->Play_TabButtonClick();
    currentTabSelected = tab;
    // The chosen tab's button is disabled, so pressing it again cannot send a second request while
    // it is selected.
    for (std::size_t i = 0; i < mainButton.size(); ++i)
        setInteractable(mainButton[i], static_cast<int>(i) != tab);
    // Cleared before the request goes, so that rows of the previous tab do not stand under the
    // loading panel.
    reset();
    const bool online = platform::device().isNetworkReachable();
    if (online && PlayerProfileManager::instance->isUserPresent()) {
        loadingPanel->setActive(true);
        // Indexed by the tab number, so the order here must follow that of Tab.
        static constexpr HTTP_STATE operations[] = {HTTP_STATE::UPDATE_TODAY_LEADERBOARD,
                                                    HTTP_STATE::GET_LEAGUE_LEADERBOARD_FOR_LB,
                                                    HTTP_STATE::UPDATE_WORLD_LEADERBOARD};
        HttpRequestHandler::Instance()->addHttpRequest(operations[tab]);
        return;
    }
    // Nothing was sent, so no answer will come to open the panel: it is opened here with the
    // reason. Being offline takes precedence over having no profile.
    LeaderBoardPanel[static_cast<std::size_t>(tab)]->setActive(true);
    loadingPanel->setActive(false);
    showError(static_cast<Tab>(tab), online ? "Leaderboard_NoProfile" : "CHECK_YOUR_INTERNET_CONNECTION");
}

void LeaderBoardDataManager::showError(Tab tab, std::string_view textKey) {
    const auto index = static_cast<std::size_t>(tab);
    // The text function keeps its own copy of the key, because the string_view may not outlive
    // this call.
    setLocalisedString(errorMessage[index], [key = std::string(textKey)] { return StringConstants::text(key); });
    errorText[index]->setActive(true);
    if (tab == MyLeague)
        mainPanel->setActive(false);
}

// Hides all panels, errors, coin rows and gap marks, and empties the downloaded coin lists. Coin
// rows are hidden, not destroyed, since AssignCoinBoard takes them up again. League rows are left
// to ClearData at the next league fill.
void LeaderBoardDataManager::reset() {
    for (std::size_t i = 0; i < LeaderBoardPanel.size(); ++i) {
        LeaderBoardPanel[i]->setActive(false);
        errorText[i]->setActive(false);
    }
    HttpRequest::todayLeaderBoardData.clear();
    HttpRequest::worldLeaderBoardData.clear();
    HttpRequest::countryLeaderBoardData.clear();
    for (Tab tab : {Today, World}) {
        for (const Ref<PositionDataAssigner>& row : rowsOf(tab))
            row->node().setActive(false);
        for (const Ref<Node>& gap : gapsOf(tab))
            gap->setActive(false);
    }
    for (const Ref<PositionDataAssigner>& mine : mineRows)
        mine->node().setActive(false);
}

std::vector<Ref<PositionDataAssigner>>& LeaderBoardDataManager::rowsOf(Tab tab) {
    return tab == Today ? todayRows : tab == World ? worldRows : leagueRows;
}

// Takes the outcome of a fetch for `tab`, which need not be the tab now selected, as the player
// may have moved on while it was under way.
void LeaderBoardDataManager::ActiveLeaderBoard(int tab, FetchFault fault) {
    if (tab < Today || tab > World)
        return;
    loadingPanel->setActive(false);
    setInteractable(mainButton[static_cast<std::size_t>(tab)], tab != currentTabSelected);
    LeaderBoardPanel[static_cast<std::size_t>(tab)]->setActive(true);
    // An outcome for a tab no longer selected goes no further: it neither shows an error nor fills
    // rows.
    if (tab != currentTabSelected)
        return;
    // A refusal by the services gets its own text; every other fault is reported as a failed
    // connection.
    if (fault != FetchFault::none)
        return showError(static_cast<Tab>(tab),
                         fault == FetchFault::refused ? "Leaderboard_Refused" : "Cant_Connect_msg");
    if (tab != MyLeague)
        return AssignCoinBoard(static_cast<Tab>(tab));
    mainPanel->setActive(true);
    AssignMyLeagueLeaderBoard();
}

/// The top rows and those around the player; his own row is pinned below the list when it is not among the first.
void LeaderBoardDataManager::AssignCoinBoard(Tab tab) {
    // An own rank of 4 stays in the list; from 5 on the row is pinned. Without an own entry
    // nothing is pinned.
    constexpr int lastRankInList = 4;
    const std::vector<LeaderBoardPlayerData>& list =
        tab == Today ? HttpRequest::todayLeaderBoardData : HttpRequest::worldLeaderBoardData;
    const LeaderBoardPlayerData* own = HttpRequest::getMineData(list);
    const bool pinned = own && own->rank > lastRankInList;
    std::vector<Ref<PositionDataAssigner>>& rows = rowsOf(tab);
    const Ref<Node>& content = lists[static_cast<std::size_t>(tab)];
    const auto show = [](PositionDataAssigner& row, const LeaderBoardPlayerData& data, bool mine) {
        // Rows are reused between fills, so the old contents are cleared before the new values go
        // in.
        row.ClearData();
        row.rank = data.rank;
        row.playerName = data.name;
        row.playerImageValue = data.playerImageValue;
        row.playerUrl = data.playerUrl;
        row.xpLevel = data.xpLevel;
        row.coin = data.coinsValue;
        row.flag = data.countryFlag;
        row.isMyData = mine;
        row.node().setActive(true);
        row.AssignData();
    };
    // Rows and gap marks take the first places of the list, in order; the unused ones stay hidden after them.
    std::vector<Ref<Node>>& gaps = gapsOf(tab);
    // `used` and `gapsUsed` count what is taken from each pool, while `place` counts both together
    // as positions in the list. Ranks 1 to 4 take places 0 to 3, a gap takes 4 and rank 9 takes 5.
    std::size_t used = 0, gapsUsed = 0;
    int place = 0, lastRank = 0;
    for (const LeaderBoardPlayerData& data : list) {
        if (used == rowsPerList)
            break;
        // The own row pinned below leaves no ranks out: it shows them.
        const bool ranksLeftOut = lastRank > 0 && data.rank > lastRank + 1;
        // Updated before the own row is skipped, so its rank still counts as seen. With ranks 9,
        // 10 and 11 and the player at 10, no gap appears before 11.
        lastRank = data.rank;
        if (pinned && data.isMine)
            continue;
        if (ranksLeftOut) {
            // Gap marks are created only when the pool runs out, and stay in it for later fills.
            if (gaps.size() == gapsUsed)
                gaps.push_back(&gapPrefab->instantiate(content.get()));
            Node& gap = *gaps[gapsUsed++];
            gap.setActive(true);
            gap.setSiblingIndex(place++);
        }
        if (rows.size() == used)
            rows.push_back(positionDataPrefab->instantiate(content.get()).get<PositionDataAssigner>());
        PositionDataAssigner& row = *rows[used++];
        show(row, data, data.isMine);
        // A reused row may stand anywhere among its siblings from an earlier fill, so its place is
        // set every time.
        row.node().setSiblingIndex(place++);
    }
    const Ref<PositionDataAssigner>& mine = mineRows[static_cast<std::size_t>(tab)];
    mine->node().setActive(pinned);
    if (pinned)
        show(*mine, *own, true);
}

// Empties the league tab before a fill. Destroying the parent's children also removes the
// separators, which no list holds, and emptying leagueRows drops the references to destroyed rows.
// The header falls back to the current league with blank texts, which is what remains if there is
// no data to fill in.
void LeaderBoardDataManager::ClearData() {
    for (const Ref<PositionDataAssigner>& row : leagueRows)
        row->node().destroy();
    leagueRows.clear();
    for (Node* child : parent->children())
        child->destroy();
    prevLeague->setActive(false);
    currLeague->setActive(true);
    prevLeagueLevelText->setPlainText("");
    prevLeagueRankText->setPlainText("");
    prevLeagueRewardText->setPlainText("");
    prevLeagueCoinRewardImage->setActive(false);
    prevLeagueGemsRewardImage->setActive(false);
    currLeagueLevelText->setPlainText("");
}

void LeaderBoardDataManager::AssignMyLeagueLeaderBoard() {
    ClearData();
    LeagueDataHandler& handler = leagues();
    if (!handler.leagueLeaderboardData)
        return;
    const LeagueLeaderboardData& league = *handler.leagueLeaderboardData;

    // Decides which half of the header shows: a previous league not yet settled comes first, and
    // the current one appears after claiming or pressing OK.
    const bool waits = handler.previousLeagueWaits();
    prevLeague->setActive(waits);
    currLeague->setActive(!waits);
    setInteractable(claimButton, true);
    showEmblem(prevLeagueSymbolArray, waits ? league.OldLeagueIndex : 0);
    setLocalisedString(prevLeagueLevelText, [name = handler.GetLeagueLevelname(league.OldLeagueIndex)] {
        return StringConstants::getLeagueName(name);
    });
    // The values are captured by copy, so the text function does not depend on league data that a
    // later reply may replace.
    setLocalisedString(prevLeagueRankText, [rank = league.LeagueRank, places = league.LeagueMaxUsers] {
        return previousRankText(rank, places);
    });
    showPrize(handler.prizeOf(league.LeagueRank, league.OldLeagueIndex), claimButton, OkButton,
              prevLeagueCoinRewardImage, prevLeagueGemsRewardImage, *prevLeagueRewardText);

    setLocalisedString(currLeagueLevelText, [name = handler.GetLeagueLevelname(league.NewLeagueIndex)] {
        return StringConstants::getLeagueName(name);
    });
    showEmblem(currLeagueSymbolArray, league.NewLeagueIndex);
    // Must be set before the call, since showCountdown shows only dashes while the timer is off.
    isTimerRun = true;
    showCountdown();

    // A reply without the player's own row shows no own row.
    const LeaderBoardEntry* own = nullptr;
    for (const LeaderBoardEntry& entry : league.leaderBoardEntries) {
        const Ref<PositionDataAssigner> row = positionDataPrefab->instantiate(parent.get()).get<PositionDataAssigner>();
        row->rank = entry.Rank;
        fillRow(*row, entry, league.NewLeagueIndex);
        // Only the first entry with the player's rank counts as his, so a second entry sharing
        // that rank is not marked as well.
        row->isMyData = entry.Rank == league.MyRank && !own;
        if (row->isMyData) {
            own = &entry;
            platform::preferences().setInt("LeagueLastRank", entry.Rank);
        }
        row->node().setActive(true);
        row->AssignData();
        leagueRows.push_back(row);
    }
    const Ref<PositionDataAssigner>& mine = mineRows[MyLeague];
    mine->node().setActive(own != nullptr);
    if (own) {
        mine->ClearData();
        // Every entry added exactly one row, in the same order, so the entry's offset in the data
        // is also its row's index. Copying from the finished row carries over what fillRow worked
        // out, the reward included.
        const PositionDataAssigner& source =
            *leagueRows[static_cast<std::size_t>(own - league.leaderBoardEntries.data())];
        mine->rank = source.rank;
        mine->playerImageValue = source.playerImageValue;
        mine->playerName = source.playerName;
        mine->xpLevel = source.xpLevel;
        mine->coin = source.coin;
        mine->type = source.type;
        mine->rewardValue = source.rewardValue;
        mine->isMyData = true;
        mine->AssignData();
    }
    // Separators between the zones, at their places among the rows. The rows of an earlier fill may still stand
    // before them, destroyed but not yet gone, so the places count from the first row of this one.
    const int first = leagueRows.empty() ? parent->childCount() : leagueRows.front()->node().siblingIndex();
    for (const int place : league.promotionZone) {
        // A place just past the last child is allowed and puts the separator at the end; one
        // beyond that is skipped.
        if (place < 0 || place > parent->childCount() - first)
            continue;
        Node& separator = promotionPrefab->instantiate(parent.get());
        separator.setActive(true);
        // Places count separators already inserted. With places 3 and 8, the first stands after
        // three rows, and the second after seven rows and the first separator.
        separator.setSiblingIndex(first + place);
    }
}

void LeaderBoardDataManager::onPhysicsStep() {
    showCountdown();
}

void LeaderBoardDataManager::showCountdown() {
    const LeagueDataHandler& handler = leagues();
    // Before the first league fill, or after the countdown has ended, the title shows dashes.
    if (!isTimerRun || !handler.leagueLeaderboardData) {
        titleTimerText->setPlainText("--:--");
        return;
    }
    const std::int64_t left = *handler.millisecondsLeft();
    // Exactly zero still counts as running; the league is over at the first negative reading.
    if (left >= 0) {
        currLeagueTimerText->setPlainText(GetTimeStringfromMilliseconnds(left));
        titleTimerText->setPlainText(GetTimeStringfromMilliseconndsForTitle(left));
        return;
    }
    // Turned off before the refetch, so the following physics steps stop at the check above until
    // a new fill turns the timer on again.
    isTimerRun = false;
    titleTimerText->setPlainText("--:--");
    refetchOncePerEnd(refetchedEnd, HTTP_STATE::GET_LEAGUE_LEADERBOARD_FOR_LB);
}

void LeaderBoardDataManager::Button_ClaimReward() {
    // Disabled before the claim is made, so a second press cannot claim again. If the claim does
    // not go through, the button stays disabled until the next league fill.
    setInteractable(claimButton, false);
    // Only a successful claim changes the header, and the previous league stays in view for the
    // delay.
    if (claimPreviousLeague("LBReward", prevLeagueCoinRewardImage, prevLeagueGemsRewardImage))
        callAfter(settleDelaySeconds, [this] { ChangeUpperPanel(); });
}

void LeaderBoardDataManager::Button_ViewAllLeague() {
    AudioManager::_obj->Play_ButtonClick();
    if (MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->Active_DeActiveAllLeaguePopup(true);
}

// Closes a previous league without the claim step: it is settled in the handler first, then the
// header moves on at once.
void LeaderBoardDataManager::Button_Ok() {
    AudioManager::_obj->Play_ButtonClick();
    leagues().settlePreviousLeague();
    ChangeUpperPanel();
}

// Swaps the two halves of the header only. The current league's texts were already filled along
// with the previous one's, so no new fetch is needed.
void LeaderBoardDataManager::ChangeUpperPanel() {
    prevLeague->setActive(false);
    currLeague->setActive(true);
}

} // namespace game
