#pragma once

#include "game/core/match_types.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Json;
}

namespace game {

/// The player's saved profile. There is one, `SaveLoad::savedGames`.
/// A setter stores the whole profile at once; a field written directly is stored by the next save.
class Game {
public:
    static constexpr int defaultCoins = 2000;
    static constexpr int defaultGems = 5;
    static constexpr int defaultBoosters = 3;
    /// Coins and gems are held between 0 and this, whatever a stored or restored copy says, so that no payment of
    /// a 32-bit amount can overflow them.
    static constexpr std::int64_t maxBalance =
        std::numeric_limits<std::int64_t>::max() - std::numeric_limits<std::int32_t>::max();
    static constexpr int defaultRating = 100; // trophies and shields
    static constexpr int DEFAULT_MINE_PIECE = 0;

    platform::Json getJson() const;
    /// False if a value was of the wrong kind. That field keeps what it had; the others are still applied.
    bool setJson(const platform::Json& node);
    /// Back to a signed-out player, stored at once.
    void Reset();

    /// A count that cannot be deciphered reads as the default.
    int getBooster() const;
    /// A negative value spends boosters.
    void addBooster(int value);

    void addOneTimeStriker(int id) { addOnce(oneTimeSelectedStriker, id); }
    void addOneTimePiece(int id) { addOnce(oneTimeSelectedPieces, id); }
    void addOneTimeBoard(int id) { addOnce(oneTimeSelectedBoards, id); }
    // Removals wait for the next save.
    void removeOneTimeStriker(int id) { removeFirst(oneTimeSelectedStriker, id); }
    void removeOneTimePiece(int id) { removeFirst(oneTimeSelectedPieces, id); }
    void removeOneTimeBoard(int id) { removeFirst(oneTimeSelectedBoards, id); }

    void setUser_Id(int value) { store(user_Id, value); }
    void setSecretKey(std::optional<std::string> value) { store(secretKey, std::move(value)); }
    void setPlayerFlagValue(int value) { store(playerFlagValue, value); }
    void setPlayerFrameValue(int value) { store(playerFrameValue, value); }
    void setCoins(std::int64_t value) { store(coins, inBalanceRange(value)); }
    void setDiamonds(std::int64_t value) { store(diamonds, inBalanceRange(value)); }
    static std::int64_t inBalanceRange(std::int64_t value) { return value < 0 ? 0 : std::min(value, maxBalance); }
    void setDiffcultyLevel(Difficulty value) { store(diffcultyLevel, value); }
    void setVsMode(int value) { store(vsMode, value); }
    void setSelectedPiece(int value) { store(selectedPiece, value); }
    void setSelectedStriker(int value) { store(selectedStriker, value); }
    void setSelectedBoard(int value) { store(selectedBoard, value); }
    void setCameraMovement(bool value) { store(cameraMovement, value); }
    void setFirstTurn(bool value) { store(firstTurn, value); }
    void setOneTimeStriker(int value) { store(oneTimeStriker, value); }
    void setOneTimePiece(int value) { store(oneTimePiece, value); }
    void setOneTimeBoard(int value) { store(oneTimeBoard, value); }
    void setInviteRewardGiven(bool value) { store(inviteRewardGiven, value); }
    void setItemHelpShown(bool value) { store(itemHelpShown, value); }
    void setXps(int value) { store(xps, value); }
    void setXpsLevel(int value) { store(xpsLevel, value); }
    void setIsBlocked(bool value) { store(isBlocked, value); }
    void setIsFtueComplete(bool value) { store(isFtueComplete, value); }
    void setLocalVersion(int value) { store(localVersion, value); }
    void setSeasonRewardPoint(int value) { store(seasonRewardPoint, value); }
    void setSeasonCurrentStage(int value) { store(seasonCurrentStage, value); }
    void setIsSeasonPassPurchased(bool value) { store(isSeasonPassPurchased, value); }
    void setIsSeasonPassGoldNameClaim(bool value) { store(isSeasonPassGoldNameClaim, value); }
    void setPurchasedGoldIndex(int value) { store(purchasedGoldIndex, value); }
    void setIsRemoveAdsSeason(bool value) { store(isRemoveAdsSeason, value); }
    void setPlayerTrophies(std::int64_t value) { store(playerTrophies, value); }
    void setPlayerShields(std::int64_t value) { store(playerShields, value); }
    void setINeedFirstTurn(bool value) { store(iNeedFirstTurn, value); }
    void setSameTurnCounter(int value) { store(sameTurnCounter, value); }

    int user_Id = -1;                     // the backend account; -1 for none
    std::optional<std::string> secretKey; // lets the player delete that account
    int playerImageValue = -2;            // picture and frame values: see PlayerProfileManager
    int playerFlagValue = 0;
    int playerFrameValue = -1;
    std::string playerName = "Guest";
    std::string playerUrl;
    std::string loginType = "Guest";
    std::int64_t coins = defaultCoins;
    std::int64_t diamonds = defaultGems;
    Difficulty diffcultyLevel = Difficulty::EAZY_DIFFICULTY_MODE;
    int vsMode = 0;
    int selectedPiece = DEFAULT_MINE_PIECE;
    int selectedStriker = 0;
    int selectedBoard = 0;

    // Items unlocked for one match, and the one of each kind in use (-1 for none).
    std::vector<int> oneTimeSelectedStriker;
    std::vector<int> oneTimeSelectedPieces;
    std::vector<int> oneTimeSelectedBoards;
    int oneTimeStriker = -1;
    int oneTimePiece = -1;
    int oneTimeBoard = -1;

    bool cameraMovement = true;
    bool inviteRewardGiven = false;
    bool itemHelpShown = false;
    bool firstTurn = true; // the player opens against the computer
    bool isRemoveAds = false;
    bool isRemoveAdsSeason = false;
    int xps = 0; // within the current level
    int xpsLevel = 1;
    int totalMatchesPlayed = 0;
    bool isBlocked = false;
    bool isFtueComplete = false;
    int localVersion = 0; // counts local changes; the backend's copy wins when its version is higher
    int selectedLanguage = 0;
    int seasonRewardPoint = 0;
    int seasonCurrentStage = 0;
    bool isSeasonPassPurchased = false;
    bool isSeasonPassGoldNameClaim = false;
    int purchasedGoldIndex = -1;
    std::int64_t playerTrophies = defaultRating;
    std::int64_t playerShields = defaultRating; // the matchmaking rating
    bool iNeedFirstTurn = true;
    int sameTurnCounter = 0; // online matches in a row with the same first-turn outcome

private:
    template <typename Field, typename Value>
    static void store(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        save();
    }
    static void save();
    static void addOnce(std::vector<int>& ids, int id);
    static void removeFirst(std::vector<int>& ids, int id);

    std::string aim_booster_count_str; // enciphered; empty stands for the default count
};

} // namespace game
