// The home screen's season card.
#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/coin_adder.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/items/booster_handler.h"
#include "game/items/sale_booster_handler.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"

#include <fmt/format.h>

namespace game {

using namespace menu_access;

SCENE_COMPONENT(AssignSeasonDataOnMainmenu);

namespace {

constexpr int firstSeasonLevel = 3;

// The season handler must exist before the card is enabled, because the refresh started by
// onEnable dereferences the instance.
SeasonHandler& season() {
    return *SeasonHandler::instance;
}

/// The season is offered after the tutorial, from the third level on.
bool isEligible() {
    return isTutorialDone() && economy().MasterXpLevel >= firstSeasonLevel;
}

// With a local index of 3 and a server id of 4 this is true, unless CheckSeasonOver returns true;
// equal numbers give false.
bool newSeasonNeedsUpdate() {
    return SeasonHandler::seasonIndex < SeasonHandler::server_SeasonID && !SeasonHandler::CheckSeasonOver();
}

// While the preference is 1, refreshes leave the slider at its old value, so that SliderAnimation
// still has that value to start from. SliderAnimation then writes 0, and refreshes set the slider
// directly again.
bool pointsAreShown() {
    return preferences().getInt("AddSeasonPoint") != 1;
}

} // namespace

void AssignSeasonDataOnMainmenu::describe(Fields& fields) {
    SCENE_FIELDS(nextStageText, diyaCounterText, sliderValue, claimRewardObject, newTextObject, seasonLayout);
    // A scene may leave these four unset, so each use of them needs a null check first; the fields
    // in the list above are used without one.
    OPTIONAL_SCENE_FIELDS(seasonTimeText, timeTextObject, seasonAvailable, season_update_available_Text);
}

void AssignSeasonDataOnMainmenu::onEnable() {
    SeasonHandler::seasonStageEvent.connect(*this, &AssignSeasonDataOnMainmenu::ApplesStageChanged);
    SeasonHandler::seasonPointsEvent.connect(*this, &AssignSeasonDataOnMainmenu::ApplesPointsChanged);
    SeasonHandler::seasonSeasonEnableEvent.connect(*this, &AssignSeasonDataOnMainmenu::ApplesSeasonEnableChanged);
    BoosterHandler::boosterEnableEvent.connect(*this, &AssignSeasonDataOnMainmenu::BoosterEnableChanged);
    SaleBoosterHandler::saleBoosterEnableEvent.connect(*this, &AssignSeasonDataOnMainmenu::SaleBoosterEnableChanged);
    enableAssignSeasonDataOnMainMenu();
    startTask(loading, waitingforloadingData());
}

// Mirrors onEnable: an event connected there needs its disconnect here, or a disabled card would
// go on reacting to it.
void AssignSeasonDataOnMainmenu::onDisable() {
    SeasonHandler::seasonStageEvent.disconnect(*this);
    SeasonHandler::seasonPointsEvent.disconnect(*this);
    SeasonHandler::seasonSeasonEnableEvent.disconnect(*this);
    BoosterHandler::boosterEnableEvent.disconnect(*this);
    SaleBoosterHandler::saleBoosterEnableEvent.disconnect(*this);
}

// Repeats the refresh one second after enabling, which picks up values that changed in the
// meantime without raising an event.
Task AssignSeasonDataOnMainmenu::waitingforloadingData() {
    co_await seconds(1);
    enableAssignSeasonDataOnMainMenu();
}

void AssignSeasonDataOnMainmenu::enableAssignSeasonDataOnMainMenu() {
    // A missing key reads as -1, so a player who has never opened the season gets the "new" text
    // and no timer.
    const bool opened = preferences().getInt("first_time_open_season", -1) == 1;
    newTextObject->setActive(!opened);
    if (timeTextObject)
        timeTextObject->setActive(opened);
    if (seasonTimeText)
        showLocalised(seasonTimeText, [] { return season().TimerValue(); });
    // The early return leaves the stage number, slider and claim object as they were; the hidden
    // layout makes them irrelevant until a later refresh.
    if (isEligible() && newSeasonNeedsUpdate()) {
        showSeasonAvailable();
        return;
    }
    if (seasonAvailable)
        seasonAvailable->setActive(false);
    seasonLayout->setActive(isEligible() && SeasonHandler::IsSeasonEnable);
    // The label shows one more than the stage value: stage 4 is shown as 5.
    nextStageText->setText(std::to_string(season().MyCurrentStage() + 1));
    if (pointsAreShown())
        sliderValue->setValue(std::min(season().getSliderValue(), 1.0f), false);
    // Has to come last: it hides the "new" text when a reward can be claimed, which the setActive
    // call near the top would otherwise turn on again.
    disableSeasonCliam();
}

void AssignSeasonDataOnMainmenu::showSeasonAvailable() {
    // Hidden before the null check, so a scene without the seasonAvailable object still loses the
    // outdated layout.
    seasonLayout->setActive(false);
    if (!seasonAvailable)
        return;
    if (season_update_available_Text)
        season_update_available_Text->setText(StringConstants::season_available_txt);
    seasonAvailable->setActive(true);
}

// Points are capped at the target: 130 points for a stage that needs 100 read "100 / 100". Without
// a current stage the Season_Max text takes the place of the numbers.
void AssignSeasonDataOnMainmenu::showCounter() {
    if (const SeasonStage* stage = season().currentStage())
        diyaCounterText->setText(
            fmt::format("{} / {}", std::min(season().MyRewardPoint(), stage->requiredPoints), stage->requiredPoints));
    else
        showLocalised(diyaCounterText, [] { return StringConstants::Season_Max; });
}

// Chooses between three states. At 40 of 100 points the slider shows; at 100 the claim object
// replaces it; without a current stage both are hidden, since each setActive also requires a
// stage.
void AssignSeasonDataOnMainmenu::disableSeasonCliam() {
    const SeasonStage* stage = season().currentStage();
    const bool claimable = !stage || season().MyRewardPoint() >= stage->requiredPoints;
    claimRewardObject->setActive(stage && claimable);
    sliderValue->node().setActive(stage && !claimable);
    if (stage && !claimable && pointsAreShown())
        sliderValue->setValue(season().getSliderValue(), false);
    if (claimable && stage)
        newTextObject->setActive(false);
    showCounter();
}

void AssignSeasonDataOnMainmenu::disableNewText() {
    if (preferences().getInt("first_time_open_season", -1) == 1)
        newTextObject->setActive(false);
}

void AssignSeasonDataOnMainmenu::ApplesStageChanged(int stage) {
    // The cap comes before the addition, so the highest number shown is stageCount + 1.
    nextStageText->setText(std::to_string(std::min(stage, SeasonHandler::stageCount) + 1));
}

void AssignSeasonDataOnMainmenu::ApplesPointsChanged(int /*points*/) {
    disableSeasonCliam();
}

void AssignSeasonDataOnMainmenu::ApplesSeasonEnableChanged(bool enable) {
    if (!isEligible()) {
        seasonLayout->setActive(false);
        return;
    }
    if (newSeasonNeedsUpdate()) {
        showSeasonAvailable();
        return;
    }
    if (MenuSeasonPanels::instance)
        MenuSeasonPanels::instance->SeasonPopupOpen(true);
    seasonLayout->setActive(enable);
    // The refresh sets the layout once more from IsSeasonEnable, so that flag, not the argument,
    // has the last word on visibility.
    if (enable)
        enableAssignSeasonDataOnMainMenu();
}

// The home screen passes the switches of the aim booster's offers on to the menu, which opens their popups.

void AssignSeasonDataOnMainmenu::BoosterEnableChanged(bool enable) {
    // Passed on only while the offerShown preference reads 0; the sale switch below has no such
    // condition.
    if (MenuOffers::instance && preferences().getInt(booster_keys::offerShown) == 0)
        MenuOffers::instance->HandleAimBoosterPopup(enable);
}

void AssignSeasonDataOnMainmenu::SaleBoosterEnableChanged(bool enable) {
    if (MenuOffers::instance)
        MenuOffers::instance->HandleSaleBooster(enable);
}

void AssignSeasonDataOnMainmenu::SliderAnimation() {
    constexpr float fillSeconds = 0.5f;
    if (season().currentStage()) {
        if (MenuClaims::instance && MenuClaims::instance->coinAdder)
            MenuClaims::instance->coinAdder->addCoin({}, 0, EffectType::TYPE_SEASON_ONJ_TO_HUD, false, {},
                                                     SeasonHandler::SeasonPoints);
        // Read before the tween starts, as the tween overwrites it. A slider at 0.2 with a new
        // value of 0.6 travels that distance in half a second; values above 1 stop at 1.
        const float from = sliderValue->value();
        tween::value(*sliderValue, from, std::min(season().getSliderValue(), 1.0f), fillSeconds,
                     [slider = Ref<Slider>(sliderValue)](float value) {
                         if (slider)
                             slider->setValue(value, false);
                     });
    }
    // Cleared even when there is no current stage and nothing was animated, so the held-back state
    // cannot persist.
    preferences().setInt("AddSeasonPoint", 0);
}

} // namespace game
