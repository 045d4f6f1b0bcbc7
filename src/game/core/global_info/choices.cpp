/*
 * Keeps the player's choices in step between the fields and the saved profile, and decides which
 * difficulty, striker, piece and board a match uses. adoptSavedChoices copies the loaded profile
 * into the fields; after that a setter changes the field and hands the value to keep, which
 * updates the profile. The item getters work from the fields and test ids against the store, which
 * must exist by then. Online, the difficulty and a ranked match's board follow the arena or event
 * instead.
 */
#include "game/core/global_info.h"

#include "game/core/lookup.h"
#include "game/core/save_load.h"
#include "game/events/challenges_handler.h"
#include "game/items/striker_store_data.h"
#include "game/online/photon_launcher.h"
#include "game/progression/season_handler.h"
#include "platform/random.h"

#include <algorithm>

namespace game {
namespace {

Game& profile() {
    return SaveLoad::savedGames;
}

/// A choice is stored as it is made, so that a kill loses none; one that stands already costs no write.
template <typename T>
void keep(T value, const T& stored, void (Game::*store)(T)) {
    // The comparison is with the profile, not the field, so a setter may assign its field first
    // and still have the change stored.
    if (value != stored)
        (profile().*store)(value);
}

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Both ids were stored or received, so either may name no item; the first item is the last resort.
template <typename Exists>
int itemInUse(int oneTime, int chosen, Exists exists) {
    // noItem has to fail this test, or the lasting choice would never be reached. With one-time 7
    // and chosen 3 the answer is 7; if the catalogue has no 7 it is 3, and with neither it is 0,
    // which is not tested.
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
    // Season boards share the id space with the store's boards: firstSeasonBoardId itself is entry
    // 0 of boardSkinList, and the id two above it is entry 2.
    if (id >= firstSeasonBoardId)
        return hasIndex(SeasonHandler::instance->boardSkinList, id - firstSeasonBoardId);
    return hasIndex(StrikerStoreData::instance->boards, id);
}

} // namespace

void GlobalInfo::adoptSavedChoices() {
    MyDefalutPiece = profile().selectedPiece;
    DefaultStriker = profile().selectedStriker;
    SelectedBoards = profile().selectedBoard;
    OneTimeSelectedStriker = profile().oneTimeStriker;
    OneTimeSelectedPiece = profile().oneTimePiece;
    OneTimeSelectedBoard = profile().oneTimeBoard;
    // Goes through the setter because the stored number may be neither mode. A stored 7 becomes 0,
    // and as 0 differs from 7 the profile is corrected as well.
    setVsMode(profile().vsMode);
    DifficultyMode = profile().diffcultyLevel;
    IsCameraMovement = profile().cameraMovement;
    IsFirstTurnForAI = profile().firstTurn;
}

void GlobalInfo::setDifficultyMode(Difficulty difficulty) {
    DifficultyMode = difficulty;
    keep(difficulty, profile().diffcultyLevel, &Game::setDiffcultyLevel);
}

void GlobalInfo::setVsMode(int mode) {
    VsMode = mode == twoAgainstTwo ? twoAgainstTwo : oneAgainstOne;
    keep(VsMode, profile().vsMode, &Game::setVsMode);
}

void GlobalInfo::setIsCameraMovement(bool on) {
    IsCameraMovement = on;
    keep(on, profile().cameraMovement, &Game::setCameraMovement);
}

void GlobalInfo::setIsFirstTurnForAI(bool playerOpens) {
    IsFirstTurnForAI = playerOpens;
    keep(playerOpens, profile().firstTurn, &Game::setFirstTurn);
}

int GlobalInfo::defaultStriker() const {
    return itemInUse(OneTimeSelectedStriker, DefaultStriker, isStriker);
}

int GlobalInfo::myDefalutPiece() const {
    return itemInUse(OneTimeSelectedPiece, MyDefalutPiece, isPuck);
}

int GlobalInfo::selectedBoards() const {
    return itemInUse(OneTimeSelectedBoard, SelectedBoards, isBoard);
}

void GlobalInfo::setDefaultStriker(int id) {
    DefaultStriker = id;
    keep(id, profile().selectedStriker, &Game::setSelectedStriker);
}

void GlobalInfo::setMyDefalutPiece(int id) {
    MyDefalutPiece = id;
    keep(id, profile().selectedPiece, &Game::setSelectedPiece);
}

void GlobalInfo::setSelectedBoards(int id) {
    SelectedBoards = id;
    keep(id, profile().selectedBoard, &Game::setSelectedBoard);
}

void GlobalInfo::setOneTimeSelectedStriker(int id) {
    OneTimeSelectedStriker = id;
    keep(id, profile().oneTimeStriker, &Game::setOneTimeStriker);
}

void GlobalInfo::setOneTimeSelectedPiece(int id) {
    OneTimeSelectedPiece = id;
    keep(id, profile().oneTimePiece, &Game::setOneTimePiece);
}

void GlobalInfo::setOneTimeSelectedBoard(int id) {
    OneTimeSelectedBoard = id;
    keep(id, profile().oneTimeBoard, &Game::setOneTimeBoard);
}

void GlobalInfo::addOneTimeSelectedStriker(int id) {
    profile().addOneTimeStriker(id);
}

void GlobalInfo::addOneTimeSelectedPiece(int id) {
    profile().addOneTimePiece(id);
}

void GlobalInfo::addOneTimeSelectedBoard(int id) {
    profile().addOneTimeBoard(id);
}

bool GlobalInfo::isStrikerUnlockedForOneTime(int id) {
    return contains(profile().oneTimeSelectedStriker, id);
}

bool GlobalInfo::isPieceUnlockedForOneTime(int id) {
    return contains(profile().oneTimeSelectedPieces, id);
}

bool GlobalInfo::isBoardUnlockedForOneTime(int id) {
    return contains(profile().oneTimeSelectedBoards, id);
}

void GlobalInfo::resetOneTimSelections(bool resetPices) {
    StrikerStoreData& store = *StrikerStoreData::instance;
    // The id comes from defaultStriker, which prefers OneTimeSelectedStriker, so that field is
    // cleared last. With one-time 7 and lasting 3, both calls get 7 and later matches use 3;
    // clearing first would pass 3 to both. Pieces and boards follow the same order.
    store.setOneTimeUseStrikerToFalse(defaultStriker());
    profile().removeOneTimeStriker(defaultStriker());
    setOneTimeSelectedStriker(noItem);
    if (resetPices) {
        store.setOneTimeUsePuckToFalse(myDefalutPiece());
        profile().removeOneTimePiece(myDefalutPiece());
        setOneTimeSelectedPiece(noItem);
    }
    // When the arena dictated the board, the one-time board was not played on, so it is kept for a
    // later match.
    if (canHandleOneTimeBoard()) {
        store.setOneTimeUseBoardToFalse(selectedBoards());
        profile().removeOneTimeBoard(selectedBoards());
        setOneTimeSelectedBoard(noItem);
    }
}

Difficulty GlobalInfo::getDifficultyMode() const {
    return isOnlineGame ? getDifficlutyModeOnline() : DifficultyMode;
}

Difficulty GlobalInfo::getDifficlutyModeOnline() const {
    if (gameMode == MODE_EVENT_ROTATING_BOARD || gameMode == MODE_EVENT_CIRCULAR_MULTIPLAYER)
        return MEDIUM_DIFFICULTY_MODE;
    return arena(PhotonLauncher::gameArena).difficultyMode;
}

bool GlobalInfo::canHandleOneTimeBoard() const {
    // An online match with useLobbyBoard set that is not a friend match gives false.
    // getSelectedBoard and resetOneTimSelections both ask here, so the board played on and the
    // one-time board used up stay in agreement.
    return !isOnlineGame || !useLobbyBoard || isPlayWithFriendMode;
}

int GlobalInfo::getLobbyBoard() const {
    return arena(PhotonLauncher::gameArena).boardNumber;
}

int GlobalInfo::getSelectedBoard() const {
    return canHandleOneTimeBoard() ? selectedBoards() : getLobbyBoard();
}

int GlobalInfo::getBoardIdForChallenge() {
    constexpr int boardLeftOutOfChallenges = 2;
    const auto& boards = StrikerStoreData::instance->boards;
    int board = ChallengesHandler::boardUnlockedCounter;
    // A counter that names no board leads to a random one, so repeated calls may then differ; a
    // caller that needs one board throughout must keep the answer.
    if (!hasIndex(boards, board))
        board = platform::random().range(0, static_cast<int>(boards.size()));
    // Applied after the draw as well, so a random 2 also turns into board 0.
    return board == boardLeftOutOfChallenges ? 0 : board;
}

} // namespace game
