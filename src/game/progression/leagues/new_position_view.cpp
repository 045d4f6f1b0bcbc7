/*
 * Fills the view of the player's league from the stored league record and takes him through
 * settling the previous one. AssignData empties the view, fills both league blocks and the table,
 * then either starts the promotion or scrolls to the player's row. The previous league's block
 * comes up by a delayed call and locks the view through allowLeaving until its prize is claimed or
 * OK is pressed. A countdown, refreshed on physics steps, asks for the league again when its time
 * is up. All of it reads the one record held by LeagueDataHandler.
 */
#include "game/progression/leagues/new_position_view.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/backend/http_request_handler.h"
#include "game/core/audio_manager.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/progression/leaderboard/league_texts.h"
#include "game/progression/leaderboard/position_data_assigner.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/leagues/league_blocks.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {

namespace {

constexpr float settleDelaySeconds = 1;
constexpr float prevLeagueDelaySeconds = 0.3f;
constexpr float snapDelaySeconds = 0.1f;
constexpr int lastPrizeRank = 20;
constexpr int medalRanks = 3;

LeagueDataHandler& leagues() {
    return *LeagueDataHandler::instance;
}

} // namespace

void NewPositionView::describe(Fields& fields) {
    SCENE_FIELDS(prevLeague, labelImage, labelImageSprite, noteTextObj, crownObject, medalImage, medalImageSprite,
                 prevLeagueSymbolArray, currLeagueSymbolArray, prevLeagueLevelText, prevLeagueRankText,
                 prevLeagueRewardText, prevLeagueCoinRewardImage, prevLeagueGemsRewardImage, currLeagueLevelText,
                 currLeagueTimerText, positionDataPrefab, promotionPrefab, emptyPrefab, parent, myDataMovable,
                 refrenceImage, rect, scrollRect, claimButton, OkButton, promotionParticle);
    // These may be missing from a scene: the gaps then keep the defaults of the header, and
    // headerText is tested before use.
    OPTIONAL_SCENE_FIELDS(headerText, openGap, rowGap);
    SCENE_HANDLER(Button_ClaimReward);
    SCENE_HANDLER(Button_Ok);
}

void NewPositionView::ClearData() {
    promotion.stopAndClear();
    // Delayed calls of an earlier filling would otherwise act on the new one, such as an
    // Active_PrevLeague raising its block too soon.
    cancelCalls();
    // The rows must be gone at once, not at the end of the frame: AssignData refills within the
    // same call, and both fillTable and ChangeIndex rely on the parent's children being the new
    // rows alone.
    for (Node* child : parent->children())
        child->destroyNow();
    mainObj = nullptr;
    positionDataAssigners.clear();
    emptyArray.clear();
    myDataMovable->node().setActive(false);
    prevLeague->setActive(false);
    prevLeagueLevelText->setPlainText("");
    prevLeagueRankText->setPlainText("");
    prevLeagueRewardText->setPlainText("");
    prevLeagueCoinRewardImage->setActive(false);
    prevLeagueGemsRewardImage->setActive(false);
    currLeagueLevelText->setPlainText("");
    currLeagueTimerText->setPlainText("");
    showEmblem(prevLeagueSymbolArray, 0);
    showEmblem(currLeagueSymbolArray, 0);
    isTimerRun = false;
}

void NewPositionView::onDisable() {
    // A promotion cut short by closing is shown again by the next reply: the last rank is still the old one.
    promotion.stopAndClear();
}

void NewPositionView::AssignData() {
    ClearData();
    const std::optional<LeagueLeaderboardData>& record = leagues().leagueLeaderboardData;
    if (!record)
        return;
    const LeagueLeaderboardData& league = *record;
    // Locks the view right away, as the block that explains the lock comes up only 0.3 seconds
    // later.
    allowLeaving(!leagues().previousLeagueWaits());
    callAfter(prevLeagueDelaySeconds, [this] { Active_PrevLeague(); });
    fillPreviousLeague(league);

    setLocalisedString(currLeagueLevelText, [name = leagues().GetLeagueLevelname(league.NewLeagueIndex)] {
        return StringConstants::getLeagueName(name);
    });
    showEmblem(currLeagueSymbolArray, league.NewLeagueIndex);
    // The flag goes first, because showCountdown returns at once without it. The direct call shows
    // the time without waiting for the next physics step.
    isTimerRun = true;
    showCountdown();

    fillTable(league);
    // Without the player's row there is nothing to raise or scroll to, and the stored last rank
    // stays as it was.
    if (!mainObj)
        return;
    // The new rank is not stored here: ChangeIndex still needs the old one as its start, and
    // finishPromotion stores the new one at the end.
    if (league.UserPromoted) {
        startTask(promotion, ChangeIndex());
        return;
    }
    callAfter(snapDelaySeconds, [this] { SnapScroll(); });
    platform::preferences().setInt("LeagueLastRank", league.MyRank);
}

std::string NewPositionView::previousRankText(const LeagueLeaderboardData& league) const {
    return rankOutOf(league.LeagueRank, league.LeagueMaxUsers);
}

void NewPositionView::fillPreviousLeague(const LeagueLeaderboardData& league) {
    LeagueDataHandler& handler = leagues();
    setLocalisedString(prevLeagueLevelText, [name = handler.GetLeagueLevelname(league.OldLeagueIndex)] {
        return StringConstants::getLeagueName(name);
    });
    // The league is copied into the callback, so the text does not depend on the record still
    // being there when the label asks for it. The call is virtual, which lets the match word the
    // rank its own way.
    setLocalisedString(prevLeagueRankText, [this, league] { return previousRankText(league); });
    const LeaguePrize prize = handler.prizeOf(league.LeagueRank, league.OldLeagueIndex);
    const bool paid = prize.type != RewardType::None && prize.value > 0;
    showPrize(prize, claimButton, OkButton, prevLeagueCoinRewardImage, prevLeagueGemsRewardImage,
              *prevLeagueRewardText);
    // Rank 12 with a prize of 50 reads as a reward; rank 12 without a prize, or rank 25 with one,
    // reads as a result.
    if (headerText)
        setLocalisedString(headerText, [paidRank = league.LeagueRank <= lastPrizeRank && paid] {
            return StringConstants::text(paidRank ? "LAST_LEAGUE_REWARD" : "LAST_LEAGUE_RESULT");
        });
    // A settled league passes 0, the same index with which ClearData resets the emblems.
    showEmblem(prevLeagueSymbolArray, handler.previousLeagueWaits() ? league.OldLeagueIndex : 0);
}

/// The medal ranks wear the gold banner, the crown and their medal, to applause; the others a plain banner and a note.
void NewPositionView::Active_PrevLeague() {
    LeagueDataHandler& handler = leagues();
    // The league may have been settled since the view was filled, so the question is asked again
    // when the delay ends.
    if (!handler.previousLeagueWaits()) {
        allowLeaving(true);
        prevLeague->setActive(false);
        return;
    }
    allowLeaving(false);
    // Undoes the disabling by an earlier Button_ClaimReward, as the same button serves every
    // filling.
    setInteractable(claimButton, true);
    const int rank = handler.leagueLeaderboardData->LeagueRank;
    const bool medal = rank >= 1 && rank <= medalRanks;
    // The first picture is the gold banner, the second the plain one; rank 3 takes the first, rank
    // 4 the second.
    labelImage->picture = labelImageSprite.at(medal ? 0 : 1);
    noteTextObj->setActive(!medal);
    crownObject->setActive(medal);
    medalImage->node().setActive(medal);
    if (medal) {
        // Ranks count from 1 and pictures from 0, so rank 3 takes picture 2.
        medalImage->picture = medalImageSprite.at(static_cast<std::size_t>(rank - 1));
        AudioManager::_obj->Play_YouWinClap();
    }
    prevLeague->setActive(true);
}

// Rows are made in the order of the entries, which finishPromotion relies on when it gives the
// ranks back. With a promoted player now at rank 5, his own row holds 5, while entries 6 and 7
// show 5 and 6 for the time being.
void NewPositionView::fillTable(const LeagueLeaderboardData& league) {
    // A reply without the player's own row has nobody to raise.
    const bool rising = league.UserPromoted &&
                        std::ranges::any_of(league.leaderBoardEntries,
                                            [&](const LeaderBoardEntry& entry) { return entry.Rank == league.MyRank; });
    for (const LeaderBoardEntry& entry : league.leaderBoardEntries) {
        const Ref<PositionDataAssigner> row = positionDataPrefab->instantiate(parent.get()).get<PositionDataAssigner>();
        // Only the first entry with the player's rank becomes his row; a second one with the same
        // rank stays an ordinary row.
        const bool mine = !mainObj && entry.Rank == league.MyRank;
        // While promoted, the rows below show the ranks of the table without the player, until he has risen.
        row->rank = rising && entry.Rank > league.MyRank ? entry.Rank - 1 : entry.Rank;
        row->isMyData = mine;
        fillRow(*row, entry, league.NewLeagueIndex);
        row->node().setActive(true);
        row->AssignData();
        if (mine)
            mainObj = row;
    }
    // A place is an index among the parent's children, and separators already put in count as
    // well. With ten children, place 10 puts the separator at the very end, while 11 and -1 are
    // skipped.
    for (const int place : league.promotionZone) {
        if (place < 0 || place > parent->childCount())
            continue;
        Node& separator = promotionPrefab->instantiate(parent.get());
        separator.setActive(true);
        separator.setSiblingIndex(place);
    }
}

void NewPositionView::onPhysicsStep() {
    showCountdown();
}

void NewPositionView::showCountdown() {
    if (!isTimerRun)
        return;
    const std::optional<std::int64_t> left = leagues().millisecondsLeft();
    // Exactly 0 is still shown. A negative time, or none at all, ends the countdown.
    if (left && *left >= 0) {
        currLeagueTimerText->setPlainText(GetTimeStringfromMilliseconnds(*left));
        return;
    }
    // Stops the countdown until the next AssignData. The remembered end keeps a refilled view from
    // asking about the same end again.
    isTimerRun = false;
    refetchOncePerEnd(refetchedEnd, HTTP_STATE::GET_LEAGUE_LEADERBOARD);
}

void NewPositionView::Button_ClaimReward() {
    // Disabled before the claim starts, so a second press cannot claim the prize twice.
    setInteractable(claimButton, false);
    // After a successful claim the block stays for one more second before the view is unlocked.
    if (claimPreviousLeague("LeagueReward", prevLeagueCoinRewardImage, prevLeagueGemsRewardImage))
        callAfter(settleDelaySeconds, [this] { ChangeUpperPanel(); });
}

void NewPositionView::Button_Ok() {
    AudioManager::_obj->Play_ButtonClick();
    leagues().settlePreviousLeague();
    ChangeUpperPanel();
}

void NewPositionView::ChangeUpperPanel() {
    allowLeaving(true);
    prevLeague->setActive(false);
}

} // namespace game
