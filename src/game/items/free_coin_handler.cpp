/*
 * Keeps the free coins and the row of video rewards, each with a time window of its own. Amounts
 * and window lengths come from the free_rewards table, while the slots' states live in
 * preferences. Slots open one after another as they are collected, and the end of the video window
 * starts the row again.
 */
#include "game/items/free_coin_handler.h"

#include "engine/scene/fields.h"
#include "game/core/data_table.h"
#include "platform/preferences.h"

#include <cmath>

namespace game {

SCENE_COMPONENT(FreeCoinHandler);

namespace {

using platform::Json;
using platform::preferences;
using Slot = FreeCoinHandler::Slot;

std::string slotKey(int slot) {
    return "VIDEO_REWARD_" + std::to_string(slot);
}

void setSlot(int slot, Slot state) {
    preferences().setInt(slotKey(slot), int(state));
}

void resetSlots() {
    for (int slot = 0; slot < FreeCoinHandler::slotCount; ++slot)
        setSlot(slot, slot == 0 ? Slot::Ready : Slot::Locked);
}

// Coins take precedence: a row that has both is read as coins, and one without coins is read as
// gems.
DailyRewardsValue readReward(const Json& reward) {
    const bool isCoins = reward["coins"].exists();
    return {reward[isCoins ? "coins" : "gems"].asInt(), isCoins};
}

VideoRewardValue readBand(const Json& band) {
    return {band["above"].asInt(), band["upTo"].asInt(), readRows(band["slots"], readReward)};
}

} // namespace

void FreeCoinHandler::onCreate() {
    instance = this;
    const Json table = loadDataTable("free_rewards");
    freeCoinsRewards = table["freeCoinsRewards"].asInt();
    videoRewards = readRows(table["videoRewards"], readBand);

    // Without a stored video window the slots get their starting states. Otherwise they are left
    // alone, so a restart doesn't give back collected rewards.
    if (!preferences().hasKey(videoWindowKey))
        resetSlots();
    videoWindow.load(ConvertMinuteToMilisecond(table["videoRewardsResetTime"].asDouble()));
    freeCoinWindow.load(ConvertMinuteToMilisecond(table["freeCoinResetTime"].asDouble()));
}

void FreeCoinHandler::onFrame() {
    if (videoWindow.endIfOver())
        resetSlots();
    freeCoinWindow.endIfOver();
}

Slot FreeCoinHandler::slotState(int slot) {
    return Slot(preferences().getInt(slotKey(slot)));
}

// Collecting slot 0 makes slot 1 ready; the last slot has no successor to open.
void FreeCoinHandler::markCollected(int slot) {
    setSlot(slot, Slot::Collected);
    if (slot + 1 < slotCount)
        setSlot(slot + 1, Slot::Ready);
    preferences().save();
}

// A band excludes its floor and includes its ceiling: with bands 0 to 1000 and 1000 to 5000, 1000
// coins fall in the first and 1001 in the second. The result points into videoRewards, and is null
// if the table has no bands or leaves a gap at this amount.
const VideoRewardValue* FreeCoinHandler::bandFor(std::int64_t coins) const {
    // The first band has no floor, and the last no ceiling.
    for (const VideoRewardValue& band : videoRewards)
        if ((coins > band.minValue || &band == &videoRewards.front()) &&
            (coins <= band.maxValue || &band == &videoRewards.back()))
            return &band;
    return nullptr;
}

// Fractions of a minute are allowed: 1.5 gives 90,000.
double FreeCoinHandler::ConvertMinuteToMilisecond(double minute) {
    return std::round(minute * 60'000);
}

} // namespace game
