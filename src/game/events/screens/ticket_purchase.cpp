#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/items/iap_manager.h"
#include "game/items/store_product_ids.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/menus/ui_manager/menu_widgets.h"

// The all-events ticket offer, and the small components that dress a panel in the shown event's art.

namespace game {

using namespace menu_access;

namespace {

/// The event that the play panel shows, or the first.
const Event& shownEvent() {
    const int slot = UIEventPlayView::Instance.wasSet() ? UIEventPlayView::Instance->CurrentEventId : 0;
    return EventHandler::Instance->getEventAtIndex(slot);
}

} // namespace

/// The offer of 20 tickets for every event.
class PurchaseEventTicket : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(price);
        SCENE_HANDLER(close);
    }

private:
    void onEnable() override { price->setText(IAP_Manager::getProductPrice(IAP_Manager::event_ticket_Pack)); }

    void close() {
        audio().Play_ButtonClick();
        EventHandler& events = *EventHandler::Instance;
        events.EventPurchaseTicketPopupOpen = false;
        if (UIManager::instance)
            setShown(UIManager::instance->EventTicketPurchasePopupPanel, false);
    }

    Ref<Label> price;
};

/// Shows the ticket of the shown event in its own image.
class UITicketSetter : public Component {
    void onEnable() override {
        if (const Ref<Image> image = node().get<Image>())
            image->picture = shownEvent().TicketSprite;
    }
};

/// Shows the token of the shown event in its own image.
class UIEventTokenSetter : public Component {
    void onEnable() override {
        if (const Ref<Image> image = node().get<Image>())
            image->picture = shownEvent().TokenSprite;
    }
};

SCENE_COMPONENT(PurchaseEventTicket);
SCENE_COMPONENT(UITicketSetter);
SCENE_COMPONENT(UIEventTokenSetter);

} // namespace game
