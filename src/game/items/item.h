#pragma once

#include "engine/scene/scene_enum.h"
#include "game/items/item_records.h"

#include <string>
#include <vector>

namespace game {

/// In the order of the items screen's tabs.
SCENE_ENUM_CLASS(ItemKind, int, Striker, Puck, Board);

/// What an unlock or an upgrade asks of the player.
struct Price {
    unlockType type = unlockType::FREE;
    int amount = 0;        ///< Of coins or gems.
    std::string productId; ///< Of a store product; empty if the store has none for the item.
    std::string caption;   ///< Shown in place of the usual text, unless empty.

    /// What a price tag says: the amount, the store's price, "Unlock" or "Free".
    std::string text() const;
};

/// How an item is presented, with the skin that it wears.
struct ItemLook {
    std::string name; ///< In the player's language.
    Picture icon;
};

/// Names one striker, puck set or board, so that the screens can treat the three alike. It holds no state: that is in
/// StrikerStoreData and in the profile.
struct Item {
    /// In catalogue order; the season boards that the player has won follow the other boards.
    static std::vector<Item> all(ItemKind kind);
    static Item inUse(ItemKind kind);
    static void save(ItemKind kind, bool saveDataOnServer);

    ItemLook look() const;
    /// The player level at which it opens.
    int level() const;
    bool isLevelReached() const;
    bool isSeasonBoard() const { return kind == ItemKind::Board && id >= firstSeasonBoardId; }
    bool isInUse() const { return inUse(kind).id == id; }
    bool isLocked() const;
    /// Locked, and paying for it today brings one match of use.
    bool isOffered() const;
    /// The player has it until the end of the next match.
    bool isLent() const;
    bool isOwned() const { return !isLocked() && !isLent(); }
    bool isUsable() const { return !isLocked() || isLent(); }
    /// Whether the player's level forbids choosing it. Strikers and boards that are owned may always be chosen.
    bool isOutOfReach() const { return !isLevelReached() && (isLocked() || kind == ItemKind::Puck); }

    /// What unlocking it takes today: a video if it is on offer.
    Price price() const;
    /// What it takes on any other day.
    Price listPrice() const;

    // Neither of these saves.

    /// Lends it if it is on offer, and else unlocks it for good.
    void grant() const;
    /// Puts a usable item in use.
    void select() const;

    bool operator==(const Item&) const = default;

    ItemKind kind;
    int id;
};

bool canUpgrade(const Strikers& striker);
Price upgradePrice(const Strikers& striker);
/// Raises its level, if there is another, and saves.
void grantUpgrade(Strikers& striker);

} // namespace game
