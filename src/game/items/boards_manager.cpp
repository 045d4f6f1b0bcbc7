/*
 * Runs the boards tab on top of ItemStore: a pressed card hands its item's id to BoardsManager,
 * which passes it on to the store's choice. When the tab has just opened, the list snaps to the
 * last new card, and a task may then scroll it to the top for a won season board.
 */
#include "game/items/boards_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/items/item_card.h"
#include "game/items/striker_store_data.h"

namespace game {

using namespace menu_access;

namespace {

class BoardsData : public ItemCard {
public:
    void describe(Fields& fields) override {
        ItemCard::describe(fields);
        SCENE_HANDLER(selctBoard);
    }

private:
    void selctBoard() { BoardsManager::instance->SelectBoard(item().id); }
};

} // namespace

SCENE_COMPONENT(BoardsData);
SCENE_COMPONENT(BoardsManager);

BoardsManager::BoardsManager() : ItemStore(ItemKind::Board, StrikerStoreData::newBoardKey) {}

void BoardsManager::switchConfirmation(bool open) {
    MenuItemPanels& menu = *MenuItemPanels::instance;
    open ? menu.Active_BoardConformationPopup() : menu.DeActive_BoardConformationPopup();
}

// Redraws while the tab is already open stop here, so that they don't move the list under the
// player.
void BoardsManager::afterDrawing(bool hasJustOpened) {
    if (!hasJustOpened)
        return;
    SnapTo(lastNewCard(false));
    startTask(revealSeasonBoard());
}

/// Scrolls up to the first season board that a video has won, once.
Task BoardsManager::revealSeasonBoard() {
    constexpr const char* wonKey = "XMAS_BOARD";
    constexpr const char* revealedKey = "xmas_board_scroll";
    constexpr int never = -1;
    constexpr float top = 1;
    co_await seconds(0.5f);
    // An unwritten revealed key reads as -1. The 0 stored below differs from that, so later
    // openings stop here, even if the scroll itself was cut short.
    if (preferences().getInt(wonKey) != 1 || preferences().getInt(revealedKey, never) != never)
        co_return;
    storeNumber(revealedKey, 0);
    startTask(AutoScorll(scrollRect->normalizedPosition().y, top, 1));
}

Task BoardsManager::AutoScorll(float startPos, float endPosition, float duration) {
    co_await seconds(0.5f);
    // Progress is capped at 1, so the last step lands on the end position whatever the frame
    // length. From 0.2 to 1 in one second, a quarter of a second gives 0.2 + 0.25 * 0.8 = 0.4.
    for (float progress = 0; progress < 1;) {
        progress = std::min(progress + frameTime().delta / duration, 1.0f);
        scrollRect->setVerticalPosition(startPos + progress * (endPosition - startPos));
        co_await nextFrame();
    }
}

Task BoardsManager::PlayParticle(int id) {
    co_await nextFrame();
    cardOf(id).playParticle2();
    audio().Play_UnlockItem();
}

} // namespace game
