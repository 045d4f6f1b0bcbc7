/*
 * Shows the rules of a chosen event, plays the loss of a heart, and decides when the popup
 * announcing the events is due again. The reminder keeps the time of its last showing in the
 * preferences, so the waiting period carries on across restarts. Once the period has run out and
 * an event is unlocked, it marks the popup as due; ShowPopup clears that mark, restarts the period
 * and opens the popup. The popup's buttons then either lead on to the event menu or just close it.
 */
#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/event_panels.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/optional_objects.h"
#include "game/events/event_clock.h"
#include "game/events/event_constants.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"

// The rules of an event, the popup that announces the events, and the reminder that shows it.

namespace game {

/// A heart whose lost look the scene's animations call for: it breaks while its cover fills.
class EventHeartAnimationHandler : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(mainSlider);
        SCENE_HANDLER(ChangeToDisabled);
    }

    // Starts the animation and the one-second slide together and waits for neither. The animator
    // is fetched in onStart, so the component must have started before this is called.
    void ChangeToDisabled() {
        constexpr float disabledValue = 10;
        constexpr float coverSeconds = 1;
        thisAnimator->setTrigger("disabled");
        tween::slide(*mainSlider, disabledValue, coverSeconds);
    }

private:
    void onStart() override { thisAnimator = node().get<Animator>(); }
    // Each showing starts with a whole heart, as its animation does.
    void onEnable() override { mainSlider->setValue(mainSlider->minValue, false); }

    Ref<Animator> thisAnimator;
    Ref<Slider> mainSlider;
};

SCENE_COMPONENT(EventHeartAnimationHandler);

SCENE_COMPONENT(EventRulesPopup);
SCENE_COMPONENT(UIEventPopup);
SCENE_COMPONENT(EventPopupShowHandler);

using namespace menu_access;

void EventRulesPopup::describe(Fields& fields) {
    SCENE_FIELDS(EventRules);
    OPTIONAL_SCENE_FIELDS(EventTitleImgs);
    SCENE_HANDLER(OnBackPressed);
}

void EventRulesPopup::OpenRules(int eventId) {
    // Shows the object whose position equals the event index and hides the rest: of three objects,
    // index 1 leaves only the second visible. An index outside the list hides them all, and an
    // empty list is left alone.
    const auto showOnly = [eventId](const std::vector<Ref<Node>>& objects) {
        for (int i = 0; i < std::ssize(objects); ++i)
            setShown(objects[static_cast<std::size_t>(i)], i == eventId);
    };
    showOnly(EventRules);
    showOnly(EventTitleImgs);
}

void EventRulesPopup::OnBackPressed(bool PlaySound) {
    if (PlaySound)
        audio().Play_ButtonClick();
    // The popup doesn't hide itself; closing goes through the handler, with -1 in place of an
    // event index.
    EventHandler::Instance->HandleEventRulesPopup(false, -1);
}

void UIEventPopup::describe(Fields& fields) {
    SCENE_FIELDS(TimerTxt);
    SCENE_HANDLER(Ok_OnClick);
    SCENE_HANDLER(Close_OnClick);
}

void UIEventPopup::onPhysicsStep() {
    TimerTxt->setText(EventHandler::Instance->getEventAtIndex(0).getEventTime(false));
}

void UIEventPopup::Ok_OnClick() {
    audio().Play_ButtonClick();
    // OpenMenu is cleared by both buttons, so one request can't open the event menu a second time.
    if (OpenMenu && MenuEventPanels::instance)
        MenuEventPanels::instance->Button_DiwaliEvent();
    OpenMenu = false;
    node().setActive(false);
}

void UIEventPopup::Close_OnClick() {
    audio().Play_ButtonClick();
    OpenMenu = false;
    node().setActive(false);
}

void EventPopupShowHandler::onStart() {
    eventPopupShowStartTime = preferences().getString(EVENT_POPUP_SEEN_TIME);
    // With no stored time the period starts now, so the popup isn't announced at the very first
    // start but after a full period.
    if (eventPopupShowStartTime.empty()) {
        eventPopupShowStartTime = event_clock::localDateTimeText();
        preferences().setString(EVENT_POPUP_SEEN_TIME, eventPopupShowStartTime);
        preferences().save();
    }
    CheckForPopupShow();
}

void EventPopupShowHandler::CheckForPopupShow() {
    // Despite its name, IsPopupShown means that the popup is due: it is set below and cleared by
    // ShowPopup. While it is set there is nothing left to check.
    if (IsPopupShown)
        return;
    // An unreadable stored time counts as a period that has run out.
    const auto left = event_clock::secondsRemaining(eventPopupShowStartTime, EventConstants::EVENT_POPUP_SHOW_TIME);
    RemainingSeconds = static_cast<double>(left.value_or(0));
    if (RemainingSeconds <= 0 && EventHandler::Instance && EventHandler::Instance->IsAnyEventUnlocked())
        IsPopupShown = true;
}

void EventPopupShowHandler::ShowPopup() {
    // The mark is cleared and the new start time saved even when there is no popup object to show,
    // so the next check waits for a full period again.
    IsPopupShown = false;
    preferences().setInt("FirstTime", 0);
    eventPopupShowStartTime = event_clock::localDateTimeText();
    preferences().setString(EVENT_POPUP_SEEN_TIME, eventPopupShowStartTime);
    preferences().save();
    if (MenuOffers::instance && MenuOffers::instance->DiwaliEventPopup) {
        UIEventPopup::OpenEventMenu();
        MenuOffers::instance->DiwaliEventPopup->setActive(true);
    }
}

} // namespace game
