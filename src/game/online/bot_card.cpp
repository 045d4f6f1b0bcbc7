/*
 * Makes up a bot's player card from random draws. drawBotCard fills a detailed record and the card
 * around it, then packs the record into the card as its last step. The country is drawn before the
 * name, because it decides which name tables are used. Names come from a JSON asset that is parsed
 * once, at the first draw.
 */
#include "game/online/bot_card.h"

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/random.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int homeCountry = 0;

/// Both ends included.
int between(int lowest, int highest) {
    // The generator leaves out its upper end, hence the added one.
    return platform::random().range(lowest, highest + 1);
}

int percentile() {
    return between(0, 99);
}

/// Any but the table's last.
std::string pickFrom(std::string_view table) {
    static const platform::Json names = platform::Json::parse(platform::assets().read("data/bot_names.json"));
    return names[table][platform::random().range(0, static_cast<int>(names[table].size()) - 1)].asString();
}

std::string fullName(std::string_view firstNames, std::string_view surnames) {
    // Drawn in its own statement, since C++ does not fix which operand of + is evaluated first.
    const std::string first = pickFrom(firstNames);
    return first + " " + pickFrom(surnames);
}

} // namespace

int getRandomCountry() {
    constexpr std::array neighbours{1, 2, 5, 6, 7, 9};
    // Draws 0 to 75 give the home country, 76 in 100. The six neighbours share the rest, 4 in 100
    // each.
    return percentile() < 76 ? homeCountry : neighbours.at(between(0, neighbours.size() - 1));
}

std::string getRandomName(int country) {
    const int draw = percentile();
    if (country != homeCountry)
        return draw > 50 ? pickFrom("muslimNames") : fullName("muslimNames", "muslimSurname");
    if (draw < 25)
        return pickFrom("nickName");
    if (draw < 50)
        return pickFrom("hinduNames");
    if (draw < 75)
        return fullName("hinduNames", "hinduSurnames");
    // The last quarter is split: 75 to 86 give a full name, 87 to 99 a single one.
    return draw < 87 ? fullName("muslimNames", "muslimSurname") : pickFrom("muslimNames");
}

StrikerData drawBotCard(bool useNewRotation, float rotation) {
    PlayerCardRecord record;
    record.isBot = true;
    record.userId = between(1, 99);
    record.xpLevel = between(1, 14);
    record.xp = between(0, 99);
    record.strikerValue = 1;
    record.coins = between(2000, 14999);
    record.bestWinStreak = between(1, 9);
    // The current streak may not pass the best one: a best of 1 with a draw of 2 gives 1.
    record.currentWinStreak = std::min<std::int64_t>(record.bestWinStreak, between(1, 2));
    record.onlineWins = between(0, 99);
    // Adding the other matches to the wins keeps the total from falling below them.
    record.onlineMatches = record.onlineWins + between(0, 49);
    record.useNewRotation = useNewRotation;
    record.rotation = rotation;
    record.picture = between(0, 4);
    record.recordVersion = PlayerCardRecord::WithShields;
    record.trophies = between(0, 99);
    record.shields = between(0, 99);

    StrikerData card;
    card.flagValue = getRandomCountry();
    card.playerName = getRandomName(card.flagValue);
    card.playerImageValue = record.picture;
    card.xpLevel = record.xpLevel;
    card.oppoPiece = between(1, 3);
    card.randomRotation = between(0, 359);
    card.isCreater = true;
    // Any change to the record must come before this line to reach the card.
    card.additionalData = record.write();
    return card;
}

} // namespace game
