#include "game/items/striker_store_data.h"

#include "engine/scene/fields.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/server_copy.h"
#include "game/backend/stored_documents.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/items/item.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data/daily_draw.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace game {
namespace {

using platform::Json;

/// Where the states of one kind of item are kept: {"<member>": [one entry per item]}.
struct Document {
    const char* preference;
    const char* member;
    HTTP_STATE upload;
};

constexpr Document StrikerStates{"StrikerData", "Strikers", HTTP_STATE::STRIKER_STORE_DATA_API};
constexpr Document PuckStates{"PucksData", "Pucks", HTTP_STATE::PUCK_STORE_DATA_API};
constexpr Document BoardStates{"BoardsData", "Boards", HTTP_STATE::Board_STORE_DATA_API};

/// How a field of an item's entry merges when two devices changed the document.
enum class Merge {
    owned,   ///< "islock": an item bought or unlocked on either stays so
    raised,  ///< the upgrade level: the server's, plus what the device raised it by since the base
    changed, ///< the day's offer and the skin worn: as the device changed it, else as the server holds it
};

struct FieldMerge {
    const char* key;
    Merge merge;
};

constexpr FieldMerge strikerFields[] = {
    {"level", Merge::raised},
    {"islock", Merge::owned},
    {"isOneTimeUse", Merge::changed},
    {"strikerSkinValue", Merge::changed},
};
constexpr FieldMerge puckFields[] = {
    {"isOneTimeUse", Merge::changed}, {"islock", Merge::owned}, {"puckSkinValue", Merge::changed}};
constexpr FieldMerge boardFields[] = {{"isOneTimeUse", Merge::changed}, {"islock", Merge::owned}};

/// The highest level that the striker of this entry can be upgraded to, or none if the catalogue does not know it.
std::optional<int> highestLevel(const Json& entry) {
    const int id = entry["strikerID"].asInt(-1);
    if (!StrikerStoreData::instance || id < 0 || id >= std::ssize(StrikerStoreData::instance->strikers))
        return std::nullopt;
    return static_cast<int>(std::ssize(StrikerStoreData::instance->strikers[id].upgradeStrikerValues));
}

/// Each level was paid for on the device that raised it, so the levels that both devices raised since the base add
/// up, as their payments do. Without a base, the higher level stands.
int raisedLevel(const Json& server, const Json& own, const Json& base, std::optional<int> highest) {
    const int theirs = server.asInt();
    const int mine = own.asInt();
    const int level = base.isNumber() ? theirs + std::max(0, mine - base.asInt()) : std::max(theirs, mine);
    return highest ? std::min(level, std::max({*highest, theirs, mine})) : level;
}

/// How many of the levels that the device raised a striker by since the base found no room on top of the server's
/// under the striker's highest level: the last ones that it paid for.
int cutLevels(const Json& server, const Json& own, const Json& base, std::optional<int> highest) {
    if (!base.isNumber() || !highest)
        return 0;
    const int theirs = server.asInt();
    const int mine = own.asInt();
    const int raised = std::max(0, mine - base.asInt());
    return std::clamp(theirs + raised - std::max({*highest, theirs, mine}), 0, raised);
}

/// What the device paid for what a merge found paid for on the server too, to be paid back once the merged copy is
/// taken in: in the same frame, so that the copy and the payment reach the disk together, and a kill loses or doubles
/// neither.
struct Repayment {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    int levels = 0; ///< of its own upgrades, cut at a striker's highest level
    int items = 0;  ///< bought on both devices
};
Repayment owedBack;

/// A price of coins or gems, as the device paid it: a video, free or store unlock cost neither. Whether it owes any.
bool oweBack(unlockType type, int price) {
    if (type == unlockType::COINS)
        owedBack.coins += price;
    else if (type == unlockType::GEMS)
        owedBack.gems += price;
    return price > 0 && (type == unlockType::COINS || type == unlockType::GEMS);
}

/// Each cut level at the price of its row.
void oweForCutLevels(const Json& server, const Json& own, const Json& base) {
    for (std::size_t i = 0; i < std::min(server.size(), own.size()); ++i) {
        const Json& mine = own[i]["level"];
        const std::optional<int> highest = highestLevel(own[i]);
        const int cut = cutLevels(server[i]["level"], mine, base[i]["level"], highest);
        if (cut == 0)
            continue;
        const Strikers& striker = StrikerStoreData::instance->strikers[std::size_t(own[i]["strikerID"].asInt())];
        for (int level = mine.asInt() - cut; level < mine.asInt(); ++level)
            oweBack(striker.row(level).type, striker.row(level).upgradeValue);
        owedBack.levels += cut;
    }
}

/// An item that was locked in the base and that both the server's copy and the device's own hold unlocked was paid
/// for on both devices: the one that merges gets back what it paid, at the price of the item's row in `catalogue`,
/// and the other keeps its purchase. Without a base, nothing is known to be paid twice.
template <typename Item, typename PriceOf>
void oweForItemsBoughtOnBoth(const Json& server, const Json& own, const Json& base, const std::vector<Item>& catalogue,
                             PriceOf priceOf) {
    for (std::size_t i = 0; i < std::min({server.size(), own.size(), catalogue.size()}); ++i) {
        const bool wasLocked = base[i]["islock"].asBool(false);
        if (!wasLocked || server[i]["islock"].asBool(true) || own[i]["islock"].asBool(true))
            continue;
        const auto [type, price] = priceOf(catalogue[i]);
        if (oweBack(type, price))
            ++owedBack.items;
    }
}

/// Through the balances, so that the server and the other devices add the repayment as they add what this one spent.
void repayOwedBack() {
    const Repayment owed = std::exchange(owedBack, {});
    if ((owed.levels == 0 && owed.items == 0) || !EconomyManager::instance)
        return;
    EconomyManager& economy = *EconomyManager::instance;
    if (owed.coins > 0) {
        economy.setMasterCoins(economy.masterCoins() + owed.coins);
        economy.SaveCoins();
    }
    if (owed.gems > 0) {
        economy.setMasterDiamonds(economy.masterDiamonds() + owed.gems);
        economy.SaveDiamonds();
    }
    economy.updateAllUI();
    StrikerStoreData::cutUpgradesRepaid += owed.levels;
    StrikerStoreData::boughtItemsRepaid += owed.items;
}

Json mergedField(const FieldMerge& field, const Json& server, const Json& own, const Json& base) {
    const Json& theirs = server[field.key];
    const Json& mine = own[field.key];
    switch (field.merge) {
    case Merge::owned: return theirs.asBool(true) && mine.asBool(true);
    case Merge::raised: return raisedLevel(theirs, mine, base[field.key], highestLevel(own));
    case Merge::changed: return changedOf(theirs, mine, base[field.key]);
    }
    return theirs;
}

/// Entry by entry, as the catalogue orders them.
template <std::size_t fieldCount>
std::string merged(const Document& document, const FieldMerge (&fields)[fieldCount], const Json& server,
                   const Json& own, const Json& base) {
    const Json entries = mergedEntries(server[document.member], own[document.member], base[document.member],
                                       [&](const Json& theirs, const Json& mine, const Json& before) {
                                           Json entry = theirs;
                                           for (const FieldMerge& field : fields)
                                               entry.set(field.key, mergedField(field, theirs, mine, before));
                                           return entry;
                                       });
    return Json::object({{document.member, entries}}).dump();
}

/// The backend keeps the three documents, and a restored copy never brings back a skin.
[[maybe_unused]] const bool backendKeepsTheStates = [] {
    using Key = CavantorConstants;
    ownDocument(Key::STRIKER_SAVE_STORAGE_KEY,
                {[] { return StrikerStoreData::instance->GetStrikerDataString(); },
                 [] {
                     StrikerStoreData::instance->LoadDataStriker(false);
                     repayOwedBack();
                     StrikerStoreData::statesTakenInEvent.emit();
                 },
                 [](const Json& server, const Json& own, const Json& base) {
                     const char* member = StrikerStates.member;
                     oweForCutLevels(server[member], own[member], base[member]);
                     oweForItemsBoughtOnBoth(
                         server[member], own[member], base[member], StrikerStoreData::instance->strikers,
                         [](const Strikers& item) { return std::pair(item.unlockType, item.forceUnlockValue); });
                     return merged(StrikerStates, strikerFields, server, own, base);
                 }});
    ownDocument(Key::PUCK_SAVE_STORAGE_KEY,
                {[] { return StrikerStoreData::instance->GetPuckDataString(); },
                 [] {
                     StrikerStoreData::instance->LoadDataPucks(false);
                     repayOwedBack();
                     StrikerStoreData::statesTakenInEvent.emit();
                 },
                 [](const Json& server, const Json& own, const Json& base) {
                     const char* member = PuckStates.member;
                     oweForItemsBoughtOnBoth(
                         server[member], own[member], base[member], StrikerStoreData::instance->pucks,
                         [](const Pucks& item) { return std::pair(item.type, item.forceUnlockValue); });
                     return merged(PuckStates, puckFields, server, own, base);
                 }});
    ownDocument(Key::Boards_SAVE_STORAGE_KEY,
                {[] { return StrikerStoreData::instance->GetBoardDataString(); },
                 [] {
                     StrikerStoreData::instance->LoadBoardsData();
                     repayOwedBack();
                     StrikerStoreData::statesTakenInEvent.emit();
                 },
                 [](const Json& server, const Json& own, const Json& base) {
                     const char* member = BoardStates.member;
                     oweForItemsBoughtOnBoth(
                         server[member], own[member], base[member], StrikerStoreData::instance->boards,
                         [](const Board& item) { return std::pair(item.type, item.forceUnlockValue); });
                     return merged(BoardStates, boardFields, server, own, base);
                 }});
    return true;
}();

bool isStored(const Document& document) {
    return platform::preferences().hasKey(document.preference);
}

template <typename Item, typename WriteEntry>
std::string toText(const Document& document, const std::vector<Item>& items, WriteEntry writeEntry) {
    Json entries = Json::array();
    for (const Item& item : items)
        entries.push(writeEntry(item));
    return Json::object({{document.member, entries}}).dump();
}

template <typename Item, typename ReadEntry>
void load(const Document& document, std::vector<Item>& items, ReadEntry readEntry) {
    const Json stored = Json::parse(platform::preferences().getString(document.preference));
    const Json::Array& entries = stored[document.member].items();
    if (entries.empty())
        Debug::LogWarning("The preference {} holds no items", document.preference);
    for (std::size_t i = 0; i < std::min(entries.size(), items.size()) && entries[i].isObject(); ++i)
        readEntry(entries[i], items[i]);
}

void save(const Document& document, const std::string& text, bool saveDataOnServer) {
    platform::preferences().setString(document.preference, text);
    platform::preferences().save();
    if (!saveDataOnServer)
        return;
    SaveLoad::savedGames.setLocalVersion(SaveLoad::savedGames.localVersion + 1);
    if (PlayerProfileManager::instance->isUserPresent()) {
        daily_draw::beforeUpload();
        HttpRequestHandler::Instance()->addHttpRequest(document.upload);
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_STATICSTICS);
    }
}

void readSkin(const Json& stored, bool fromLocal, int& skin) {
    if (fromLocal)
        skin = stored.asInt(noSkin);
    else if (stored.exists())
        skin = noSkin;
}

void drawTheDaysOffers() {
    if (StrikerStoreData::instance)
        StrikerStoreData::instance->assignAnyOfTheTwoItemsForOneTimeWatch();
}

} // namespace

SCENE_COMPONENT(StrikerStoreData);

void StrikerStoreData::onCreate() {
    if (DontDestroyOnLoadManager::keepFirst(instance, *this))
        loadCatalogue();
}

void StrikerStoreData::onStart() {
    isStored(StrikerStates) ? LoadDataStriker(true) : SaveDataStriker(false);
    isStored(PuckStates) ? LoadDataPucks(true) : SaveDataPucks(false);
    isStored(BoardStates) ? LoadBoardsData() : SaveDataBoards(false);
    // The day's offers are drawn on the copy that stands once the welcome has told which: the server's may be ahead.
    // A draw that a restored copy does not hold never happened there, and the day's draw runs on that copy once it is
    // in; a restore whose copy does not come leaves the device's draw standing for the day.
    ServerCopy::afterSettling(drawTheDaysOffers);
    ServerCopy::beforeRestoring(daily_draw::beforeRestoring);
    ServerCopy::afterTakingIn([] {
        if (daily_draw::givesTurnBack())
            ServerCopy::afterSettling(drawTheDaysOffers);
    });
}

void StrikerStoreData::SaveDataStriker(bool saveDataOnServer) {
    save(StrikerStates, GetStrikerDataString(), saveDataOnServer);
}

void StrikerStoreData::SaveDataPucks(bool saveDataOnServer) {
    save(PuckStates, GetPuckDataString(), saveDataOnServer);
}

void StrikerStoreData::wearStrikerSkin(int skinValue) {
    for (Strikers& striker : strikers)
        if (striker.strikerID == ItemChoices::current().defaultStriker())
            striker.strikerSkinValue = skinValue;
    SaveDataStriker(true);
}

void StrikerStoreData::wearPuckSkin(int skinValue) {
    for (Pucks& puck : pucks)
        if (puck.puckId == ItemChoices::current().myDefalutPiece())
            puck.puckSkinValue = skinValue;
    SaveDataPucks(true);
}

void StrikerStoreData::SaveDataBoards(bool saveDataOnServer) {
    save(BoardStates, GetBoardDataString(), saveDataOnServer);
}

std::string StrikerStoreData::GetStrikerDataString() const {
    return toText(StrikerStates, strikers, [this](const Strikers& item) {
        const auto above = levelsAboveCatalogue.find(item.strikerID);
        const bool keepsAbove = above != levelsAboveCatalogue.end() && !canUpgrade(item);
        return Json::object({{"strikerID", item.strikerID},
                             {"level", keepsAbove ? above->second : item.upgradeLevel},
                             {"islock", item.isLockStriker},
                             {"isOneTimeUse", item.isOneTimeUse},
                             {"strikerSkinValue", item.strikerSkinValue}});
    });
}

std::string StrikerStoreData::GetPuckDataString() const {
    return toText(PuckStates, pucks, [](const Pucks& item) {
        return Json::object(
            {{"isOneTimeUse", item.isOneTimeUse}, {"islock", item.isLockPuck}, {"puckSkinValue", item.puckSkinValue}});
    });
}

std::string StrikerStoreData::GetBoardDataString() const {
    return toText(BoardStates, boards, [](const Board& item) {
        return Json::object({{"isOneTimeUse", item.isOneTimeUse}, {"islock", item.islock}});
    });
}

// The stored "strikerID" is not read: screens index the catalogue with the id, so it must stay the position.
void StrikerStoreData::LoadDataStriker(bool fromLocal) {
    load(StrikerStates, strikers, [this, fromLocal](const Json& entry, Strikers& item) {
        // A level above the highest, from a version with more levels, is held at the highest, and written back as it
        // was, so that the version that knows those levels finds them.
        const int level = entry["level"].asInt();
        const int highest = static_cast<int>(std::ssize(item.upgradeStrikerValues));
        item.upgradeLevel = std::clamp(level, 0, highest);
        if (level > highest)
            levelsAboveCatalogue.insert_or_assign(item.strikerID, level);
        else
            levelsAboveCatalogue.erase(item.strikerID);
        item.isLockStriker = entry["islock"].asBool();
        item.isOneTimeUse = entry["isOneTimeUse"].asBool();
        readSkin(entry["strikerSkinValue"], fromLocal, item.strikerSkinValue);
    });
}

void StrikerStoreData::LoadDataPucks(bool fromLocal) {
    load(PuckStates, pucks, [fromLocal](const Json& entry, Pucks& item) {
        item.isLockPuck = entry["islock"].asBool();
        item.isOneTimeUse = entry["isOneTimeUse"].asBool();
        readSkin(entry["puckSkinValue"], fromLocal, item.puckSkinValue);
    });
}

void StrikerStoreData::LoadBoardsData() {
    load(BoardStates, boards, [](const Json& entry, Board& item) {
        item.islock = entry["islock"].asBool();
        item.isOneTimeUse = entry["isOneTimeUse"].asBool();
    });
}

} // namespace game
