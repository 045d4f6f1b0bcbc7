#pragma once

#include "game/core/unlocked_item.h"
#include "game/prelude.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

struct XpLevelData {
    int xpRequired = 1; // to complete this level
};

/// The one place where coins, gems and XP change. Each change is saved, announced, and sent to the backend if the
/// player has an account.
class EconomyManager : public Component {
public:
    static inline Instance<EconomyManager> instance;

    static inline Signal<std::int64_t> changeEvent; // coins
    static inline Signal<std::int64_t> diamondsChangeEvent;
    static inline Signal<int> xpLevelChangeEvent;
    static inline Signal<int> xpsChangeEvent;
    static inline Signal<float> xpBarStatusEvent;
    static inline Signal<> updateUI;

    /// Store product id to price text; the shop fills it.
    static inline std::map<std::string, std::string> localisedPrices;
    /// The items that a level just reached opens, for the level-up popup. The item stores register it.
    static inline std::vector<UnlockedItem> (*unlocksOfNewLevel)() = [] { return std::vector<UnlockedItem>(); };

    std::int64_t masterCoins() const;
    void setMasterCoins(std::int64_t coins);
    /// `isAddedOnGameOver` also counts the coins for today's leaderboard and the league, `isLobbyWinner` for the
    /// world leaderboard.
    void AddCoins(int tempMoney, bool isAddedOnGameOver, bool isLobbyWinner);
    /// The same, but the world leaderboard gets half: the other half of a prize was the player's own stake.
    void AddCoins_For_WorldLB(int tempMoney, bool isAddedOnGameOver, bool isLobbyWinner);
    /// Spending more than the balance empties it, so ask CheckReduceCoins first.
    void ReduceCoins(std::int64_t tempMoney);
    bool CheckReduceCoins(std::int64_t amount) const;
    std::int64_t MissingCoins(std::int64_t amount) const { return amount - masterCoins(); }
    void SaveCoins();
    /// The price of that many coins in gems, rounded up.
    static std::int64_t ConvertCoinsToGems(std::int64_t coins);

    std::int64_t masterDiamonds() const;
    void setMasterDiamonds(std::int64_t gems);
    void AddDiamonds(int tempGems);
    void ReduceDiamonds(std::int64_t tempGems);
    bool CheckReduceDiamonds(std::int64_t amount) const;
    void SaveDiamonds();

    /// A negative amount counts as none.
    void setMasterXp(int xp);
    /// Held between 1 and topXpLevel().
    void setMasterXpLevel(int level);
    /// What the backend's copy holds, within the bounds that this device could ever have sent.
    void restoreXp(int level, int xp);
    void AddXp(int tempXp, bool saveOnServer);
    /// Levels beyond the table need as much as its last row.
    int xpRequiredAt(int level) const;
    /// The last level that XP can buy: reaching the next would take more XP, in all, than an int32 holds. XP gained
    /// there fills the bar and goes no further.
    int topXpLevel() const { return topXpLevel_; }

    /// After the profile was replaced by the backend's copy.
    void updateAllUI();
    /// After the saved balances were changed all at once, as another device's changes are added to them: takes the
    /// saved XP and shows them all.
    void takeSavedBalances();

    /// The XP of every level below `level`, and `xp` within it: what the player has earned in all.
    std::int64_t xpInAll(int level, int xp) const;
    /// The level and the XP within it that `xpInAll` makes, as AddXp would reach them from level 1.
    std::pair<int, int> levelOfXp(std::int64_t xpInAll) const;

    int MasterXpLevel = 1;
    int MasterXp = 0; // within the level
    int nextLevelXPRequire = 1;
    float completeXPBarValue = 0;
    bool levelUpgrade = false;               // a level-up waits to be shown; its panel clears this
    std::vector<UnlockedItem> itemsUnlocked; // by the last addition of XP
    std::vector<XpLevelData> XPDATA;         // by level; row 0 is never reached

private:
    void onCreate() override;
    void onStart() override;

    void addCoins(int amount, bool isAddedOnGameOver);
    void announceBalances();
    void CheckXpLevel();
    void Recalculate();
    void LoadXp();
    void SaveXp();

    int topXpLevel_ = 1;
};

} // namespace game
