#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/menus/audio_manager.h"
#include "game/menus/ui_manager.h"
#include "game/progression/season_handler.h"

namespace game {

/// Announces a new season, or a season pass just bought. Its fixed texts are keys in the scene file.
class SeasonPopupPanel : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(Season_Time_txt);
        SCENE_HANDLER(loadSeasonData);
    }

private:
    void onEnable() override {
        AudioManager::obj->Play_SeasonOpen();
        Season_Time_txt->setText(SeasonHandler::instance->timerValue);
        node().get<Image>()->setEnabled(true);
        node().setLocalScale(1);
    }

    void loadSeasonData() {
        AudioManager::obj->Play_ButtonClick();
        if (!closing.isRunning())
            startTask(closing, PopupZoomInOut());
    }

    Task PopupZoomInOut() {
        constexpr float zoomSeconds = 0.8f;
        node().get<Image>()->setEnabled(false);
        tween::scale(node(), 0, zoomSeconds);
        co_await seconds(zoomSeconds);
        CustomAnalytics::Instance()->OpenSeasonPopup();
        UIManager::instance->closeSeaonPurchasedPopup();
    }

    Ref<Label> Season_Time_txt;
    TaskHandle closing;
};

SCENE_COMPONENT(SeasonPopupPanel);

} // namespace game
