/*
 * Draws the small widgets that other screens share: a price with its currency mark, a striker's
 * three bars, and an item's picture with its name. No widget has a field for what it shows, so
 * pictures, marks and bars follow a change only when show is called again. ItemView hands a
 * striker on to StrikerBars.
 */
#include "game/items/item_widgets.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"

#include <utility>

namespace game {

SCENE_COMPONENT(PriceTag);
SCENE_COMPONENT(StrikerBars);
SCENE_COMPONENT(ItemView);

void PriceTag::describe(Fields& fields) {
    SCENE_FIELDS(purchaseValue, coinObj, diamondObj, videoImage);
}

void PriceTag::show(const Price& price) {
    // These two types get their text from a function, which holds its own copy of the price
    // because the reference may be gone when it runs. The others get a finished string in the
    // English font.
    if (price.type == unlockType::VIDEO || price.type == unlockType::FREE) {
        setLocalisedString(purchaseValue, [price] { return price.text(); });
    } else {
        StringConstants::setString(purchaseValue, price.text());
        purchaseValue->setFont(StringConstants::getEnglishFont());
    }
    // At most one mark is on. FREE and IAP switch all three off, which also clears the mark of a
    // price shown earlier.
    coinObj->setActive(price.type == unlockType::COINS);
    diamondObj->setActive(price.type == unlockType::GEMS);
    videoImage->setActive(price.type == unlockType::VIDEO);
}

void StrikerBars::Bar::describe(Fields& fields) {
    SCENE_FIELDS(greenValue, yellowValue, maxValue);
}

void StrikerBars::Bar::fill(float now, float next, float most) const {
    greenValue->fillAmount = now;
    yellowValue->fillAmount = next;
    maxValue->fillAmount = most;
}

void StrikerBars::describe(Fields& fields) {
    SCENE_FIELDS(power, aim, weight);
}

void StrikerBars::show(const Strikers& striker) {
    // A striker with no next level gets a yellow fill of 0.
    const bool hasNext = canUpgrade(striker);
    power.fill(striker.getCalculatedForceForUI(), hasNext ? striker.getNextCalculatedForceForUI() : 0,
               striker.getMaxCalculatedForceForUI());
    aim.fill(striker.getCalculatedAimForUI(), hasNext ? striker.getNextCalculatedAimForUI() : 0,
             Strikers::getMaxCalculatedAimForUI());
    // One weight serves as present, next and greatest value, so green reaches as far as the
    // maximum.
    weight.fill(striker.getWeightForUI(), hasNext ? striker.getWeightForUI() : 0, striker.getWeightForUI());
}

void ItemView::describe(Fields& fields) {
    SCENE_FIELDS(itemImage, itemNameText);
    OPTIONAL_SCENE_FIELDS(bars);
}

void ItemView::show(Item item) {
    const ItemLook look = item.look();
    itemImage->picture = look.icon;
    setLocalisedString(itemNameText, [item] { return item.look().name; });
    if (!bars)
        return;
    // The same view may show a puck after a striker, so the bars are hidden for other kinds. Their
    // ids must not be used to look up a striker either.
    bars->setActive(item.kind == ItemKind::Striker);
    if (item.kind == ItemKind::Striker)
        bars->show(StrikerStoreData::instance->striker(item.id));
}

std::string unlockLevelText(Item item) {
    return composedText(StringConstants::Format_Unlocks_At_XP, item.level());
}

void tellOnce(Node* notice, const Node& screen, int& untold) {
    // The exchange has to stand last: a missing notice or a hidden screen returns before it and
    // keeps the count. With 3 untold and the screen shown, the count drops to 0 and the notice
    // appears once.
    if (!notice || !screen.isShown() || std::exchange(untold, 0) == 0)
        return;
    // Switching it off first makes a notice that is still active start again.
    notice->setActive(false);
    notice->setActive(true);
}

} // namespace game
