/*
 * Fills the widgets of a player's profile from plain values that a derived class passes in. Each
 * show method covers one group and can be called on its own, in any order. The user name, profile
 * picture, flag, frame and trophies are only bound here; their values are left to the derived
 * class.
 */
#include "game/items/profile_sheet.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/economy_manager.h"
#include "game/items/item_records.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace game {
namespace {

void show(const ItemLook& look, Image& image, Label& label) {
    image.picture = look.icon;
    // The function keeps its own copy of the English name and translates it when it runs, so it
    // does not depend on the caller's look.
    setLocalisedString(label, [name = look.name] { return StringConstants::getLocalisedName(name); });
}

void showNumber(Label& label, std::int64_t number) {
    // A negative number is shown as 0.
    label.setText(std::to_string(std::max<std::int64_t>(number, 0)));
}

std::int64_t wholePercent(std::int64_t part, std::int64_t whole) {
    // The largest part that can be multiplied by 100 without overflow.
    constexpr std::int64_t largestPart = std::numeric_limits<std::int64_t>::max() / 100;
    // Rounds down: 3 of 8 gives 300 / 8 = 37. A part above the whole counts as the whole, so 12 of
    // 8 gives 100, and a whole below 1 gives 0 instead of a division by zero.
    return whole < 1 ? 0 : std::clamp<std::int64_t>(part, 0, std::min(whole, largestPart)) * 100 / whole;
}

} // namespace

ItemLook ItemLook::of(const Strikers& striker) {
    return {striker.icon, striker.name};
}

ItemLook ItemLook::of(const Pucks& pucks) {
    return {pucks.puckGroupIcon, pucks.name};
}

// ProfileSheet is no Component itself, so a derived class calls this to bind the fields, including
// those private to the sheet.
void ProfileSheet::describeSheet(Fields& fields) {
    SCENE_FIELDS(userName, userId, profilePic, profileFlag, frameImage, xptext, xpLeveltext, xpSlider);
    SCENE_FIELDS(strikerName, strikerImage, puckName, puckImage, weightstrikerGreenFill);
    SCENE_FIELDS(aimstrikerGreenFill, aimstrikerYellowFill, powerstrikerGreenFill, powerstrikerYellowFill);
    SCENE_FIELDS(coinsText, bestWinStreak, currenWinStreak, winRate, gamesWon, totalGamesPlayed, totalTrophies);
}

void ProfileSheet::showUserId(int id) {
    showLocalised(userId, [id] { return shownUserId(id); });
}

void ProfileSheet::showXp(int level, int xp) {
    const int required = EconomyManager::instance->xpRequiredAt(level);
    showNumber(*xpLeveltext, level);
    xptext->setText(fmt::format("{}/{}", xp, required));
    // Both sides become float first, as an integer division would drop the fraction: 30 of 120
    // gives 0.25.
    xpSlider->setValue(static_cast<float>(xp) / static_cast<float>(required));
}

void ProfileSheet::showStriker(const Strikers& striker, int upgradeLevel, const ItemLook& look) {
    // The size itself is a valid level. With 5 upgrade values, 9 becomes 5 and -1 becomes 0.
    const int level = std::clamp(upgradeLevel, 0, static_cast<int>(striker.upgradeStrikerValues.size()));
    // The look comes separately from the striker, so the picture and name need not be the
    // striker's own.
    show(look, *strikerImage, *strikerName);
    aimstrikerGreenFill->fillAmount = Strikers::getCalculatedAimForUIWithUpgradeIndex(level);
    aimstrikerYellowFill->fillAmount = Strikers::getCalculatedAimForUIWithUpgradeIndex(level + 1);
    powerstrikerGreenFill->fillAmount = striker.getCalculatedForceForUIWithUpgradeIndex(level);
    powerstrikerYellowFill->fillAmount = striker.getCalculatedForceForUIWithUpgradeIndex(level + 1);
    weightstrikerGreenFill->fillAmount = striker.getWeightForUI();
}

void ProfileSheet::showPucks(const ItemLook& look) {
    show(look, *puckImage, *puckName);
}

void ProfileSheet::showFigures(const Figures& figures) {
    showNumber(*coinsText, figures.coins);
    showNumber(*bestWinStreak, figures.bestStreak);
    showNumber(*currenWinStreak, figures.currentStreak);
    showNumber(*gamesWon, figures.won);
    showNumber(*totalGamesPlayed, figures.played);
    // Uses the figures as they came, not as showNumber limits them; wholePercent does its own
    // limiting.
    winRate->setText(fmt::format("{}%", wholePercent(figures.won, figures.played)));
}

} // namespace game
