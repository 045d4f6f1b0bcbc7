// The season screen: its panels, messages and back key; the track is drawn in season_track.cpp and the claims are in
// season_claims.cpp.
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/ads_analytics/ads/video_rewards.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"

namespace game {

using namespace menu_access;

// Runs the season screen around its rows: opening, closing, the back key, the short messages and
// the flight of rewards that were taken back. Opening connects to the season handler's events,
// refreshes the points and draws through AssignData; a copy taken in later takes the same drawing
// path. Messages go through seasonItemEnable, which hides each one again after a delay. Reset
// returns the counter, the click lock, the pulsed picture and the messages to rest, and runs both
// on the back key and on disabling.
SCENE_COMPONENT(SeasonUIHandler);

namespace {

// Exists for its initialiser, which registers the receiver during static initialisation; nothing
// reads the value. A video that was not watched to its reward pays nothing.
[[maybe_unused]] const bool paysForItsVideo = [] {
    receiveVideoRewards({AdPlacement::SeasonVideoReward}, [](AdPlacement, bool watched, int) {
        if (watched)
            tell(SeasonUIHandler::instance, &SeasonUIHandler::ClaimReward);
    });
    return true;
}();

constexpr float messageSeconds = 2.2f;
constexpr Color white = Color::fromBytes(255, 255, 255);
constexpr Color red = Color::fromBytes(255, 96, 80);

SeasonHandler& season() {
    return *SeasonHandler::instance;
}

} // namespace

// Only adLabel may be missing from the scene, so drawReward tests it and uses the other parts it
// draws directly.
void SeasonRewardView::describe(Fields& fields) {
    SCENE_FIELDS(icon, valueText, claimButton, tick, lock, collectParticles);
    OPTIONAL_SCENE_FIELDS(adLabel);
}

void SeasonData::describe(Fields& fields) {
    SCENE_FIELDS(row, stageLevelText, stageLabelImage, belowLockObj, free, video);
}

void SeasonUIHandler::describe(Fields& fields) {
    SCENE_FIELDS(seasonTimerText, nextStageText, diya_Counter_text, sliderValue, scroll, seasonDatas, stageLabel,
                 infoPanel, seasonInfoText, SeasonInfoText_note, seasonItemObject, messageText, goldPassButton);
    SCENE_HANDLER(CollectFreeReward);
    SCENE_HANDLER(CollectVideoReward);
    SCENE_HANDLER(GoldPassButtonClick);
    SCENE_HANDLER(Button_infoPanel);
    SCENE_HANDLER(AnimationCompleteState);
    SCENE_HANDLER(OnBackPressed);
}

void SeasonUIHandler::OnBackPressed() {
    Reset();
    // With the help open, one press closes only the help; the next press leaves the season.
    if (infoPanel && infoPanel->isActive())
        Button_infoPanel(false);
    else if (MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->handleSeasonAsPopup(false);
}

void SeasonUIHandler::onEnable() {
    SeasonHandler::seasonTimerEvent.connect(*this, [this](const std::string& time) {
        if (seasonTimerText)
            seasonTimerText->setText(time);
    });
    // A copy that another device uploaded, taken in while the screen is open, shows at once.
    SeasonHandler::copyTakenInEvent.connect(*this, [this] {
        AssignData();
        sayTakenBack();
    });
    SeasonHandler::takenBackEvent.connect(*this,
                                          [this](std::size_t stage, bool isVideo) { showTakenBack(stage, isVideo); });
    // The points are refreshed before AssignData so that the rows are drawn from current values.
    season().updateSeasonPoint();
    AssignData();
    // Catches a taking back that was noted while the screen was closed.
    sayTakenBack();
}

void SeasonUIHandler::sayTakenBack() {
    if (!SeasonHandler::wasTakenBackElsewhere())
        return;
    // Forgotten before the message shows, so reopening the screen doesn't repeat it.
    SeasonHandler::forgetTakenBack();
    seasonItemEnable(collectedElsewhereMessage);
}

/// The coins or gems that were taken back fly from their counter to the reward, and any of its own flight still in
/// the air turns round with them.
void SeasonUIHandler::showTakenBack(std::size_t stage, bool isVideo) {
    // The stage must exist both among the drawn rows and in the model, since both lists are
    // indexed below.
    if (stage >= seasonDatas.size() || stage >= season().seasonStages.size() || !MenuClaims::instance ||
        !MenuClaims::instance->coinAdder)
        return;
    const SeasonStage& taken = season().seasonStages[stage];
    const SeasonRewardType type = isVideo ? taken.video.type : taken.free.type;
    // Other kinds of reward return here, without a flight.
    if (type != SeasonRewardType::Coin && type != SeasonRewardType::Gems)
        return;
    const SeasonRewardView& view = isVideo ? seasonDatas[stage].video : seasonDatas[stage].free;
    MenuClaims::instance->coinAdder->takeBack(type == SeasonRewardType::Coin ? EffectType::TYPE_COIN_HUD_TO_OBJ
                                                                             : EffectType::TYPE_GEMS_HUD_TO_OBJ,
                                              view.icon ? Ref<Node>(view.icon->node()) : Ref<Node>());
}

void SeasonUIHandler::onDisable() {
    SeasonHandler::seasonTimerEvent.disconnect(*this);
    SeasonHandler::copyTakenInEvent.disconnect(*this);
    SeasonHandler::takenBackEvent.disconnect(*this);
    Reset();
}

void SeasonUIHandler::AnimationCompleteState() {
    // Once a row's animation has been handled the index is negative, so a further call does
    // nothing until drawLocks records another row.
    if (currentAnimStage < 0)
        return;
    season().AnimationCompleteState();
    // Cleared before AssignData, because drawLocks may record a new animating row there and a
    // later clear would lose it.
    currentAnimStage = -1;
    AssignData();
}

// Pulses the counter in red twice. Each of the four sizes has a 0.5 s tween and a 1 s wait, so the
// colour returns and clicks unlock after about 4 s.
Task SeasonUIHandler::ResetDiyaCounterView() {
    constexpr float step = 0.5f;
    Label& counter = *diya_Counter_text;
    counter.color = red;
    for (const float size : {1.8f, 1.0f, 1.8f, 1.0f}) {
        tween::scale(counter.node(), size, step);
        co_await seconds(step + step);
    }
    counter.color = white;
    lockClick = false;
}

void SeasonUIHandler::seasonItemEnable(int index) {
    using Text = StringConstants;
    showLocalised(messageText, [index] {
        // The position in this table is the message number: claimFirstMessage (0) picks the first
        // entry and collectedElsewhereMessage (8) the last. Reordering entries changes what
        // callers say; an index outside the table gives empty text.
        const std::array texts{
            &Text::REWARD_CLAIM_INFO,        &Text::ITEM_ALREADY_COLLECT, &Text::ITEM_LOCK,
            &Text::ITEM_COLLECTED_APPLIED,   &Text::item_remove_ads_1hr,  &Text::item_remove_ads_2hr,
            &Text::Item_Collected_COIN_GEMS, &Text::SORRY_ADS_NOT,        &Text::SEASON_COLLECTED_ELSEWHERE};
        return index >= 0 && index < int(texts.size()) ? *texts[std::size_t(index)] : std::string();
    });
    seasonItemObject->setActive(true);
    // Restarting the timer gives a new message its full 2.2 s instead of letting the previous
    // message's timer hide it early. The node is a parameter, not a capture, because a coroutine
    // keeps its parameters while the lambda's captures would die with the temporary lambda.
    restartTask(messageTimer, [](Ref<Node> shown) -> Task {
        co_await seconds(messageSeconds);
        if (shown)
            shown->setActive(false);
    }(seasonItemObject));
}

void SeasonUIHandler::Button_infoPanel(bool open) {
    using Text = StringConstants;
    showLocalised(seasonInfoText,
                  [] { return Text::SEASON_INFO_1 + "\n" + Text::SEASON_INFO_2 + "\n" + Text::SEASON_INFO_3; });
    showLocalised(SeasonInfoText_note, [] { return Text::SEASON_INFO_4; });
    infoPanel->setActive(open);
}

void SeasonUIHandler::Reset() {
    if (diya_Counter_text) {
        diya_Counter_text->node().setLocalScale(1);
        diya_Counter_text->color = white;
    }
    lockClick = false;
    // Stops the swelling picture's tween and puts its size back, so no reward stays enlarged.
    settlePulsed();
    if (seasonItemObject)
        seasonItemObject->setActive(false);
    for (const Ref<Node>& item : listGameOBject)
        if (item)
            item->destroy();
    // Emptied after the nodes are destroyed, so a second Reset has nothing left to destroy.
    listGameOBject.clear();
}

} // namespace game
