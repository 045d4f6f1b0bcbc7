/*
 * Draws the rewards for a won timed level, shows them in slots and pays them when the player
 * continues. setData fills generatedReward and ContinuePressed pays from that same list, so
 * amounts are drawn once. Afterwards the list and the level pointer are cleared, which leaves a
 * repeated press nothing to pay or mark.
 */
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_adder.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/back_key.h"
#include "game/events/challenge_map/challenge_ui_handler.h"
#include "game/events/challenges_handler.h"
#include "game/items/item.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* boardChangedKey = "BoardChallengeChanged";

// Draws a position rather than an amount, so an amount listed twice can come up from either place.
int drawFrom(const std::array<int, 4>& amounts) {
    return amounts.at(static_cast<std::size_t>(platform::random().range(0, static_cast<int>(amounts.size()))));
}

int boardCount() {
    return static_cast<int>(StrikerStoreData::instance->boards.size());
}

/// An open chest must be taken before the challenges can be left.
[[maybe_unused]] const bool chestHoldsTheChallenges = [] {
    // This runs during static initialisation, so the condition is handed over as a function that
    // looks up Instance only when called.
    menu_back::holdOn(GameState::challengePanel, [] { return TimerChallengeRewardUI::Instance->isActive(); });
    return true;
}();

} // namespace

SCENE_COMPONENT(RewardUI);
SCENE_COMPONENT(TimerChallengeRewardUI);

void RewardUI::describe(Fields& fields) {
    SCENE_FIELDS(text, icon);
}

void RewardUI::setData(const Picture& sp, std::string_view str) {
    icon->picture = sp;
    StringConstants::setString(text, str);
    node().setActive(true);
}

void RewardUI::setNew(const Picture& sp) {
    icon->picture = sp;
    // The word is passed as a look-up because it depends on the language; the amounts in setData
    // are plain text.
    setLocalisedString(text, [] { return StringConstants::text("New"); });
    node().setActive(true);
}

void TimerChallengeRewardUI::describe(Fields& fields) {
    SCENE_FIELDS(rewards, coinsIcon, gemsIcon, child);
    // The two amount tables have defaults in the class and animator is tested before use, so a
    // scene can do without these.
    OPTIONAL_SCENE_FIELDS(CoinsRewards, gemsRewards, animator);
    SCENE_HANDLER(ContinuePressed);
}

bool TimerChallengeRewardUI::isActive() const {
    // Without a child node the chest counts as closed.
    return child && child->isActive();
}

void TimerChallengeRewardUI::setData(ChallengeData& level) {
    // Saved as soon as the chest is shown, not when it is taken, so the flag survives if the game
    // closes in between.
    platform::preferences().setInt(boardChangedKey, 1);
    platform::preferences().save();
    generatedReward.clear();
    // Keeps the address, not a copy: the level must stay in place until ContinuePressed marks it.
    data = &level;

    generatedReward.push_back({.type = REWARD_TYPE::COINS, .Count = drawFrom(CoinsRewards)});
    generatedReward.push_back({.type = REWARD_TYPE::GEMS, .Count = drawFrom(gemsRewards)});
    // Only a board that exists: a catalogue with more timed levels than boards pays the later chests in coins and gems.
    const int board = level.boardIdToUnlock;
    // Board ids count from zero, so with 8 boards id 7 can be granted and id 8 cannot.
    if (board >= 0 && board < boardCount() && ChallengesHandler::boardUnlockedCounter < boardCount()) {
        ChallengesHandler::boardUnlockedCounter = board;
        generatedReward.push_back({.type = REWARD_TYPE::BOARD, .Id = board});
    }

    // setData and setNew switch on the slots they fill. Hiding them all first keeps the third slot
    // of an earlier chest from staying visible when this one has only two rewards.
    for (const Ref<RewardUI>& slot : rewards)
        slot->node().setActive(false);
    // Stops at the shorter of the two lists; a reward without a slot is not shown, but
    // ContinuePressed still pays it.
    for (std::size_t i = 0; i < generatedReward.size() && i < rewards.size(); ++i) {
        const RewardObj& reward = generatedReward[i];
        switch (reward.type) {
        case REWARD_TYPE::COINS: rewards[i]->setData(coinsIcon, fmt::format("+{}", reward.Count)); break;
        case REWARD_TYPE::GEMS: rewards[i]->setData(gemsIcon, fmt::format("+{}", reward.Count)); break;
        case REWARD_TYPE::BOARD: rewards[i]->setNew(Item{ItemKind::Board, reward.Id}.look().icon); break;
        case REWARD_TYPE::STRIKER: rewards[i]->setNew(Item{ItemKind::Striker, reward.Id}.look().icon); break;
        case REWARD_TYPE::PUCKS: rewards[i]->setNew(Item{ItemKind::Puck, reward.Id}.look().icon); break;
        }
    }
    child->setActive(true);
    if (animator)
        animator->play(level.hasEearnedChest ? "Open" : "Closed");
    AudioManager::_obj->Play_Levelup();
}

// Coins and gems go to the economy, are reported and fly to the display. Boards, strikers and
// pucks are unlocked in the store's data, which ContinuePressed saves once after the last reward.
void TimerChallengeRewardUI::pay(const RewardObj& reward) {
    EconomyManager& economy = *EconomyManager::instance;
    StrikerStoreData& store = *StrikerStoreData::instance;
    platform::Preferences& preferences = platform::preferences();
    const auto fly = [&](EffectType effect) {
        // The flight is decoration: without an adder the amount has already been credited and only
        // the effect is missing.
        if (CoinAdder* adder = CoinAdder::Instance())
            adder->addCoin(child->position(), reward.Count, effect, true);
    };
    switch (reward.type) {
    case REWARD_TYPE::COINS:
        AudioManager::_obj->Play_ClaimCoin();
        economy.AddCoins(reward.Count, false, false);
        reportCoinsSource(reward.Count, "TimeChallenge");
        fly(EffectType::TYPE_COIN_OBJE_TO_HUD);
        break;
    case REWARD_TYPE::GEMS:
        AudioManager::_obj->Play_ClaimCoin();
        economy.AddDiamonds(reward.Count);
        reportGemsSource(reward.Count, "TimeChallenge");
        fly(EffectType::TYPE_GEMS_OBJE_TO_HUD);
        break;
    case REWARD_TYPE::BOARD:
        // Clears the lock in memory; it is SaveDataBoards in ContinuePressed that stores it.
        store.board(reward.Id).islock = false;
        preferences.setInt(StrikerStoreData::newBoardKey, 1);
        raiseAchievement(ACHIEVEMNT_ID::UNLOCK_X_BOARDS, 1);
        break;
    case REWARD_TYPE::STRIKER:
        store.striker(reward.Id).isLockStriker = false;
        preferences.setInt(StrikerStoreData::newStrikerKey, 1);
        raiseAchievement(ACHIEVEMNT_ID::UNLOCK_X_STRICKERS, 1);
        break;
    case REWARD_TYPE::PUCKS:
        store.puck(reward.Id).isLockPuck = false;
        preferences.setInt(StrikerStoreData::newPuckKey, 1);
        raiseAchievement(ACHIEVEMNT_ID::UNLOCK_X_PUCKS, 1);
        break;
    }
}

void TimerChallengeRewardUI::ContinuePressed() {
    AudioManager::_obj->Play_ButtonClick();
    for (const RewardObj& reward : generatedReward)
        pay(reward);
    // Stores the new-item flags that pay has set in the preferences.
    platform::preferences().save();
    StrikerStoreData& store = *StrikerStoreData::instance;
    store.SaveDataBoards(true);
    store.SaveDataPucks(true);
    store.SaveDataStriker(true);

    // Once the child is inactive, isActive turns false and the hold on leaving the challenges
    // ends.
    child->setActive(false);
    generatedReward.clear();
    // Null when no chest has been set since the last press, so no level is marked then.
    if (data) {
        data->hasOpenedChest = true;
        ChallengesHandler::instance->SaveData(true);
    }
    data = nullptr;
    // Comes last, so the refreshed view finds the chest already marked as opened.
    ChallengeUIHandler::UpdateEventUIStatic();
}

} // namespace game
