#pragma once

#include "engine/signal.h"
#include "game/core/unlocked_item.h"
#include "game/items/item_records.h"

#include <map>

namespace game {

/// The three item catalogues with each item's state. Screens change the records in place, and then save.
class StrikerStoreData : public Component {
public:
    static inline Instance<StrikerStoreData> instance;
    /// A restored or merged copy of the strikers, pucks or boards was taken in while the game ran.
    static inline engine::Signal<> statesTakenInEvent;
    /// Levels of the device's own upgrades that a merge with another device's copy cut off at a striker's highest
    /// level, and paid back, that the strikers tab has not told of yet.
    static inline int cutUpgradesRepaid = 0;
    /// Items that a merge with another device's copy found bought on both, and paid back to this device, that the items
    /// screen has not told of yet.
    static inline int boughtItemsRepaid = 0;

    /// By an id that was stored or received: one that names no item gives the first.
    Strikers& striker(int id);
    Pucks& puck(int id);
    Board& board(int id);

    /// `saveDataOnServer` also raises the profile's local version and uploads the document.
    void SaveDataStriker(bool saveDataOnServer);
    void SaveDataPucks(bool saveDataOnServer);
    void SaveDataBoards(bool saveDataOnServer);
    /// Puts a skin on the striker or the puck set in use (every entry of its id; -1 is its own look), and saves the
    /// list with the server sync.
    void wearStrikerSkin(int skinValue);
    void wearPuckSkin(int skinValue);
    /// A copy that came from the backend (`fromLocal` false) never brings back a skin.
    void LoadDataStriker(bool fromLocal);
    void LoadDataPucks(bool fromLocal);
    void LoadBoardsData();
    std::string GetStrikerDataString() const;
    std::string GetPuckDataString() const;
    std::string GetBoardDataString() const;

    /// Once a day, offers up to two locked items of each kind for one match.
    void assignAnyOfTheTwoItemsForOneTimeWatch();
    // An id outside the catalogue is ignored. Nothing is saved.
    void setOneTimeUseStrikerToFalse(int id);
    void setOneTimeUsePuckToFalse(int id);
    void setOneTimeUseBoardToFalse(int id);

    /// The gem reward and the items that open at the player's level; marks their kinds as new.
    std::vector<UnlockedItem> getNewUnlockedItems();
    // Preferences that hold 1 until the kind's screen has shown its new items.
    static constexpr const char* newStrikerKey = "strikerUnlocked";
    static constexpr const char* newPuckKey = "puckUnlocked";
    static constexpr const char* newBoardKey = "boardUnlocked";
    static bool isNewStrikerUnlocked();
    static bool isNewPucksUnlocked();
    static bool isNewBoardUnlocked();
    static bool isAnyNewItemIsUnlocked();

    static std::string getStrikerTypeString(StrikerType type);

    std::vector<Strikers> strikers;
    std::vector<Pucks> pucks;
    std::vector<Board> boards;

private:
    void onCreate() override;
    void onStart() override;

    void loadCatalogue();

    /// By id, the stored level of each striker whose stored level is above the catalogue's highest.
    std::map<int, int> levelsAboveCatalogue;
};

} // namespace game
