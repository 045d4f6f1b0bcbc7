// What comes the player's way: the daily one-match offers, and the items that a new level opens.
#include "game/items/striker_store_data.h"

#include "game/core/economy_manager.h"
#include "game/core/economy_rates.h"
#include "game/core/lookup.h"
#include "game/items/shop_packs.h"
#include "game/items/striker_store_data/daily_draw.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace game {
namespace {

constexpr int offersPerKind = 2;

/// Each level that the player reaches shows what it opens.
[[maybe_unused]] const bool showsWhatALevelOpens = [] {
    // Only the hook is set during static initialisation; the instance is read when the hook runs,
    // so the store must exist by then.
    EconomyManager::unlocksOfNewLevel = [] { return StrikerStoreData::instance->getNewUnlockedItems(); };
    return true;
}();

/// Two draws may pick the same item, so a kind can end up with one offer.
template <typename Item>
void drawOffers(std::vector<Item>& items, bool Item::* isLocked, int Item::* level) {
    // These pointers stay valid because nothing here resizes the vector.
    std::vector<Item*> candidates;
    int offers = 0;
    for (Item& item : items) {
        if (!(item.*isLocked))
            continue;
        // An offer still standing from an earlier draw takes one of the two places: with one left
        // over, the loop below adds at most one, and with two it adds none.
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
    // Changes the flag in memory only; it reaches the stored document with the next save of that
    // kind. An id outside the list changes nothing.
    if (hasIndex(items, id))
        items[id].isOneTimeUse = false;
}

template <typename Item>
void listOpened(const std::vector<Item>& items, int Item::* level, Picture Item::* icon, const char* markKey,
                std::vector<UnlockedItem>& list) {
    // The list arrives with the gem and the earlier kinds in it, so only growth tells whether this
    // kind opened anything: 3 entries before and 3 after write 0, which also clears the mark of an
    // earlier level.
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
    const std::optional<std::int64_t> turnBefore = daily_draw::takeTurn();
    if (!turnBefore)
        return;
    drawOffers(strikers, &Strikers::isLockStriker, &Strikers::XpLevel);
    drawOffers(pucks, &Pucks::isLockPuck, &Pucks::XpLevel);
    drawOffers(boards, &Board::islock, &Board::availableAtXp);
    // The saves come before drawn() because each may run beforeUpload, which marks the recorded
    // draw as stored when no upload is owed. Recorded first, the new draw could be marked before
    // any of it had gone up.
    SaveDataBoards(true);
    SaveDataPucks(true);
    SaveDataStriker(true);
    daily_draw::drawn(*turnBefore);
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

// Building the list also rewrites the three marks that the isNew... queries read, so calling this
// at another moment changes their answers. The gem entry comes first, even when the level opens no
// item.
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
