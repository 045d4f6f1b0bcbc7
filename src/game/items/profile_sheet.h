#pragma once

#include "game/prelude.h"

#include <cstdint>
#include <string>

namespace game {

struct Pucks;
struct Strikers;

/// A striker or a puck set as a profile shows it.
struct ItemLook {
    static ItemLook of(const Strikers& striker);
    static ItemLook of(const Pucks& pucks);

    Picture icon;
    std::string name; ///< in English
};

/// The widgets of the template "profile-sheet", which shows the own profile in the menu and anybody's in a match.
/// The numbers may come from a peer: any value is safe.
class ProfileSheet {
public:
    /// Skins with higher ids come from events.
    static constexpr int lastSeasonSkin = 20;

protected:
    struct Figures {
        std::int64_t coins = 0;
        std::int64_t bestStreak = 0;
        std::int64_t currentStreak = 0;
        std::int64_t won = 0;
        std::int64_t played = 0;
    };

    void describeSheet(Fields& fields);

    /// The player's backend user id, or that he has none yet.
    void showUserId(int id);
    void showXp(int level, int xp);
    void showStriker(const Strikers& striker, int upgradeLevel, const ItemLook& look);
    void showPucks(const ItemLook& look);
    void showFigures(const Figures& figures);

    Ref<Label> userName, userId, xptext, xpLeveltext;
    Ref<Label> coinsText, bestWinStreak, currenWinStreak, winRate, gamesWon, totalGamesPlayed, totalTrophies;
    Ref<Slider> xpSlider;
    Ref<Image> profilePic, profileFlag, frameImage;

private:
    Ref<Label> strikerName, puckName;
    Ref<Image> strikerImage, puckImage;
    // Green is the striker's present level, yellow the next.
    Ref<Image> aimstrikerGreenFill, aimstrikerYellowFill, powerstrikerGreenFill, powerstrikerYellowFill;
    Ref<Image> weightstrikerGreenFill;
};

} // namespace game
