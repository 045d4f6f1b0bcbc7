// What the items tell the achievements and the daily tasks, which stand above them.
#pragma once

#include "game/items/item.h"

namespace game {

/// The receivers are registered by progression before the first scene loads; while none is, nothing is counted.
struct ItemReports {
    static inline void (*onUnlocked)(ItemKind kind) = nullptr;
    static inline void (*onUpgraded)() = nullptr;

    /// An item was won for good; one lent for a match counts nothing.
    static void unlocked(ItemKind kind) {
        if (onUnlocked)
            onUnlocked(kind);
    }
    /// A striker rose a level.
    static void upgraded() {
        if (onUpgraded)
            onUpgraded();
    }
};

} // namespace game
