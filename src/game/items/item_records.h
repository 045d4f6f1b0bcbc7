#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

#include <string>
#include <vector>

// An item's id is its position in its catalogue. The stored states are positional too, so the order never changes.

namespace game {

inline constexpr int noItem = -1;
inline constexpr int noSkin = -1;
/// Season boards are not in the catalogue.
inline constexpr int firstSeasonBoardId = 100;

enum class StrikerType { CLASSIC = 0, LIGHT = 1, HEAVY = 2, SUPER_LIGHT = 3, SUPER_HEAVY = 4 };

/// The currency of a price.
enum class unlockType { COINS = 0, GEMS = 1, VIDEO = 2, FREE = 3, IAP = 4 };

/// A striker at one upgrade level.
struct UpgradeStrikerValue {
    int force = 0; // of the hardest shot
    int time = 0;  // seconds per turn
    float weight = 1;
    int upgradeValue = 0; // the price of the next level
    unlockType type = unlockType::COINS;
};

struct Strikers {
    // The ends of the scales that all strikers are measured on.
    static constexpr int getMinForcePerCategory() { return 200; }
    static constexpr int getMAXForcePerCategory() { return 280; }
    static constexpr int getMinAimPerCategory() { return 10; }
    static constexpr int getMAXAimPerCategory() { return 20; }

    /// A level beyond the table has its last row.
    const UpgradeStrikerValue& row(int level) const;

    int getCurrentForceWithUpgradeIndex(int level) const { return row(level).force; }
    int getCurrentForce() const { return row(upgradeLevel).force; }
    int getNextForce() const { return row(upgradeLevel + 1).force; }
    int getMaxForce() const { return upgradeStrikerValues.back().force; }
    /// The length of the aim line.
    static int getCurrentAimWithUpgradeIndex(int level) { return getMinAimPerCategory() + level; }
    int getCurrentAim() const { return getCurrentAimWithUpgradeIndex(upgradeLevel); }
    int getNextAim() const { return getCurrentAimWithUpgradeIndex(upgradeLevel + 1); }
    float getCurrentWeight() const { return row(upgradeLevel).weight; }
    float getCurrentTime() const { return static_cast<float>(row(upgradeLevel).time); }
    float getNextTime() const { return static_cast<float>(row(upgradeLevel + 1).time); }
    float getMaxTime() const { return static_cast<float>(upgradeStrikerValues.back().time); }

    // How full a screen's bar is, from 0 to 1.
    float getCalculatedForceForUIWithUpgradeIndex(int level) const;
    float getCalculatedForceForUI() const { return getCalculatedForceForUIWithUpgradeIndex(upgradeLevel); }
    float getNextCalculatedForceForUI() const { return getCalculatedForceForUIWithUpgradeIndex(upgradeLevel + 1); }
    float getMaxCalculatedForceForUI() const;
    static float getCalculatedAimForUIWithUpgradeIndex(int level);
    float getCalculatedAimForUI() const { return getCalculatedAimForUIWithUpgradeIndex(upgradeLevel); }
    float getNextCalculatedAimForUI() const { return getCalculatedAimForUIWithUpgradeIndex(upgradeLevel + 1); }
    static float getMaxCalculatedAimForUI() { return 1; }
    float getWeightForUI() const;

    int strikerID = 0;
    std::string name; // unique, in English; peers name their striker by it
    StrikerType type = StrikerType::CLASSIC;
    int XpLevel = 1; // available from this player level
    bool isLockStriker = true;
    bool isOneTimeUse = false; // locked, but on offer for one match
    game::unlockType unlockType = game::unlockType::COINS;
    int forceUnlockValue = 0; // the price
    int upgradeLevel = 0;     // from 0 to the number of rows
    Picture icon;
    Picture prefeb; // its face on the board: all strikers are the same disc otherwise
    int strikerSkinValue = noSkin;
    std::vector<UpgradeStrikerValue> upgradeStrikerValues;
};

/// How the pieces of one set look.
struct PuckFaces {
    const Picture& of(PieceColor color) const;

    Picture white;
    Picture black;
    Picture queen;
};

/// A set of carrom men.
struct Pucks {
    int puckId = 0;
    std::string name;
    int forceUnlockValue = 0;
    unlockType type = unlockType::COINS;
    bool isLockPuck = true;
    bool isOneTimeUse = false;
    int XpLevel = 1;
    PuckFaces texture;
    Picture singleIcon;
    Picture puckGroupIcon;
    int puckSkinValue = noSkin;
};

struct Board {
    int boardId = 0;
    std::string name;
    unlockType type = unlockType::COINS;
    bool isOneTimeUse = false;
    bool islock = true;
    int availableAtXp = 1;
    int forceUnlockValue = 0;
    Picture texture;
    Picture icon;
};

} // namespace game
