#pragma once

#include "game/items/item_store.h"

namespace game {

/// The boards tab. The season boards that the player has won stand at its top.
class BoardsManager : public ItemStore {
public:
    static inline Instance<BoardsManager> instance;

    BoardsManager();

    void SelectBoard(int boardNumber) { choose(boardNumber); }
    void actualUnlock(bool isUnlocked) { finishUnlock(isUnlocked); }

private:
    void onCreate() override { instance = this; }
    void switchConfirmation(bool open) override;
    void afterDrawing(bool hasJustOpened) override;
    Task PlayParticle(int id) override;

    Task revealSeasonBoard();
    Task AutoScorll(float startPos, float endPosition, float duration);
};

} // namespace game
