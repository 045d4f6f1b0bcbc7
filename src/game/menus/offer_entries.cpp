/*
 * Keeps a screen's offer buttons in step with what is on offer by asking again in each frame, and
 * opens the gift popup from a click.
 */
#include "engine/scene/fields.h"
#include "game/items/sale_booster_handler.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"

namespace game {
namespace {

/// Shows a screen's ways to the offers only while they lead somewhere.
class OfferEntries : public Component {
public:
    void describe(Fields& fields) override {
        // Optional, since a screen may have just some of these entries.
        OPTIONAL_SCENE_FIELDS(bundle, boosterSale, removeAds);
        SCENE_HANDLER(openGift);
    }

private:
    // Checks at once, without waiting for the next frame.
    void onEnable() override { onFrame(); }

    void onFrame() override {
        setShown(bundle, UIManager::isBundleOnOffer());
        setShown(boosterSale, SaleBoosterHandler::IsSaleBoosterEnable && UIManager::knowsBoosters());
        setShown(removeAds, !menu_access::areAdsRemoved());
    }

    void openGift() {
        // Raised before the call, so that the code that opens the popup already sees it.
        UIManager::openFromButton_IndependenceDayOffer = true;
        UIManager::instance->Open_IndependenceDayOffer_Popup();
    }

    Ref<Node> bundle, boosterSale, removeAds;
};

SCENE_COMPONENT(OfferEntries);

} // namespace
} // namespace game
