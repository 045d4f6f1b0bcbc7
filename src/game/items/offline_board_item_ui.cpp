/*
 * Shows one board as a slot of the carousel and handles its two buttons. setData derives the
 * slot's state from the board's level, ownership and use. Unlock passes the purchase to the
 * slider, and actualUnlock takes its outcome; after a grant or a selection the slider is told to
 * update, since other slots may change too.
 */
#include "game/items/offline_board_item_ui.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/menu_facets/navigation.h"
#include "game/items/item_widgets.h"
#include "game/items/slider_manager.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"

namespace game {

SCENE_COMPONENT(OfflineBoardItemUI);

void OfflineBoardItemUI::describe(Fields& fields) {
    SCENE_FIELDS(view, icon, details, lockImage, useOnetime, useGroup, usedCheckMark, unlocksAtUI, unlockValueText,
                 unlockParticle);
    SCENE_HANDLER(Unlock);
    SCENE_HANDLER(Use);
}

void OfflineBoardItemUI::setData(Item shown, SliderManager& slider) {
    sliderManager = slider;
    board = shown;
    // Below the required level both flags are false, even for a board that is otherwise usable:
    // the slot then shows the lock and the level text, without price or use button. A board for
    // sale shows the lock as well, but with its price.
    const bool isUsable = board.isLevelReached() && board.isUsable();
    const bool isForSale = board.isLevelReached() && !board.isUsable();

    view->show(board);
    if (!board.isSeasonBoard())
        icon->picture = StrikerStoreData::instance->board(board.id).texture; // Its own icon is too small for this.
    lockImage->setActive(!isUsable);
    useGroup->setActive(isUsable && !board.isInUse());
    usedCheckMark->setActive(isUsable && board.isInUse());
    useOnetime->setActive(isForSale && board.isOffered());
    unlocksAtUI->setActive(!board.isLevelReached());
    setLocalisedString(unlocksAtUI, [shown = board] { return unlockLevelText(shown); });
    unlockValueText->setActive(isForSale);
    if (isForSale)
        unlockValueText->show(board.price());
}

void OfflineBoardItemUI::setFocus(float focus) {
    constexpr float sideScale = 0.8f;
    constexpr float sideAlpha = 0.45f;
    node().setLocalScale(engine::lerp(sideScale, 1.0f, focus));
    node().alpha = engine::lerp(sideAlpha, 1.0f, focus);
    // The details fade in only over the nearer half of the way. Focus 0.75 gives alpha 0.5; at 0.5
    // or less it is 0, and the node is switched off.
    details->alpha = std::max(2 * focus - 1, 0.0f);
    details->setActive(details->alpha > 0);
}

void OfflineBoardItemUI::Unlock() {
    sliderManager->buy(*this);
}

void OfflineBoardItemUI::actualUnlock(bool isUnlocked) {
    // An unpaid purchase changes nothing on the board and opens the shop.
    if (!isUnlocked) {
        MenuNavigation::instance->handleShopPopup(true);
        return;
    }
    board.grant();
    Item::save(ItemKind::Board, true);
    sliderManager->updateUi();
    unlockParticle->play();
}

void OfflineBoardItemUI::Use() {
    AudioManager::_obj->Play_ItemSelectCard();
    board.select();
    // The update must follow the selection, because setData reads isInUse to place the check mark.
    sliderManager->updateUi();
    Item::save(ItemKind::Board, false);
}

} // namespace game
