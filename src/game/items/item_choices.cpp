/*
 * Answers which striker, puck set and board are in use, and turns their ids into names, skins and
 * pictures from the catalogue. adoptSaved copies the ids from the profile as they stand, and the
 * getters check them at each reading, so an id that has stopped naming an item does no harm. The
 * look-ups for the player's own items start from those checked getters, so an item lent for one
 * match shows up in names, pictures and skin comparisons alike. Until adoptSaved has run, the
 * getters work from the defaults in the class.
 */
#include "game/items/item_choices.h"

#include "game/core/arenas.h"
#include "game/core/lookup.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/reward_pictures.h"
#include "game/core/save_load.h"
#include "game/core/stored_choice.h"
#include "game/core/won_skins.h"
#include "game/items/striker_store_data.h"
#include "game/physics/piece_id_generator.h"
#include "platform/random.h"

#include <algorithm>

namespace game {
namespace {

Game& profile() {
    return SaveLoad::savedGames;
}

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Both ids were stored or received, so either may name no item; the first item is the last resort.
template <typename Exists>
int itemInUse(int oneTime, int chosen, Exists exists) {
    // The order of the tests is the order of preference. With eight items, a one-time id of -1
    // (noItem) and a chosen id of 3 give 3; -1 and 12 give 0.
    if (exists(oneTime))
        return oneTime;
    return exists(chosen) ? chosen : 0;
}

bool isStriker(int id) {
    return hasIndex(StrikerStoreData::instance->strikers, id);
}

bool isPuck(int id) {
    return hasIndex(StrikerStoreData::instance->pucks, id);
}

bool isBoard(int id) {
    // Season boards are numbered apart from the catalogue: 102 is position 2 among the season
    // boards. Once the season offers fewer boards, the same id names nothing and itemInUse falls
    // back.
    if (id >= firstSeasonBoardId)
        return hasIndex(seasonBoards(), id - firstSeasonBoardId);
    return hasIndex(StrikerStoreData::instance->boards, id);
}

StrikerStoreData& store() {
    return *StrikerStoreData::instance;
}

/// The pieces on the board wear the pucks of their side.
[[maybe_unused]] const bool piecesWearThePucks = [] {
    // Run for its side effect while the program's static objects are set up. The catalogue and the
    // seats are read only when a piece asks for its picture, so neither has to exist at
    // registration.
    PieceIdGenerator::puckPicture = [](PieceColor color, bool ownSide) {
        const ItemChoices& choices = ItemChoices::current();
        const MatchSeats& seats = MatchSeats::current();
        // The opponent's ids come from the seats and go in with isMyPuck false, which lets
        // showsPuckSkin drop a skin equal to the player's.
        const PuckFaces faces =
            ownSide ? choices.getDefaultPuck()
                    : choices.getPuckTexture(seats.opponentDefalutPiece, seats.opponentPuckSkinValue, false);
        return faces.of(color);
    };
    return true;
}();

} // namespace

void ItemChoices::adoptSaved() {
    // The fields are assigned directly, since the setters would send the ids straight back to the
    // profile they came from.
    MyDefalutPiece = profile().selectedPiece;
    DefaultStriker = profile().selectedStriker;
    SelectedBoards = profile().selectedBoard;
    OneTimeSelectedStriker = profile().oneTimeStriker;
    OneTimeSelectedPiece = profile().oneTimePiece;
    OneTimeSelectedBoard = profile().oneTimeBoard;
}

int ItemChoices::defaultStriker() const {
    return itemInUse(OneTimeSelectedStriker, DefaultStriker, isStriker);
}

int ItemChoices::myDefalutPiece() const {
    return itemInUse(OneTimeSelectedPiece, MyDefalutPiece, isPuck);
}

int ItemChoices::selectedBoards() const {
    return itemInUse(OneTimeSelectedBoard, SelectedBoards, isBoard);
}

void ItemChoices::setDefaultStriker(int id) {
    // The id is taken unchecked; defaultStriker tests it at each reading.
    DefaultStriker = id;
    storeChoice(id, profile().selectedStriker, &Game::setSelectedStriker);
}

void ItemChoices::setMyDefalutPiece(int id) {
    MyDefalutPiece = id;
    storeChoice(id, profile().selectedPiece, &Game::setSelectedPiece);
}

void ItemChoices::setSelectedBoards(int id) {
    SelectedBoards = id;
    storeChoice(id, profile().selectedBoard, &Game::setSelectedBoard);
}

void ItemChoices::setOneTimeSelectedStriker(int id) {
    OneTimeSelectedStriker = id;
    storeChoice(id, profile().oneTimeStriker, &Game::setOneTimeStriker);
}

void ItemChoices::setOneTimeSelectedPiece(int id) {
    OneTimeSelectedPiece = id;
    storeChoice(id, profile().oneTimePiece, &Game::setOneTimePiece);
}

void ItemChoices::setOneTimeSelectedBoard(int id) {
    OneTimeSelectedBoard = id;
    storeChoice(id, profile().oneTimeBoard, &Game::setOneTimeBoard);
}

void ItemChoices::addOneTimeSelectedStriker(int id) {
    // This object's OneTimeSelectedStriker is not touched: being available for one match and being
    // picked for it are kept apart.
    profile().addOneTimeStriker(id);
}

void ItemChoices::addOneTimeSelectedPiece(int id) {
    profile().addOneTimePiece(id);
}

void ItemChoices::addOneTimeSelectedBoard(int id) {
    profile().addOneTimeBoard(id);
}

bool ItemChoices::isStrikerUnlockedForOneTime(int id) {
    return contains(profile().oneTimeSelectedStriker, id);
}

bool ItemChoices::isPieceUnlockedForOneTime(int id) {
    return contains(profile().oneTimeSelectedPieces, id);
}

bool ItemChoices::isBoardUnlockedForOneTime(int id) {
    return contains(profile().oneTimeSelectedBoards, id);
}

void ItemChoices::resetOneTimSelections(bool resetPices) {
    StrikerStoreData& store = *StrikerStoreData::instance;
    // The one-time id must still be set here, because defaultStriker prefers it. If it were
    // cleared first, both calls would name the permanently chosen striker, and the lent one would
    // stay usable. Pucks and boards below follow the same order.
    store.setOneTimeUseStrikerToFalse(defaultStriker());
    profile().removeOneTimeStriker(defaultStriker());
    setOneTimeSelectedStriker(noItem);
    if (resetPices) {
        store.setOneTimeUsePuckToFalse(myDefalutPiece());
        profile().removeOneTimePiece(myDefalutPiece());
        setOneTimeSelectedPiece(noItem);
    }
    // When the arena dictated the board, the lent one was not played on, so it is kept for a later
    // match.
    if (canHandleOneTimeBoard()) {
        store.setOneTimeUseBoardToFalse(selectedBoards());
        profile().removeOneTimeBoard(selectedBoards());
        setOneTimeSelectedBoard(noItem);
    }
}

bool ItemChoices::canHandleOneTimeBoard() const {
    // The arena decides only if the match is online, useLobbyBoard is set and it is not a game
    // with friends. An offline match passes at the first test, whatever the other flags say.
    return !MatchKind::isOnlineGame || !MatchKind::useLobbyBoard || MatchKind::current().isPlayWithFriendMode;
}

int ItemChoices::getLobbyBoard() const {
    return Arenas::current().played().boardNumber;
}

int ItemChoices::getSelectedBoard() const {
    return canHandleOneTimeBoard() ? selectedBoards() : getLobbyBoard();
}

int ItemChoices::getBoardIdForChallenge() {
    constexpr int boardLeftOutOfChallenges = 2;
    const auto& boards = StrikerStoreData::instance->boards;
    // With no function registered the answer is board 0, not a random one. The random draw is for
    // an id outside the catalogue, such as a season board's 100 while the catalogue is shorter
    // than that.
    int board = challengeBoardUnlocked ? challengeBoardUnlocked() : 0;
    if (!hasIndex(boards, board))
        board = platform::random().range(0, static_cast<int>(boards.size()));
    // Applied last, so that it covers an unlocked board and a drawn one alike: 2 becomes 0 and 5
    // stays 5.
    return board == boardLeftOutOfChallenges ? 0 : board;
}

const std::string& ItemChoices::getDefaultStrikerName() const {
    return getStrikerName(defaultStriker());
}

int ItemChoices::getDefaultStrikerSkinValue() const {
    return store().striker(defaultStriker()).strikerSkinValue;
}

Picture ItemChoices::getDefaultStriker() const {
    return getStrikerObject(defaultStriker());
}

Strikers* ItemChoices::getStrikerData(std::string_view name) {
    const auto found = std::ranges::find(store().strikers, name, &Strikers::name);
    // The result points into the store's own list, so the caller can change the striker through it
    // and must not keep it past a change to that list. An unknown name gives null, which
    // getStrikerPrefeb turns into an empty picture.
    return found == store().strikers.end() ? nullptr : &*found;
}

Picture ItemChoices::getStrikerPrefeb(std::string_view name) {
    const Strikers* striker = getStrikerData(name);
    return striker ? striker->prefeb : Picture();
}

Picture ItemChoices::getStrikerObject(int id) {
    return store().striker(id).prefeb;
}

const std::string& ItemChoices::getStrikerName(int id) {
    return store().striker(id).name;
}

Picture ItemChoices::getStrikerSkinTexture(int skinValue) {
    return findStrikerSkin(skinValue).texture;
}

const std::string& ItemChoices::getPuckName(int id) {
    return store().puck(id).name;
}

int ItemChoices::getDefaultPuckSkinValue() const {
    return store().puck(myDefalutPiece()).puckSkinValue;
}

PuckFaces ItemChoices::getDefaultPuck() const {
    return getPuckTexture(myDefalutPiece(), getDefaultPuckSkinValue(), true);
}

// An opponent who wears the player's own skin goes without, or the two sides would look alike.
bool ItemChoices::showsPuckSkin(int puckSkinId, bool isMyPuck) const {
    // If the player wears skin 4, an opponent's 4 is hidden and an opponent's 5 shown. The
    // player's own skin passes without the comparison, and noSkin is refused for both sides.
    return puckSkinId != noSkin && (isMyPuck || puckSkinId != getDefaultPuckSkinValue());
}

PuckFaces ItemChoices::getPuckTexture(int puckId, int puckSkinId, bool isMyPuck) const {
    PuckFaces faces = store().puck(puckId).texture;
    // A skin replaces white and black with one picture, while the queen keeps the face of the set.
    // A skin without a picture tests false and leaves the set as it was.
    if (const Picture skin = showsPuckSkin(puckSkinId, isMyPuck) ? findPuckSkin(puckSkinId).texture : Picture())
        faces.white = faces.black = skin;
    return faces;
}

Picture ItemChoices::getPuckIcon(int puckId, int puckSkinId, bool isMyPuck, PieceColor color) const {
    const Picture skin = showsPuckSkin(puckSkinId, isMyPuck) ? findPuckSkin(puckSkinId).icon : Picture();
    return skin ? skin : store().puck(puckId).texture.of(color);
}

} // namespace game
