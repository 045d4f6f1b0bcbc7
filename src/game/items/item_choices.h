#pragma once

#include "game/items/item_records.h"
#include "game/prelude.h"

#include <string>
#include <string_view>

namespace game {

/// The striker, pucks and board that the player chose, and those lent for one match; with the look-ups of the items
/// in use. The setters keep the profile in step; an item getter prefers the one-time item. The shared state's start-up
/// renews the choices and adopts the saved ones.
class ItemChoices {
public:
    static ItemChoices& current() {
        static ItemChoices choices;
        return choices;
    }

    void adoptSaved();

    int defaultStriker() const;
    int myDefalutPiece() const;
    int selectedBoards() const;
    void setDefaultStriker(int id);
    void setMyDefalutPiece(int id);
    void setSelectedBoards(int id);

    void setOneTimeSelectedStriker(int id);
    void setOneTimeSelectedPiece(int id);
    void setOneTimeSelectedBoard(int id);
    static void addOneTimeSelectedStriker(int id);
    static void addOneTimeSelectedPiece(int id);
    static void addOneTimeSelectedBoard(int id);
    static bool isStrikerUnlockedForOneTime(int id);
    static bool isPieceUnlockedForOneTime(int id);
    static bool isBoardUnlockedForOneTime(int id);
    /// Ends the one-time use of the items that the finished match was played with.
    void resetOneTimSelections(bool resetPices);

    int getSelectedBoard() const;
    int getLobbyBoard() const;
    /// False when the arena dictates the board.
    bool canHandleOneTimeBoard() const;
    static int getBoardIdForChallenge();
    /// The board that the challenges unlocked last; the events register it.
    static inline int (*challengeBoardUnlocked)() = nullptr;

    // --- Look-ups. An id outside the catalogue gives the first item; an unknown name gives none. ---

    const std::string& getDefaultStrikerName() const;
    int getDefaultStrikerSkinValue() const;
    Picture getDefaultStriker() const;
    static Strikers* getStrikerData(std::string_view name);
    static Picture getStrikerPrefeb(std::string_view name);
    static Picture getStrikerObject(int id);
    static const std::string& getStrikerName(int id);
    static Picture getStrikerSkinTexture(int skinValue);

    static const std::string& getPuckName(int id);
    int getDefaultPuckSkinValue() const;
    PuckFaces getDefaultPuck() const;
    PuckFaces getPuckTexture(int puckId, int puckSkinId, bool isMyPuck) const;
    /// Without a skin, the very piece that the side of that colour sees on the board.
    Picture getPuckIcon(int puckId, int puckSkinId, bool isMyPuck, PieceColor color) const;

    int DefaultStriker = 0;
    int MyDefalutPiece = 0;
    int SelectedBoards = 0;
    int OneTimeSelectedStriker = noItem;
    int OneTimeSelectedPiece = noItem;
    int OneTimeSelectedBoard = noItem;
    // The computer plays with the first of these puck sets that the player has not taken.
    static constexpr int computerDefalutPiece = 0;
    static constexpr int computerDefalutPiece2 = 1;

private:
    bool showsPuckSkin(int puckSkinId, bool isMyPuck) const;
};

} // namespace game
