#include "game/progression/leagues/league_ladder.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/progression/leaderboard/league_texts.h"
#include "game/progression/league_data_handler.h"

#include <fmt/format.h>

namespace game {

SCENE_COMPONENT(LeagueDataAssigner);
SCENE_COMPONENT(AllLeagueDataHandler);

namespace {

using Text = StringConstants;

std::string bestPrizeText(const LeagueStaticData& league) {
    const std::string word = Text::text(league.prizeValue1stType == RewardType::coins ? "COINS" : "GEMS_2");
    return composedText(Text::Format_Best_Prize, league.prizeValue1st, word);
}

} // namespace

void LeagueDataAssigner::describe(Fields& fields) {
    SCENE_FIELDS(mainLabelImage, activeLabel, TimerLebel, playerObject, legueLevelText, xpRangeText, myRankText,
                 timerText, rewardText, playerXPLevel, playerImage, leagueSymbol);
}

void LeagueDataAssigner::AssignData(const LeagueStaticData& league, std::size_t index, bool isLast) {
    for (std::size_t i = 0; i < leagueSymbol.size(); ++i)
        leagueSymbol[i]->setActive(i == index);
    setLocalisedString(legueLevelText, [name = league.leagueLevelName] { return Text::getLeagueName(name); });
    setLocalisedString(xpRangeText, [isLast, from = league.minXPLevel, to = league.maxXPLevel] {
        return isLast ? composedText(Text::Format_XP_Above, from) : composedText(Text::Format_XP_Range, from, to);
    });

    const std::optional<LeagueLeaderboardData>& record = LeagueDataHandler::instance->leagueLeaderboardData;
    const bool current = record && record->NewLeagueIndex == league.ID;
    showCurrent(current);
    if (current) {
        const PlayerProfileManager& profile = *PlayerProfileManager::instance;
        playerImage->picture = profile.playerImage ? profile.playerImage : profile.defaultPlayer;
        playerXPLevel->setPlainText(std::to_string(EconomyManager::instance->MasterXpLevel));
        setLocalisedString(myRankText, [rank = rankOutOf(record->MyRank, record->MaxUsersAllowed)] {
            return fmt::format("{} {}", Text::text("YOUR_POSITION"), rank);
        });
        rewardText->setPlainText("");
        onPhysicsStep();
        return;
    }
    setLocalisedString(rewardText, [league] { return bestPrizeText(league); });
}

void LeagueDataAssigner::showCurrent(bool current) {
    activeLabel->setActive(current);
    mainLabelImage->setActive(!current);
    playerObject->setActive(current);
    TimerLebel->setActive(current);
    myRankText->node().setActive(current);
    rewardText->node().setActive(!current);
    isTimerRun = current;
    if (!current) {
        playerImage->picture = PlayerProfileManager::instance->defaultPlayer;
        playerXPLevel->setPlainText("");
        myRankText->setPlainText("");
        timerText->setPlainText("");
    }
}

void LeagueDataAssigner::ClearData() {
    for (const Ref<Node>& symbol : leagueSymbol)
        symbol->setActive(false);
    legueLevelText->setPlainText("");
    xpRangeText->setPlainText("");
    rewardText->setPlainText("");
    showCurrent(false);
    rewardText->node().setActive(false);
}

/// The time left of the league that the views below show.
void LeagueDataAssigner::onPhysicsStep() {
    if (!isTimerRun)
        return;
    const std::optional<std::int64_t> left = LeagueDataHandler::instance->millisecondsLeft();
    timerText->setPlainText(GetTimeStringfromMilliseconnds(left.value_or(0)));
}

void AllLeagueDataHandler::describe(Fields& fields) {
    SCENE_FIELDS(leagueDataAssigners, container);
    SCENE_HANDLER(Button_Close);
}

void AllLeagueDataHandler::AssignData() {
    const std::vector<LeagueStaticData>& ladder = LeagueDataHandler::instance->leagueStaticDatas();
    for (std::size_t i = 0; i < leagueDataAssigners.size(); ++i) {
        if (i < ladder.size())
            leagueDataAssigners[i]->AssignData(ladder[i], i, i + 1 == ladder.size());
        else
            leagueDataAssigners[i]->ClearData();
    }
}

void AllLeagueDataHandler::ClearData() {
    for (const Ref<LeagueDataAssigner>& row : leagueDataAssigners)
        row->ClearData();
    container->setVerticalPosition(1);
}

void AllLeagueDataHandler::Button_Close() {
    if (MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->Active_DeActiveAllLeaguePopup(false);
}

} // namespace game
