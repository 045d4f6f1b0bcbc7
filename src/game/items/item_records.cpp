/*
 * Works out a striker's figures for a given level, scales them for the bars on screen, and picks a
 * piece's picture by colour.
 */
#include "game/items/item_records.h"

#include "game/core/lookup.h"

#include <algorithm>

namespace game {
namespace {

float forceBar(int force) {
    constexpr int least = Strikers::getMinForcePerCategory();
    // A force of 240 on the scale from 200 to 280 gives 40 / 80 = 0.5. The cast keeps the division
    // from being cut to 0.
    return static_cast<float>(force - least) / (Strikers::getMAXForcePerCategory() - least);
}

} // namespace

const UpgradeStrikerValue& Strikers::row(int level) const {
    return entryOrLast(upgradeStrikerValues, std::max(level, 0));
}

float Strikers::getCalculatedForceForUIWithUpgradeIndex(int level) const {
    return forceBar(row(level).force);
}

float Strikers::getMaxCalculatedForceForUI() const {
    return forceBar(getMaxForce());
}

float Strikers::getCalculatedAimForUIWithUpgradeIndex(int level) {
    // The least aim cancels out, so level 3 gives 3 / 10 = 0.3. Nothing is capped: a level above
    // 10 would pass 1.
    return static_cast<float>(level) / (getMAXAimPerCategory() - getMinAimPerCategory());
}

float Strikers::getWeightForUI() const {
    switch (type) {
    case StrikerType::SUPER_LIGHT: return 0.2f;
    case StrikerType::LIGHT: return 0.4f;
    case StrikerType::CLASSIC: return 0.6f;
    case StrikerType::HEAVY: return 0.8f;
    case StrikerType::SUPER_HEAVY: return 1;
    }
    return 0;
}

const Picture& PuckFaces::of(PieceColor color) const {
    switch (color) {
    case PieceColor::BLACK_PIECE_ID: return black;
    case PieceColor::RED_PIECE_ID: return queen;
    default: return white;
    }
}

} // namespace game
