/*
 * Shows one item as a card, with its shade, badges, price and a short note at the foot. A call to
 * show stores the item and sets the widgets from the item's own answers, so it has to be repeated
 * after a change such as a purchase or a selection. Price and note share the foot, and at most one
 * of them has something to say.
 */
#include "game/items/item_card.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/shine_effector.h"
#include "game/items/item_widgets.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"

namespace game {

void ItemCard::describe(Fields& fields) {
    SCENE_FIELDS(view, labelImage, selectionImage, checkMark, lockImage, newText, oneTimeUse, forceUnlockTextValue,
                 availableAtXpText, skinButton, skinImage, animation, effector, upgradeParticle1, upgradeParticle2);
}

void ItemCard::show(Item shown, bool isNew) {
    constexpr float lockedShade = 0.6f;
    item_ = shown;
    // An item below the player's level gets no price, only the level text from note. The price tag
    // is therefore filled only when it is visible.
    const bool isForSale = !shown.isUsable() && shown.isLevelReached();
    const float shade = shown.isUsable() ? 1 : lockedShade;

    view->show(shown);
    effector->stopeffect();
    labelImage->color = Color{shade, shade, shade, 1};
    selectionImage->setActive(shown.isInUse());
    checkMark->setActive(shown.isInUse());
    lockImage->setActive(!shown.isUsable());
    isNew ? startAnimation() : pauseAnimation();
    oneTimeUse->setActive(isForSale && shown.isOffered());
    // The text is computed by a call and not passed as a string, so it can be built again in
    // another language. It reads item_, which must be set by then.
    setLocalisedString(availableAtXpText, [this] { return note(); });
    forceUnlockTextValue->setActive(isForSale);
    if (isForSale)
        forceUnlockTextValue->show(shown.price());
}

std::string ItemCard::note() const {
    // The order of the tests matters. The level comes first, so even an owned puck set shows it
    // while out of reach. A lent striker keeps the one-time text while in use, whereas a lent puck
    // set or board then reads Using. An item for sale gets an empty note, leaving room for the
    // price.
    if (item_.isOutOfReach())
        return unlockLevelText(item_);
    if (item_.isLent() && (item_.kind == ItemKind::Striker || !item_.isInUse()))
        return StringConstants::Use_one_time;
    if (!item_.isUsable())
        return {};
    return item_.isInUse() ? StringConstants::Using : StringConstants::Use;
}

void ItemCard::startAnimation() {
    newText->setActive(true);
    animation->restart();
}

void ItemCard::pauseAnimation() {
    animation->pause();
    newText->setActive(false);
}

void ItemCard::showSkinButton(const Picture& skin) {
    // A picture converts to false when empty, which hides the button.
    skinButton->setActive(bool(skin));
    skinImage->picture = skin;
}

void ItemCard::coverNote(bool covered) {
    availableAtXpText->setActive(!covered);
}

void ItemCard::playShineEffect() {
    constexpr float shineSeconds = 2;
    effector->startEffect(shineSeconds);
}

void ItemCard::playParticle1() {
    upgradeParticle1->play();
}

void ItemCard::playParticle2() {
    upgradeParticle2->play();
}

} // namespace game
