// What each device tells the others about its player before a match.
#pragma once

#include "game/core/match_types.h"
#include "platform/room_value.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

/// The versioned binary part of a card. A field that the record's versions lack keeps its default.
struct PlayerCardRecord {
    /// Each names the record version that added it.
    enum Version : std::uint8_t {
        WithTrophies = 3,
        WithShields = 4,
        WithSeason = 5,
        WithVoice = 6,
        WithLocalFrame = 7,
        WithSeasonPass = 8,
        WithNewerLayer = 9,
    };
    static constexpr std::uint8_t backEndVersion = 4; ///< this build's
    /// Anything shorter comes from a build without a record.
    static constexpr std::size_t shortestRecord = 6;

    /// Nothing if the bytes end before the fields that their versions promise.
    static std::optional<PlayerCardRecord> read(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> write() const;

    bool hasProfile() const { return backendVersion > 1; }
    bool hasTrophies() const { return backendVersion > 2 || recordVersion >= WithTrophies; }

    std::uint8_t backendVersion = backEndVersion;
    bool isBot = false;

    // With hasProfile()
    int userId = 0;
    int xpLevel = 0;
    int xp = 0;
    int strikerValue = 0; ///< the striker's upgrade level
    std::int64_t coins = 0;
    std::int64_t bestWinStreak = 0;
    std::int64_t currentWinStreak = 0;
    std::int64_t onlineWins = 0;
    std::int64_t onlineMatches = 0;
    bool useNewRotation = false;
    float rotation = 0;
    int picture = 0; ///< one that every build has

    std::uint8_t recordVersion = WithNewerLayer;
    std::int64_t trophies = 0;
    std::int64_t shields = -1;
    bool needsFirstTurn = false;
    int sameTurnCounter = 0;

    // These mean something only to a device in the same season.
    int seasonIndex = 0;
    int frame = 0;
    int strikerSkin = -1;
    int puckSkin = -1;
    int imageValue = 0;

    std::uint8_t voiceVersion = 0;
    bool voiceMuted = false;
    int localFrame = 0;
    bool seasonPass = false;
    bool newerLayer = false;
};

/// One player's card.
struct StrikerData {
    /// From the arguments of the remote call "strikerDataReceived". Nothing for a malformed card; a value that would
    /// index past a table, or is otherwise absurd, falls back to its default.
    static std::optional<StrikerData> fromArguments(const platform::RoomValues& arguments, int ownSeasonIndex);
    platform::RoomValues toArguments() const;

    // The call's arguments, in their order.
    std::string name; ///< of the striker
    int actorId = 0;
    bool isMaster = false;
    int game = 0;
    int gamePlayerMode = 0;
    int gameArena = 0;
    std::string playerName;
    int playerImageValue = 0;
    std::string fbId; ///< the picture's address: HTTPS or empty
    int xpLevel = 0;
    int flagValue = 0;
    int oppoPiece = 0; ///< the puck set
    int randomRotation = 0;
    bool isCreater = false;
    PlayType gameType = PlayType::POOL_TYPE;
    std::vector<std::uint8_t> additionalData;

    /// `additionalData`, read; nothing from a build too old to send it.
    std::optional<PlayerCardRecord> record;

    // What the record means on this device.
    bool isBot = false;
    float newRandomRotation = 0;
    bool useNewRandomRotation = false;
    std::int64_t opponentTrophies = 0;
    std::int64_t opponentShield = -1;
    bool alternateTurnEnable = false;
    bool iNeedFirstTurn = false;
    int sameTurnCounter = 0;
    int playerFrame = 0;
    int strikerSkinValue = -1;
    int puckSkinValue = -1;
    bool isSeasonPassPurchased = false;
    bool newLogicMultilayer = false;
};

/// Whether, of two players, `second` opens the match although `first` has the lower actor number.
bool takesFirstTurnFrom(const StrikerData& second, const StrikerData& first);

} // namespace game
