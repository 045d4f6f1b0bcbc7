#include "game/progression/leagues/league_blocks.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

#include "game/ads_analytics/reports.h"
#include "game/backend/http_request_handler.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_adder.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/claims.h"
#include "game/progression/leaderboard/position_data_assigner.h"
#include "game/progression/league_data_handler.h"

namespace game {

void showEmblem(const std::vector<Ref<Node>>& emblems, int index) {
    for (std::size_t i = 0; i < emblems.size(); ++i)
        emblems[i]->setActive(static_cast<int>(i) + 1 == index);
}

void setInteractable(const Ref<Node>& button, bool interactable) {
    if (const Ref<Button> control = button->get<Button>())
        control->setInteractable(interactable);
}

void showPrize(const LeaguePrize& prize, const Ref<Node>& claimButton, const Ref<Node>& okButton,
               const Ref<Node>& coinIcon, const Ref<Node>& gemIcon, Label& value) {
    const bool paid = prize.type != RewardType::None && prize.value > 0;
    claimButton->setActive(paid);
    okButton->setActive(!paid);
    coinIcon->setActive(paid && prize.type == RewardType::coins);
    gemIcon->setActive(paid && prize.type == RewardType::gems);
    value.setPlainText(std::to_string(paid ? prize.value : 0));
}

void fillRow(PositionDataAssigner& row, const LeaderBoardEntry& entry, int leagueIndex) {
    row.playerImageValue = entry.avatarId;
    row.playerName = entry.Name;
    row.playerUrl = entry.imgUrl;
    row.xpLevel = entry.XP;
    row.coin = entry.Coins;
    const LeaguePrize won = LeagueDataHandler::instance->prizeOf(entry.Rank, leagueIndex);
    row.type = won.type;
    row.rewardValue = won.value;
}

bool claimPreviousLeague(std::string_view gemsSource, const Ref<Node>& coinIcon, const Ref<Node>& gemIcon) {
    const std::optional<LeaguePrize> prize = LeagueDataHandler::instance->settlePreviousLeague();
    if (!prize)
        return false;
    AudioManager::_obj->Play_ClaimCoin();
    const bool coins = prize->type == RewardType::coins;
    const int value = static_cast<int>(prize->value);
    EconomyManager& economy = *EconomyManager::instance;
    if (coins) {
        economy.AddCoins(value, false, false);
        reportCoinsSource(value, "LeagueReward");
    } else if (prize->type == RewardType::gems) {
        economy.AddDiamonds(value);
        reportGemsSource(value, gemsSource);
    }
    // The match has no counters to fly to; the amounts are added all the same.
    if (prize->type != RewardType::None && MenuClaims::instance && MenuClaims::instance->coinAdder)
        MenuClaims::instance->coinAdder->addCoin((coins ? coinIcon : gemIcon)->position(), value,
                                                 coins ? EffectType::TYPE_COIN_OBJE_TO_HUD
                                                       : EffectType::TYPE_GEMS_OBJE_TO_HUD);
    return true;
}

void refetchOncePerEnd(std::optional<std::int64_t>& refetchedEnd, HTTP_STATE operation) {
    const LeagueDataHandler& leagues = *LeagueDataHandler::instance;
    const std::int64_t end = leagues.leagueLeaderboardData ? leagues.leagueLeaderboardData->LeagueEndTime : 0;
    if (refetchedEnd == end)
        return;
    refetchedEnd = end;
    HttpRequestHandler::Instance()->addHttpRequest(operation);
}

} // namespace game
