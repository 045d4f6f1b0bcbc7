/*
 * Answers for strikers, pucks and boards alike what an item looks like, costs and allows, and
 * carries out unlocking, lending and choosing. An Item is only a kind and an id, so each call goes
 * to StrikerStoreData through recordOf, or to ItemChoices through the table in accessTo. Season
 * boards have no record, and the methods that may meet one test for it before they call recordOf.
 * Granting and selecting change shared state without saving it, so the caller follows them with
 * Item::save; grantUpgrade saves by itself.
 */
#include "game/items/item.h"

#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/won_skins.h"
#include "game/items/iap_manager.h"
#include "game/items/item_choices.h"
#include "game/items/item_manager.h"
#include "game/items/item_reports.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"

#include <array>

namespace game {
namespace {

/// Where the rest of the game keeps what it knows about one kind of item.
struct KindAccess {
    int (ItemChoices::*inUse)() const;
    void (ItemChoices::*setSelected)(int);
    void (ItemChoices::*setOneTimeSelected)(int);
    bool (*isLent)(int);
    void (*lend)(int);
    void (StrikerStoreData::*save)(bool);
};

const KindAccess& accessTo(ItemKind kind) {
    using G = ItemChoices;
    // The rows stand in the order of ItemKind, whose value is the index. A new kind needs a row
    // here and a count in Item::all.
    static constexpr std::array<KindAccess, 3> kinds{{
        {&G::defaultStriker, &G::setDefaultStriker, &G::setOneTimeSelectedStriker, G::isStrikerUnlockedForOneTime,
         G::addOneTimeSelectedStriker, &StrikerStoreData::SaveDataStriker},
        {&G::myDefalutPiece, &G::setMyDefalutPiece, &G::setOneTimeSelectedPiece, G::isPieceUnlockedForOneTime,
         G::addOneTimeSelectedPiece, &StrikerStoreData::SaveDataPucks},
        {&G::selectedBoards, &G::setSelectedBoards, &G::setOneTimeSelectedBoard, G::isBoardUnlockedForOneTime,
         G::addOneTimeSelectedBoard, &StrikerStoreData::SaveDataBoards},
    }};
    return kinds.at(std::size_t(kind));
}

/// What the three kinds of catalogue record have in common.
struct Record {
    // The two references lead into the catalogue, so writing to them changes the stored item even
    // through a const Record. Use a Record at once and do not keep it, as it would dangle if the
    // catalogue's lists were rebuilt.
    bool& isLocked;
    bool& isOneTimeUse;
    int level;
    unlockType type;
    int price;
};

/// Not for a season board, which has none.
Record recordOf(Item item) {
    StrikerStoreData& store = *StrikerStoreData::instance;
    if (item.kind == ItemKind::Striker) {
        Strikers& striker = store.striker(item.id);
        return {striker.isLockStriker, striker.isOneTimeUse, striker.XpLevel, striker.unlockType,
                striker.forceUnlockValue};
    }
    if (item.kind == ItemKind::Puck) {
        Pucks& puck = store.puck(item.id);
        return {puck.isLockPuck, puck.isOneTimeUse, puck.XpLevel, puck.type, puck.forceUnlockValue};
    }
    Board& board = store.board(item.id);
    return {board.islock, board.isOneTimeUse, board.availableAtXp, board.type, board.forceUnlockValue};
}

std::string productOf(Item item) {
    switch (item.kind) {
    case ItemKind::Striker: return std::string(StoreProductIds::strikerProduct(item.id));
    case ItemKind::Puck: return std::string(StoreProductIds::puckProduct(item.id));
    default: return {};
    }
}

/// Replaces the look with that of the won skin `id`, if there is one.
template <typename Skin>
void wear(ItemLook& look, const std::vector<Skin>& skins, int id, std::string Skin::* name, Picture Skin::* icon) {
    // The search does not stop at a match, so among skins with the same id the last one wins.
    for (const Skin& skin : skins)
        if (skin.id == id)
            look = {skin.*name, skin.*icon};
}

ItemLook untranslatedLook(Item item) {
    StrikerStoreData& store = *StrikerStoreData::instance;
    const std::array<const WonSkins*, 2> sources{&seasonSkins(), &eventSkins()};
    // An item that is locked or merely lent asks for noSkin below, so the skin value stored with
    // it is not applied. For an owned one the event skins are tried after the season skins and
    // replace them if both match.
    const bool isOwned = item.isOwned();
    ItemLook look;
    if (item.kind == ItemKind::Striker) {
        const Strikers& striker = store.striker(item.id);
        look = {striker.name, striker.icon};
        for (const WonSkins* won : sources)
            wear(look, won->strikerSkinList, isOwned ? striker.strikerSkinValue : noSkin, &StrikerSkin::strikerName,
                 &StrikerSkin::strikerIcon);
    } else if (item.kind == ItemKind::Puck) {
        const Pucks& puck = store.puck(item.id);
        look = {puck.name, puck.puckGroupIcon};
        for (const WonSkins* won : sources)
            wear(look, won->puckSkinList, isOwned ? puck.puckSkinValue : noSkin, &PuckSkin::puckName,
                 &PuckSkin::pucksMultiIcon);
    } else {
        look = {store.board(item.id).name, store.board(item.id).icon};
        wear(look, seasonBoards(), item.id, &BoardSkin::boardName, &BoardSkin::boardIcon);
    }
    return look;
}

std::string IapValueInString(const std::string& productId) {
    constexpr const char* priceWithoutProduct = "0.10$";
    return productId.empty() ? priceWithoutProduct : IAP_Manager::getProductPrice(productId);
}

} // namespace

std::string Price::text() const {
    if (!caption.empty())
        return caption;
    switch (type) {
    case unlockType::VIDEO: return StringConstants::Unlock;
    case unlockType::FREE: return StringConstants::Free;
    case unlockType::IAP: return IapValueInString(productId);
    default: return std::to_string(amount);
    }
}

std::vector<Item> Item::all(ItemKind kind) {
    const StrikerStoreData& store = *StrikerStoreData::instance;
    const std::array counts{std::ssize(store.strikers), std::ssize(store.pucks), std::ssize(store.boards)};
    std::vector<Item> items;
    // Here the id is the position: three boards give 0, 1 and 2. The season boards added below
    // bring their own ids, so an id must not be used as an index into this list.
    for (int id = 0; id < counts.at(std::size_t(kind)); ++id)
        items.push_back({kind, id});
    if (kind == ItemKind::Board)
        for (const BoardSkin& board : seasonBoards())
            items.push_back({kind, board.id});
    return items;
}

Item Item::inUse(ItemKind kind) {
    return {kind, (ItemChoices::current().*accessTo(kind).inUse)()};
}

void Item::save(ItemKind kind, bool saveDataOnServer) {
    (*StrikerStoreData::instance.*accessTo(kind).save)(saveDataOnServer);
}

ItemLook Item::look() const {
    const ItemLook look = untranslatedLook(*this);
    return {StringConstants::getLocalisedName(look.name), look.icon};
}

int Item::level() const {
    // Level 0 keeps a season board within reach of every player and avoids recordOf, which has
    // nothing for it.
    return isSeasonBoard() ? 0 : recordOf(*this).level;
}

bool Item::isLevelReached() const {
    return EconomyManager::instance->MasterXpLevel >= level();
}

bool Item::isLocked() const {
    return !isSeasonBoard() && recordOf(*this).isLocked;
}

// An item of the daily draw is lent for a match after its video. Only the item help's gift, the free set, is
// given for good while the help still waits for it to be taken.
bool Item::isOffered() const {
    const bool isHelpGift =
        kind == ItemKind::Puck && recordOf(*this).type == unlockType::FREE && !PlayerProfileManager::IsItemHelpShown();
    // isLocked comes first because it is false for a season board, which ends the test before
    // recordOf is called.
    return isLocked() && recordOf(*this).isOneTimeUse && !isHelpGift;
}

bool Item::isLent() const {
    return accessTo(kind).isLent(id);
}

Price Item::price() const {
    return isOffered() ? Price{.type = unlockType::VIDEO} : listPrice();
}

// Must not be called for a season board, since it reads the record at once.
Price Item::listPrice() const {
    const Record record = recordOf(*this);
    // A free striker or board costs a video, while a free puck set goes on to the last line and is
    // really free.
    if (record.type == unlockType::FREE && kind != ItemKind::Puck)
        return {.type = unlockType::VIDEO};
    // The store sells no boards, so one that is marked as a store product is simply handed over.
    if (record.type == unlockType::IAP && kind == ItemKind::Board)
        return {.type = unlockType::FREE, .caption = std::to_string(record.price)};
    // The amount is filled in for each type, but Price::text shows it only for coins and gems: 500
    // coins read "500", while a store product shows the price found by its id.
    return {.type = record.type, .amount = record.price, .productId = productOf(*this)};
}

void Item::grant() const {
    const Record record = recordOf(*this);
    // Decided before any flag changes, since isOffered reads both. A lent item stays locked, and
    // clearing isOneTimeUse below ends the offer, so from then on price returns the list price.
    if (isOffered()) {
        accessTo(kind).lend(id);
    } else {
        record.isLocked = false;
        ItemReports::unlocked(kind);
    }
    record.isOneTimeUse = false;
}

void Item::select() const {
    ItemChoices& setUp = ItemChoices::current();
    (setUp.*accessTo(kind).setOneTimeSelected)(isLent() ? id : noItem);
    if (!isLent())
        (setUp.*accessTo(kind).setSelected)(id);
}

bool canUpgrade(const Strikers& striker) {
    // The level is also the index of the next row to buy. With five rows, levels 0 to 4 can still
    // rise and level 5 is the last.
    return striker.upgradeLevel < std::ssize(striker.upgradeStrikerValues);
}

Price upgradePrice(const Strikers& striker) {
    const UpgradeStrikerValue& row = striker.row(striker.upgradeLevel);
    if (row.type == unlockType::COINS || row.type == unlockType::GEMS)
        return {.type = row.type, .amount = row.upgradeValue};
    return {.type = unlockType::VIDEO, .caption = StringConstants::Upgrade};
}

void grantUpgrade(Strikers& striker) {
    if (canUpgrade(striker)) {
        ++striker.upgradeLevel;
        ItemReports::upgraded();
    }
    // Flagged and saved even when the striker was already at its last level.
    ItemManager::isDataChanged = true;
    StrikerStoreData::instance->SaveDataStriker(true);
}

} // namespace game
