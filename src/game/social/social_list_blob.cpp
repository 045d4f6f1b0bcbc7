/*
 * Turns the social lists into text for storage and back. Each write function gives `writeList` a
 * lambda for one record, and its read partner gives `readList` the lambda that undoes it; the two
 * templates handle the count, the Base64 and damaged input. The bytes carry no field names or
 * version, so a pair must agree on the order and width of its fields. Changing one side alone, or
 * both while old values are still stored, makes the later fields read wrongly.
 */
#include "game/social/social_list_blob.h"

#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"
#include "platform/base64.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace game {

namespace {

std::string encoded(const std::vector<std::uint8_t>& bytes) {
    return platform::base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The spare bytes after the last record do no harm on reading, since `readList` stops once it has
// read as many records as the count says. That is why both stored forms share one reader.
template <typename Record, typename WriteOne>
std::string writeList(const std::vector<Record>& list, WriteOne writeOne, bool withSpare = true) {
    ZyndarNetworkWriter writer;
    writer.Write(static_cast<std::int32_t>(list.size()));
    for (const Record& record : list)
        writeOne(writer, record);
    return encoded(withSpare ? writer.AsArray() : writer.ToArray());
}

/// A damaged value reads as the records before the damage: the list then starts afresh rather than never loading.
template <typename Record, typename ReadOne>
std::vector<Record> readList(std::string_view stored, ReadOne readOne) {
    std::vector<Record> list;
    // An empty value is taken as an empty list, not as damage, so nothing is logged.
    if (stored.empty())
        return list;
    const std::optional<std::string> bytes = platform::base64Decode(stored);
    if (!bytes) {
        platform::log(platform::LogLevel::Warning, "a stored social list is not Base64; it starts empty");
        return list;
    }
    // The reader works on a view of `bytes`, which must therefore outlive it.
    ZyndarNetworkReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    // The count is read inside the try as well, so a value too short to hold it gives an empty
    // list. A record is added only after all its fields were read: with a count of 3 and the data
    // ending inside the third, two are kept.
    try {
        const std::int32_t count = reader.ReadInt32();
        // A zero or negative count reads no records.
        for (std::int32_t i = 0; i < count; ++i)
            list.push_back(readOne(reader));
    } catch (const std::out_of_range&) {
        platform::log(platform::LogLevel::Warning,
                      fmt::format("a stored social list ends early; {} records were kept", list.size()));
    }
    return list;
}

} // namespace

// Gift ids and the gift time are not part of this form, so they are lost on the way through
// storage.
std::string writeSearchedFriends(const std::vector<SocialData>& list) {
    return writeList(list, [](ZyndarNetworkWriter& writer, const SocialData& data) {
        writer.Write(std::int32_t{data.userId});
        writer.Write(std::string_view(data.playerName));
        writer.Write(std::int32_t{data.coins});
        writer.Write(std::int32_t{data.masterXpLevel});
        writer.Write(std::string_view(data.playerUrl));
        writer.Write(std::int32_t{data.playerimagevalue});
        writer.Write(std::int32_t{data.countryFlag});
        writer.Write(data.friendAPIStatus);
        writer.Write(std::int32_t{data.winnings});
        writer.Write(std::int32_t{data.totalWins});
        writer.Write(std::int32_t{data.totalLost});
        writer.Write(data.isSearchedData);
        writer.Write(std::string_view(data.notificationId));
    });
}

// Fields that are not read here keep the defaults of `SocialData`.
std::vector<SocialData> readSearchedFriends(std::string_view stored) {
    return readList<SocialData>(stored, [](ZyndarNetworkReader& reader) {
        SocialData data;
        data.userId = reader.ReadInt32();
        data.playerName = reader.ReadString();
        data.coins = reader.ReadInt32();
        data.masterXpLevel = reader.ReadInt32();
        data.playerUrl = reader.ReadString();
        data.playerimagevalue = reader.ReadInt32();
        data.countryFlag = reader.ReadInt32();
        // The status is stored as its number, so renumbering the enum would change the meaning of
        // lists already stored.
        data.friendAPIStatus = static_cast<FRIEND_API_STATUS>(reader.ReadInt32());
        data.winnings = reader.ReadInt32();
        data.totalWins = reader.ReadInt32();
        data.totalLost = reader.ReadInt32();
        data.isSearchedData = reader.ReadBoolean();
        data.notificationId = reader.ReadString();
        return data;
    });
}

std::string writePlayerInfos(const std::vector<PlayerInfo>& list) {
    return writeList(list, [](ZyndarNetworkWriter& writer, const PlayerInfo& info) {
        writer.Write(std::int32_t{info.userId});
        writer.Write(std::string_view(info.playerName));
        writer.Write(std::string_view(info.playerUrl));
        writer.Write(info.giftId);
        writer.Write(std::int32_t{info.giftAutoId});
        writer.Write(std::int32_t{info.playerimagevalue});
        writer.Write(std::int32_t{info.playerXPLvl});
        // The time takes 64 bits on both sides; narrowing it on one would shift the two fields
        // after it.
        writer.Write(std::int64_t{info.playerChallengeTime});
        writer.Write(info.isReadAlready);
        writer.Write(std::string_view(info.notifyId));
    });
}

std::vector<PlayerInfo> readPlayerInfos(std::string_view stored) {
    return readList<PlayerInfo>(stored, [](ZyndarNetworkReader& reader) {
        PlayerInfo info;
        info.userId = reader.ReadInt32();
        info.playerName = reader.ReadString();
        info.playerUrl = reader.ReadString();
        // As with the friend status, the enum's numbers are part of the stored form.
        info.giftId = static_cast<GIFT_ITEM_TYPE>(reader.ReadInt32());
        info.giftAutoId = reader.ReadInt32();
        info.playerimagevalue = reader.ReadInt32();
        info.playerXPLvl = reader.ReadInt32();
        info.playerChallengeTime = reader.ReadInt64();
        info.isReadAlready = reader.ReadBoolean();
        info.notifyId = reader.ReadString();
        return info;
    });
}

// A record takes 12 bytes, 4 for the id and 8 for the time.
std::string writeChallengeTimes(const std::vector<ChallengeTimeHolder>& list) {
    return writeList(list, [](ZyndarNetworkWriter& writer, const ChallengeTimeHolder& holder) {
        writer.Write(std::int32_t{holder.userId});
        writer.Write(std::int64_t{holder.challengeTime});
    });
}

std::vector<ChallengeTimeHolder> readChallengeTimes(std::string_view stored) {
    return readList<ChallengeTimeHolder>(stored, [](ZyndarNetworkReader& reader) {
        // The id has to be read before the time, because each read continues where the last one
        // stopped.
        const std::int32_t userId = reader.ReadInt32();
        return ChallengeTimeHolder{.userId = userId, .challengeTime = reader.ReadInt64()};
    });
}

std::string writeGiftTimes(const std::vector<SocialData>& list) {
    return writeList(list, [](ZyndarNetworkWriter& writer, const SocialData& data) {
        writer.Write(std::int32_t{data.userId});
        writer.Write(std::int64_t{data.giftTime});
    });
}

// The entries that come back are mostly defaults: names, pictures and gift ids must be taken from
// another list by user id.
std::vector<SocialData> readGiftTimes(std::string_view stored) {
    return readList<SocialData>(stored, [](ZyndarNetworkReader& reader) {
        SocialData data;
        data.userId = reader.ReadInt32();
        data.giftTime = reader.ReadInt64();
        return data;
    });
}

std::string writeScores(const std::vector<ScoreInfo>& list) {
    return writeList(
        list,
        [](ZyndarNetworkWriter& writer, const ScoreInfo& score) {
            // The four values have the same width, so only their order ties them to `readScores`.
            // Two scores make 4 + 2 * 16 = 36 bytes, which is 48 characters of Base64.
            for (const int value : {score.userId, score.winAmount, score.myWonMatches, score.myLostMatches})
                writer.Write(std::int32_t{value});
        },
        false);
}

// No sign of the missing spare bytes is needed here, as the count alone ends the reading.
std::vector<ScoreInfo> readScores(std::string_view stored) {
    return readList<ScoreInfo>(stored, [](ZyndarNetworkReader& reader) {
        ScoreInfo score;
        score.userId = reader.ReadInt32();
        score.winAmount = reader.ReadInt32();
        score.myWonMatches = reader.ReadInt32();
        score.myLostMatches = reader.ReadInt32();
        return score;
    });
}

} // namespace game
