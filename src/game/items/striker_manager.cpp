/*
 * Draws the striker cards and carries out upgrades and the hint for the skin button. A card passes
 * its item id to StrikerManager::instance; for an upgrade, the checkout's answer goes to
 * actualUpgrade, which changes the record, redraws the tab and plays the effect. The hint starts
 * in offerSkinHint after a drawing, locks the list in ListenerMethod and ends in openSkinChooser.
 * isFTUEActive and the stored hint state link those three steps, and an upgrade is held back while
 * the hint is up.
 */
#include "game/items/striker_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/won_skins.h"
#include "game/items/checkout.h"
#include "game/items/item_card.h"
#include "game/items/item_choices.h"
#include "game/items/item_widgets.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"

#include <utility>

namespace game {

using namespace menu_access;

namespace {

constexpr const char* skinHintKey = "Skin_Select_FTUE";
// Only SKIN_HINT_DONE stops the hint, so one that was shown but not followed is offered again at a
// later drawing.
enum SkinHint { SKIN_HINT_SHOWING = 0, SKIN_HINT_DONE = 1 };

// Returns the catalogue's own record, so a change made through it, such as an upgrade, stays in
// the catalogue.
Strikers& strikerOf(int id) {
    return StrikerStoreData::instance->striker(id);
}

/// Empty while the player has won none.
Picture firstWonSkin() {
    // Season skins go first; event skins count only while the season list is empty.
    const auto& season = seasonSkins().strikerSkinList;
    const auto& won = season.empty() ? eventSkins().strikerSkinList : season;
    return won.empty() ? Picture() : won.front().strikerIcon;
}

class StrikerData : public ItemCard {
public:
    void show(Item shown, bool isNew) override {
        Strikers& striker = strikerOf(shown.id);
        if (!shown.isInUse())
            striker.strikerSkinValue = noSkin; // A skin stays only on the striker in use.
        ItemCard::show(shown, isNew);

        // strikerLabelImage needs an entry for each StrikerType, in the order of the enum, or at()
        // throws.
        labelImage->paint = StrikerManager::instance->strikerLabelImage.at(std::size_t(striker.type));
        setLocalisedString(strikerModeText, [type = striker.type] { return StrikerManager::getTypeName(type); });
        strikerModeText->color = StrikerManager::instance->getColorTypeString(striker.type);
        UpgradeButton->node().name = "Upgrade" + std::to_string(shown.id);
        const bool isUpgradable = shown.isOwned() && canUpgrade(striker);
        UpgradeButton->setActive(isUpgradable);
        coverNote(isUpgradable);
        UpgradeButton->show(upgradePrice(striker));

        // The button shows what the striker could change into.
        const Picture skin = shown.isOwned() && shown.isInUse() ? firstWonSkin() : Picture();
        // Three cases for an owned striker in use: with a won skin on, the button shows
        // striker.icon; with none on, it shows the won skin; with none won, it gets an empty
        // picture, as does any other striker.
        showSkinButton(skin && striker.strikerSkinValue != noSkin ? striker.icon : skin);
    }

    void describe(Fields& fields) override {
        ItemCard::describe(fields);
        SCENE_FIELDS(strikerModeText, UpgradeButton);
        SCENE_HANDLER(selectStriker);
        SCENE_HANDLER(upgradeStriker);
        SCENE_HANDLER(Button_StrikerOtherSkin);
    }

private:
    void selectStriker() { StrikerManager::instance->SelectStriker(item().id); }
    void Button_StrikerOtherSkin() { StrikerManager::instance->openSkinChooser(); }
    void upgradeStriker() {
        // Both tests are needed: ListenerMethod clears isFTUEActive when the list has moved, but
        // the hint's object is switched off only in openSkinChooser.
        if (!StrikerManager::instance->isFTUEActive &&
            !MenuItemPanels::instance->ftueObject.at(FTUE_STRIKER_SKIN)->isActive())
            StrikerManager::instance->UpgradeStriker(item().id);
    }

    Ref<Label> strikerModeText;
    Ref<PriceTag> UpgradeButton;
};

} // namespace

SCENE_COMPONENT(StrikerData);
SCENE_COMPONENT(StrikerManager);

StrikerManager::StrikerManager() : ItemStore(ItemKind::Striker, StrikerStoreData::newStrikerKey) {}

void StrikerManager::describe(Fields& fields) {
    ItemStore::describe(fields);
    SCENE_FIELDS(strikerLabelImage, classicColor, liteColor, heavyColor, superliteColor, superHeavyColor, repaidNotice);
    SCENE_HANDLER(ListenerMethod);
}

// Clears the flag that the checkout was given, so an upgrade left open when the tab closes does
// not mark the next one as under way.
void StrikerManager::onDisable() {
    ItemStore::onDisable();
    isUPgrading = false;
}

void StrikerManager::switchConfirmation(bool open) {
    MenuItemPanels& menu = *MenuItemPanels::instance;
    open ? menu.Active_StrikerConformationPopup() : menu.DeActive_StrikerConformationPopup();
}

void StrikerManager::afterDrawing(bool hasJustOpened) {
    const bool hasSkins = bool(firstWonSkin());
    // The tab can be drawn while it is not shown, and a hint must not come up then.
    if (hasSkins && node().isShown())
        offerSkinHint();
    // The list moves only on opening, so a redraw after an upgrade leaves the player's place
    // alone. With a won skin it goes to the default striker.
    if (hasJustOpened)
        SnapTo(hasSkins ? cardOf(ItemChoices::current().defaultStriker()) : lastNewCard(true));
    sayCutUpgradesRepaid();
}

void StrikerManager::sayCutUpgradesRepaid() {
    tellOnce(repaidNotice.get(), node(), StrikerStoreData::cutUpgradesRepaid);
}

void StrikerManager::UpgradeStriker(int strikerNo) {
    checkout->upgrade(strikerOf(strikerNo), isUPgrading, [&](bool isPaid) { actualUpgrade(isPaid, strikerNo); });
}

// The flag is cleared first so that both outcomes allow another try. An unpaid upgrade opens the
// shop and changes nothing else. After a paid one, the grant comes before AssignData so that the
// cards are drawn with the new level and price.
void StrikerManager::actualUpgrade(bool upgradeStriker, int strikerNumber) {
    isUPgrading = false;
    if (!upgradeStriker) {
        MenuNavigation::instance->handleShopPopup(true);
        return;
    }
    grantUpgrade(strikerOf(strikerNumber));
    AssignData(false);
    startTask(PlayParticle(strikerNumber));
}

Task StrikerManager::PlayParticle(int id) {
    // Lets the redraw of AssignData pass first; the card is looked up after the wait, not before
    // it.
    co_await nextFrame();
    audio().Play_UnlockItem();
    cardOf(id).playParticle2();
}

void StrikerManager::offerSkinHint() {
    // No hint while the player is being taken to the pucks or boards, or while the striker in use
    // is only lent.
    const bool isLeavingForAnotherTab = MenuClaims::is_Claim_Pucks || MenuClaims::is_Claim_Board;
    if (preferences().getInt(skinHintKey) == SKIN_HINT_DONE || isLeavingForAnotherTab ||
        Item::inUse(ItemKind::Striker).isLent())
        return;
    isFTUEActive = true;
    storeNumber(skinHintKey, SKIN_HINT_SHOWING);
    MenuItemPanels::instance->Active_FTUEPanel(FTUE_STRIKER_SKIN);
}

/// Once the list has moved to the skin button, it stays there until that is tapped.
void StrikerManager::ListenerMethod() {
    if (std::exchange(isFTUEActive, false))
        scrollRect->setInteractable(false);
}

// Also runs when the button is tapped without a hint; storing SKIN_HINT_DONE then means that
// player is not shown one later. Unlocking the list undoes what ListenerMethod did.
void StrikerManager::openSkinChooser() {
    isFTUEActive = false;
    MenuItemPanels::instance->ftueObject.at(FTUE_STRIKER_SKIN)->setActive(false);
    scrollRect->setInteractable(true);
    storeNumber(skinHintKey, SKIN_HINT_DONE);
    MenuItemPanels::instance->Active_DeActiveStrikerSkin(true);
}

// A new StrikerType needs a case here and in getColorTypeString, or it is named and coloured as
// classic.
std::string StrikerManager::getTypeName(StrikerType type) {
    switch (type) {
    case StrikerType::LIGHT: return StringConstants::Lite;
    case StrikerType::HEAVY: return StringConstants::Heavy;
    case StrikerType::SUPER_LIGHT: return StringConstants::Super_Lite;
    case StrikerType::SUPER_HEAVY: return StringConstants::Super_Heavy;
    default: return StringConstants::CLASSIC;
    }
}

Color StrikerManager::getColorTypeString(StrikerType type) const {
    switch (type) {
    case StrikerType::LIGHT: return liteColor;
    case StrikerType::HEAVY: return heavyColor;
    case StrikerType::SUPER_LIGHT: return superliteColor;
    case StrikerType::SUPER_HEAVY: return superHeavyColor;
    default: return classicColor;
    }
}

} // namespace game
