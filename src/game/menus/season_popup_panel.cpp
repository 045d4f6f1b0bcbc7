/*
 * Shows the season announcement and takes it down again. Each enabling plays the opening sound,
 * refills the texts and restores the panel's look. The button's handler shrinks the panel in a
 * task, which then reports to analytics and has the UIManager close the popup; the back key closes
 * it at once, with neither shrink nor report.
 */
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/core/audio_manager.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/menus/ui_manager.h"
#include "game/progression/season_handler.h"

namespace game {

/// Announces a new season, or a season pass just bought.
class SeasonPopupPanel : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(season_no, season_info, play_now, new_Avatar_txt, new_Stricke_txt, themed_board_txt,
                     win_matches_txt, dont_miss_out_txt, Season_Time_txt);
        SCENE_HANDLER(loadSeasonData);
        SCENE_HANDLER(OnBackPressed);
    }

    /// The back key closes the announcement, whatever lies below it.
    void OnBackPressed() { UIManager::instance->closeSeaonPurchasedPopup(); }

private:
    void onCreate() override { refillOnLanguageChange(*this, &SeasonPopupPanel::fillTexts); }

    void onEnable() override {
        AudioManager::_obj->Play_SeasonOpen();
        fillTexts();
        // An earlier close by the button left the image off and the scale at 0; without these two
        // resets the panel would reopen invisible.
        node().get<Image>()->setEnabled(true);
        node().setLocalScale(1);
    }

    void fillTexts() {
        using Text = StringConstants;
        Text::setString(season_no, Text::season_no);
        Text::setString(season_info, Text::New_Season_Exclusive_Content);
        Text::setString(play_now, Text::Ok);
        Text::setString(new_Avatar_txt, Text::New_AVATARS);
        Text::setString(new_Stricke_txt, Text::New_STRICKERS);
        Text::setString(themed_board_txt, Text::Themed_BOARD);
        Text::setString(win_matches_txt, Text::Win_Matches_Collect_Season_Points);
        Text::setString(dont_miss_out_txt, Text::Dont_Miss_Out_Start_Winning_NOW);
        // Read only when the texts are filled; nothing here refreshes it in between.
        Season_Time_txt->setText(SeasonHandler::instance->timerValue);
    }

    void loadSeasonData() {
        AudioManager::_obj->Play_ButtonClick();
        // A second press during the 0.8 seconds of shrinking only clicks, so one closing reports
        // and closes once.
        if (!closing.isRunning())
            startTask(closing, PopupZoomInOut());
    }

    Task PopupZoomInOut() {
        constexpr float zoomSeconds = 0.8f;
        node().get<Image>()->setEnabled(false);
        tween::scale(node(), 0, zoomSeconds);
        // The tween runs alongside this task, so the wait matches its length; closing sooner would
        // cut the shrink short.
        co_await seconds(zoomSeconds);
        CustomAnalytics::Instance()->OpenSeasonPopup();
        UIManager::instance->closeSeaonPurchasedPopup();
    }

    Ref<Label> season_no, season_info, play_now, Season_Time_txt;
    Ref<Label> new_Avatar_txt, new_Stricke_txt, themed_board_txt, win_matches_txt, dont_miss_out_txt;
    TaskHandle closing;
};

SCENE_COMPONENT(SeasonPopupPanel);

} // namespace game
