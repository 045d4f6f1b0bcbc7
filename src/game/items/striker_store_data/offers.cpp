// What comes the player's way: the daily one-match offers, and the items that a new level opens.
#include "game/items/striker_store_data.h"

#include "game/core/economy_manager.h"
#include "game/core/economy_rates.h"
#include "game/core/lookup.h"
#include "game/core/server_clock.h"
#include "game/items/shop_packs.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/text.h"

namespace game {
namespace {

constexpr int offersPerKind = 2;

/// Each level that the player reaches shows what it opens.
[[maybe_unused]] const bool showsWhatALevelOpens = [] {
    EconomyManager::unlocksOfNewLevel = [] { return StrikerStoreData::instance->getNewUnlockedItems(); };
    return true;
}();

/// True at most once a day, and never at the first start. A clock that was set back a day counts too.
bool takeDailyTurn() {
    constexpr const char* lastGrantKey = "miliForAssignOneTime";
    auto& preferences = platform::preferences();
    const std::int64_t now = ServerClock::deviceMillis();
    const std::int64_t last = platform::parseLong(preferences.getString(lastGrantKey)).value_or(0);
    const bool isDue =
        last != 0 && (last <= now - platform::millisecondsPerDay || last >= now + platform::millisecondsPerDay);
    if (last == 0 || isDue) {
        preferences.setString(lastGrantKey, std::to_string(now));
        preferences.save();
    }
    return isDue;
}

/// Two draws may pick the same item, so a kind can end up with one offer.
template <typename Item>
void drawOffers(std::vector<Item>& items, bool Item::* isLocked, int Item::* level) {
    std::vector<Item*> candidates;
    int offers = 0;
    for (Item& item : items) {
        if (!(item.*isLocked))
            continue;
        if (item.isOneTimeUse)
            ++offers;
        else if (item.*level <= EconomyManager::instance->MasterXpLevel)
            candidates.push_back(&item);
    }
    for (; offers < offersPerKind && !candidates.empty(); ++offers)
        candidates[platform::random().range(0, static_cast<int>(candidates.size()))]->isOneTimeUse = true;
}

template <typename Item>
void endOffer(std::vector<Item>& items, int id) {
    if (hasIndex(items, id))
        items[id].isOneTimeUse = false;
}

template <typename Item>
void listOpened(const std::vector<Item>& items, int Item::* level, Picture Item::* icon, const char* markKey,
                std::vector<UnlockedItem>& list) {
    const std::size_t listedBefore = list.size();
    for (const Item& item : items)
        if (item.*level == EconomyManager::instance->MasterXpLevel)
            list.push_back({.name = item.name, .icon = item.*icon, .isCarrom = std::is_same_v<Item, Board>});
    platform::preferences().setInt(markKey, list.size() > listedBefore ? 1 : 0);
}

bool isMarked(const char* key) {
    return platform::preferences().getInt(key) == 1;
}

} // namespace

void StrikerStoreData::assignAnyOfTheTwoItemsForOneTimeWatch() {
    if (!takeDailyTurn())
        return;
    drawOffers(strikers, &Strikers::isLockStriker, &Strikers::XpLevel);
    drawOffers(pucks, &Pucks::isLockPuck, &Pucks::XpLevel);
    drawOffers(boards, &Board::islock, &Board::availableAtXp);
    SaveDataBoards(true);
    SaveDataPucks(true);
    SaveDataStriker(true);
}

void StrikerStoreData::setOneTimeUseStrikerToFalse(int id) {
    endOffer(strikers, id);
}

void StrikerStoreData::setOneTimeUsePuckToFalse(int id) {
    endOffer(pucks, id);
}

void StrikerStoreData::setOneTimeUseBoardToFalse(int id) {
    endOffer(boards, id);
}

std::vector<UnlockedItem> StrikerStoreData::getNewUnlockedItems() {
    std::vector<UnlockedItem> list{{.name = "Gem",
                                    .icon = ShopPacks::current().diamond,
                                    .texToset = "+" + std::to_string(EconomyRates::levelUpGemReward)}};
    listOpened(pucks, &Pucks::XpLevel, &Pucks::puckGroupIcon, newPuckKey, list);
    listOpened(strikers, &Strikers::XpLevel, &Strikers::icon, newStrikerKey, list);
    listOpened(boards, &Board::availableAtXp, &Board::icon, newBoardKey, list);
    return list;
}

bool StrikerStoreData::isNewStrikerUnlocked() {
    return isMarked(newStrikerKey);
}

bool StrikerStoreData::isNewPucksUnlocked() {
    return isMarked(newPuckKey);
}

bool StrikerStoreData::isNewBoardUnlocked() {
    return isMarked(newBoardKey);
}

bool StrikerStoreData::isAnyNewItemIsUnlocked() {
    return isNewStrikerUnlocked() || isNewPucksUnlocked() || isNewBoardUnlocked();
}

} // namespace game
