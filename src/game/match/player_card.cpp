/*
 * Packs a player's card into the arguments of a remote call, unpacks and checks one that arrives,
 * and decides from two cards who opens the match. An arriving card passes through fromArguments:
 * the plain arguments are unpacked and brought into range by tame, then the binary record is read
 * and adoptRecord copies its values over the card's defaults. Reading and writing a record share
 * transferFields, so the two layouts cannot drift apart.
 */
#include "game/match/player_card.h"

#include "game/core/peer_record.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t longestName = 32;
constexpr std::size_t longestAddress = 1024;
constexpr std::size_t longestRecord = 1024;
constexpr int fullTurn = 360;
constexpr int highestLevel = 9999;
constexpr std::int64_t highestCount = 1'000'000'000;
constexpr int firstSeasonFrame = 100;
constexpr int builtInFrames = 4;

// The declared type of a record's field picks the overload and so its width in the stream.
// Changing a type in PlayerCardRecord changes the format that other builds must read.
void transfer(ZyndarNetworkReader& in, bool& value) {
    value = in.ReadBoolean();
}
void transfer(ZyndarNetworkReader& in, std::uint8_t& value) {
    value = in.ReadByte();
}
void transfer(ZyndarNetworkReader& in, int& value) {
    value = in.ReadInt32();
}
void transfer(ZyndarNetworkReader& in, std::int64_t& value) {
    value = in.ReadInt64();
}
void transfer(ZyndarNetworkReader& in, float& value) {
    value = in.ReadSingle();
}
template <class Value>
void transfer(ZyndarNetworkWriter& out, const Value& value) {
    out.Write(value);
}

/// The record's layout, for reading and writing alike.
template <class Stream, class Record>
void transferFields(Stream& stream, Record& record) {
    // The fold over the comma runs from left to right, so the order of the arguments is the order
    // in the stream.
    const auto fields = [&](auto&... each) { (transfer(stream, each), ...); };
    // While reading, this holds only once recordVersion itself has been read; before that it would
    // test the default.
    const auto has = [&](PlayerCardRecord::Version version) { return record.recordVersion >= version; };

    // The backend version leads because hasProfile() depends on it for the fields that follow.
    fields(record.backendVersion, record.isBot);
    if (record.hasProfile()) {
        fields(record.userId, record.xpLevel, record.xp, record.strikerValue, record.coins);
        fields(record.bestWinStreak, record.currentWinStreak, record.onlineWins, record.onlineMatches);
        fields(record.useNewRotation, record.rotation, record.picture);
    }
    fields(record.recordVersion);
    if (record.hasTrophies())
        fields(record.trophies);
    // Versions add up: a record of version 6 carries shields, season and voice, and ends before
    // localFrame. New fields belong at the end under a version of their own, or older records
    // would be read out of step.
    if (has(PlayerCardRecord::WithShields))
        fields(record.shields, record.needsFirstTurn, record.sameTurnCounter);
    if (has(PlayerCardRecord::WithSeason))
        fields(record.seasonIndex, record.frame, record.strikerSkin, record.puckSkin, record.imageValue);
    if (has(PlayerCardRecord::WithVoice))
        fields(record.voiceVersion, record.voiceMuted);
    if (has(PlayerCardRecord::WithLocalFrame))
        fields(record.localFrame);
    if (has(PlayerCardRecord::WithSeasonPass))
        fields(record.seasonPass);
    if (has(PlayerCardRecord::WithNewerLayer))
        fields(record.newerLayer);
}

/// Season items are shown only between devices in the same season; others get a built-in frame.
void adoptLooks(StrikerData& card, const PlayerCardRecord& record, int ownSeasonIndex) {
    // This picture stands unless the seasons match, in which case imageValue replaces it below.
    if (record.hasProfile())
        card.playerImageValue = record.picture;
    if (record.recordVersion < PlayerCardRecord::WithSeason)
        return;
    if (record.seasonIndex == ownSeasonIndex) {
        card.playerFrame = record.frame;
        card.strikerSkinValue = record.strikerSkin;
        card.puckSkinValue = record.puckSkin;
        card.playerImageValue = record.imageValue;
    } else if (record.recordVersion >= PlayerCardRecord::WithLocalFrame && record.localFrame >= 0 &&
               record.localFrame < builtInFrames) {
        // The sender's own choice of built-in frame, used only if it lies between 0 and 3.
        card.playerFrame = record.localFrame;
    } else if (record.frame >= firstSeasonFrame) {
        // Without a usable localFrame, a frame numbered 100 or more is replaced by a random
        // built-in one. A lower number, such as 20, leaves playerFrame at its default.
        card.playerFrame = platform::random().range(0, builtInFrames);
    }
}

// Copies without asking for versions, since a field that the record lacks still holds its default.
void adoptRecord(StrikerData& card, const PlayerCardRecord& record, int ownSeasonIndex) {
    card.isBot = record.isBot;
    card.useNewRandomRotation = record.useNewRotation;
    // Accepts up to 100 turns either way, 36000 degrees. A NaN fails the comparison and becomes 0
    // as well.
    card.newRandomRotation = std::abs(record.rotation) <= 100 * fullTurn ? record.rotation : 0;
    card.opponentTrophies = std::clamp<std::int64_t>(record.trophies, 0, highestCount);
    // The lower bound is -1, not 0, because -1 stands for a player without a shield count.
    card.opponentShield = std::clamp<std::int64_t>(record.shields, -1, highestCount);
    // Only records from this version on carry the wish and the counter that takesFirstTurnFrom
    // compares.
    card.alternateTurnEnable = record.recordVersion >= PlayerCardRecord::WithShields;
    card.iNeedFirstTurn = record.needsFirstTurn;
    card.sameTurnCounter = record.sameTurnCounter;
    card.isSeasonPassPurchased = record.seasonPass;
    card.newLogicMultilayer = record.newerLayer;
    adoptLooks(card, record, ownSeasonIndex);
}

void tame(StrikerData& card) {
    card.name = platform::firstCharacters(platform::visibleName(card.name), longestName);
    card.playerName = platform::firstCharacters(platform::visibleName(card.playerName), longestName);
    // An address that is too long is dropped, not cut, since a shortened one would lead elsewhere.
    if (!card.fbId.starts_with("https://") || card.fbId.size() > longestAddress)
        card.fbId.clear();
    card.xpLevel = std::clamp(card.xpLevel, 0, highestLevel);
    if (card.randomRotation < 0 || card.randomRotation > 100 * fullTurn)
        card.randomRotation = 0;
    // Any play type declared after FREESTYLE_TYPE would be turned into POOL_TYPE here, so a new
    // last one must move this bound.
    if (card.gameType > PlayType::FREESTYLE_TYPE)
        card.gameType = PlayType::POOL_TYPE;
}

/// Whether both players' builds share out the first turn by wish and by history.
bool isAlternateTurnEnabled(const StrikerData& one, const StrikerData& other) {
    return one.alternateTurnEnable && other.alternateTurnEnable;
}

} // namespace

std::optional<PlayerCardRecord> PlayerCardRecord::read(std::span<const std::uint8_t> bytes) {
    PlayerCardRecord record;
    const bool whole = readRecord(bytes, [&](ZyndarNetworkReader& reader) {
        transferFields(reader, record);
        return true;
    });
    return whole ? std::optional(record) : std::nullopt;
}

Bytes PlayerCardRecord::write() const {
    ZyndarNetworkWriter writer;
    transferFields(writer, *this);
    return writer.AsArray();
}

std::optional<StrikerData> StrikerData::fromArguments(const platform::RoomValues& arguments, int ownSeasonIndex) {
    // These types, the std::tie below and the list in toArguments must keep one order. Many
    // neighbours are ints, so a swap would still compile.
    auto fields = platform::unpack<std::string, int, bool, int, int, int, std::string, int, std::string, int, int, int,
                                   int, bool, std::uint8_t, Bytes>(arguments);
    if (!fields)
        return std::nullopt;
    StrikerData card;
    std::uint8_t playType = 0;
    std::tie(card.name, card.actorId, card.isMaster, card.game, card.gamePlayerMode, card.gameArena, card.playerName,
             card.playerImageValue, card.fbId, card.xpLevel, card.flagValue, card.oppoPiece, card.randomRotation,
             card.isCreater, playType, card.additionalData) = std::move(*fields);
    card.gameType = static_cast<PlayType>(playType);
    tame(card);

    // Five bytes or fewer, or none, still make a valid card without a record. Six bytes that claim
    // backend version 4 end before the profile does, so that card is refused.
    const bool isOldVersion = card.additionalData.size() < PlayerCardRecord::shortestRecord;
    if (!isOldVersion) {
        card.record = PlayerCardRecord::read(card.additionalData);
        if (!card.record || card.additionalData.size() > longestRecord)
            return std::nullopt;
        // Must follow the unpacking, because a record with a profile overrides the
        // playerImageValue that came as an argument.
        adoptRecord(card, *card.record, ownSeasonIndex);
    }
    return card;
}

platform::RoomValues StrikerData::toArguments() const {
    const auto playType = static_cast<std::uint8_t>(gameType);
    // Sends additionalData as it stands. Neither `record` nor the values derived from it are
    // written, so the bytes must be filled in beforehand.
    return {name, actorId, isMaster,  game,      gamePlayerMode, gameArena, playerName, playerImageValue,
            fbId, xpLevel, flagValue, oppoPiece, randomRotation, isCreater, playType,   additionalData};
}

// With equal counters the first player keeps the opening, whatever the wishes. With different
// ones, swapping the two players flips the answer, so both orders name the same opener.
bool takesFirstTurnFrom(const StrikerData& second, const StrikerData& first) {
    if (!isAlternateTurnEnabled(first, second) || first.sameTurnCounter == second.sameTurnCounter)
        return false;
    // If only one of them wishes to open, that one does. If both wish, with counters 2 for the
    // first and 3 for the second, the second opens; if neither does, the same counters leave it to
    // the first.
    if (first.iNeedFirstTurn != second.iNeedFirstTurn)
        return second.iNeedFirstTurn;
    // Of two who wish to open, the one who has waited longer; of two who do not, the one who opened less often.
    return first.iNeedFirstTurn == (second.sameTurnCounter > first.sameTurnCounter);
}

} // namespace game
