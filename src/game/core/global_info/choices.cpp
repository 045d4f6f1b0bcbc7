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

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Both ids were stored or received, so either may name no item; the first item is the last resort.
template <typename Exists>
int itemInUse(int oneTime, int chosen, Exists exists) {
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
    setVsMode(profile().vsMode);
    DifficultyMode = profile().diffcultyLevel;
    IsCameraMovement = profile().cameraMovement;
    IsFirstTurnForAI = profile().firstTurn;
}

void GlobalInfo::setDifficultyMode(Difficulty difficulty) {
    DifficultyMode = difficulty;
    if (difficulty != profile().diffcultyLevel)
        profile().setDiffcultyLevel(difficulty);
}

void GlobalInfo::setVsMode(int mode) {
    profile().vsMode = VsMode = mode == twoAgainstTwo ? twoAgainstTwo : oneAgainstOne;
}

void GlobalInfo::setIsCameraMovement(bool on) {
    profile().cameraMovement = IsCameraMovement = on;
}

void GlobalInfo::setIsFirstTurnForAI(bool playerOpens) {
    profile().firstTurn = IsFirstTurnForAI = playerOpens;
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
    profile().selectedStriker = DefaultStriker = id;
}

void GlobalInfo::setMyDefalutPiece(int id) {
    profile().selectedPiece = MyDefalutPiece = id;
}

void GlobalInfo::setSelectedBoards(int id) {
    profile().selectedBoard = SelectedBoards = id;
}

void GlobalInfo::setOneTimeSelectedStriker(int id) {
    OneTimeSelectedStriker = id;
    if (id != profile().oneTimeStriker)
        profile().setOneTimeStriker(id);
}

void GlobalInfo::setOneTimeSelectedPiece(int id) {
    OneTimeSelectedPiece = id;
    if (id != profile().oneTimePiece)
        profile().setOneTimePiece(id);
}

void GlobalInfo::setOneTimeSelectedBoard(int id) {
    OneTimeSelectedBoard = id;
    if (id != profile().oneTimeBoard)
        profile().setOneTimeBoard(id);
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
    store.setOneTimeUseStrikerToFalse(defaultStriker());
    profile().removeOneTimeStriker(defaultStriker());
    setOneTimeSelectedStriker(noItem);
    if (resetPices) {
        store.setOneTimeUsePuckToFalse(myDefalutPiece());
        profile().removeOneTimePiece(myDefalutPiece());
        setOneTimeSelectedPiece(noItem);
    }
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
    if (!hasIndex(boards, board))
        board = platform::random().range(0, static_cast<int>(boards.size()));
    return board == boardLeftOutOfChallenges ? 0 : board;
}

} // namespace game
