#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/menu_access.h"
#include "game/core/optional_objects.h"
#include "game/core/shine_effector.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/items/iap_manager.h"
#include "game/items/store_product_ids.h"
#include "platform/random.h"

// The all-events ticket offer, and the small components that dress a panel in the shown event's art.

namespace game {

using namespace menu_access;

namespace {

/// The list index of the event that the play panel shows, or the first.
int shownSlot() {
    return UIEventPlayView::Instance.wasSet() ? UIEventPlayView::Instance->CurrentEventId : 0;
}

const Event& shownEvent() {
    return EventHandler::Instance->getEventAtIndex(shownSlot());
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
        EventHandler::Instance->closeTicketOffer();
    }

    Ref<Label> price;
};

/// The price of the play panel's 20 tickets.
class UITicketPriceSetter : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(buy_Ticket_Price_text); }

private:
    void onEnable() override {
        // The products of the three events cost the same: the first one's price stands for them all.
        if (UIEventPlayView::Instance.wasSet())
            buy_Ticket_Price_text->setText(IAP_Manager::getProductPrice(IAP_Manager::event_ticket_Pack1));
    }

    Ref<Label> buy_Ticket_Price_text;
};

/// Shows, of its items, the one of the shown event's list index.
class UIEventBgSetter : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(items); }

private:
    void onEnable() override {
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i]->setActive(static_cast<int>(i) == shownSlot());
    }

    std::vector<Ref<Node>> items;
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

/// Shown only on the panel of the event whose number is `EventId`.
class UIEventLogoId : public Component {
public:
    int EventId = 0;

    void describe(Fields& fields) override { SCENE_FIELDS(EventId); }
    void SetItem(int eventNumber) { node().setActive(eventNumber == EventId); }
};

/// Shows, of its items, those of the shown event's number.
class UIEventLogoSetter : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(items); }

private:
    void onEnable() override {
        for (const Ref<UIEventLogoId>& item : items)
            item->SetItem(shownEvent().eventNumber());
    }

    std::vector<Ref<UIEventLogoId>> items;
};

/// Runs the shines of the event buttons one after another, in an order that changes with each round, a few rounds
/// each time the menu is shown.
class EventShineHandler : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(shines, repeateTime, shineTime); }

private:
    void onEnable() override {
        if (!isTutorialDone()) {
            for (const Ref<ShineEffector>& shine : shines)
                shine->DisableObject();
            return;
        }
        startTask(shineEffect());
    }

    int getRandom() {
        if (randomList.empty())
            for (int i = 0; i < std::ssize(shines); ++i)
                randomList.push_back(i);
        const int at = platform::random().range(0, static_cast<int>(randomList.size()));
        const int index = randomList[static_cast<std::size_t>(at)];
        randomList.erase(randomList.begin() + at);
        return index;
    }

    Task shineEffect() {
        co_await seconds(2);
        for (const Ref<ShineEffector>& shine : shines)
            shine->stopeffect();
        for (int round = 0; round < ShineEffector::roundsOnAScreen && !shines.empty(); ++round) {
            const Ref<ShineEffector> shine = shines[static_cast<std::size_t>(getRandom())];
            if (shine) {
                shine->EnableObject();
                shine->startEffect(shineTime);
            }
            co_await seconds(repeateTime);
        }
    }

    std::vector<Ref<ShineEffector>> shines;
    std::vector<int> randomList;
    float repeateTime = 3;
    float shineTime = 2;
};

SCENE_COMPONENT(UIEventLogoId);
SCENE_COMPONENT(UIEventLogoSetter);
SCENE_COMPONENT(EventShineHandler);
SCENE_COMPONENT(PurchaseEventTicket);
SCENE_COMPONENT(UITicketSetter);
SCENE_COMPONENT(UITicketPriceSetter);
SCENE_COMPONENT(UIEventBgSetter);
SCENE_COMPONENT(UIEventTokenSetter);

} // namespace game
