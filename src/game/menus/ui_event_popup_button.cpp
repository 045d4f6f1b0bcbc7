#include "engine/scene/fields.h"
#include "game/events/event_screens.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_widgets.h"

namespace game {

/// The home screen's way to the events, by the popup that announces them.
class UIEventPopupButton : public Component {
public:
    void describe(Fields& fields) override { SCENE_HANDLER(Button_OnClick); }

private:
    static void Button_OnClick() {
        setShown(UIManager::instance->DiwaliEventPopup, true);
        UIEventPopup::OpenEventMenu();
    }
};

SCENE_COMPONENT(UIEventPopupButton);

} // namespace game
