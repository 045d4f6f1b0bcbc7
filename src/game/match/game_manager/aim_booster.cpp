/*
 * Runs the aim booster button through a turn. prepareBoosterForTurn slides it in or out and clears
 * the last turn's booster; a tap reaches showAimLine, which takes one from the stock, buys one or
 * uses the unlimited period, and equipAimBooster then turns the chalk line on.
 * isShowingChalkProjection and the chalk projection's useChalk are set together, and
 * EnableAimBooster redraws the button from the current state after each change.
 * runBoosterCountdown shows the time left and ends the unlimited period.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/reports.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "game/core/timer_helper.h"
#include "game/items/aim_booster_state.h"
#include "game/localisation/string_constants.h"
#include "game/match/game_manager.h"
#include "game/match/match_reports.h"
#include "game/match/match_set_up.h"
#include "game/physics/chalk_projection.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_physics_manager.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <algorithm>

// The button that switches the aim booster on for one turn: from the player's stock, for gems, or for nothing during
// an unlimited period.

namespace game {
namespace {

constexpr float raisedY = 122;
constexpr float loweredY = -100;
constexpr float slideSeconds = 1;

void MoveUpBooster(Node& button) {
    tween::moveAnchored(button, {0, raisedY}, slideSeconds);
}

void MoveDownBooster(Node& button) {
    tween::moveAnchored(button, {0, loweredY}, slideSeconds);
}

// All the conditions must hold: the booster has been introduced, the first-time tutorial flag is
// set, at least one match is counted, and the match is no challenge, same-device or 4x4 game.
bool isBoosterOnOffer() {
    return platform::preferences().getInt("Booster_Introduce") != 0 && !match::isChallenge() &&
           !isOnSameDevice(match::mode()) && !GameManager::is4x4Mode() && AnalyticsData::totalMatches > 0 &&
           SaveLoad::savedGames.isFtueComplete;
}

std::string convertToFormattedTime(std::int64_t seconds) {
    // 125 seconds give 02:05, and 3725 give 1:02:05; the hours are not padded and may pass 24.
    const std::string withinHour = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? withinHour : fmt::format("{}:{}", seconds / 3600, withinHour);
}

/// Whole seconds left of the unlimited period; nothing while the server's time is unknown.
std::optional<std::int64_t> getTimeDifference() {
    const std::int64_t now = TimerHelper::getTimeForSync();
    if (now == TimerHelper::unknownTime)
        return std::nullopt;
    // The sum is in milliseconds. The division drops the fraction, so a last 999 ms count as 0 and
    // runBoosterCountdown ends the period then.
    return (AimBoosterState::AIM_BOOSTER_START_TIME + AimBoosterState::booster_limit_Time - now) / 1000;
}

} // namespace

void GameManager::onEnable() {
    aim_booster->setAnchoredPosition({0, loweredY});
}

void GameManager::prepareBoosterForTurn(int userId) {
    if (!CustomPhysicsManager::isCircularBoard()) {
        // A slide still running from the previous turn would compete with the new one for the same
        // position.
        tween::kill(*aim_booster);
        if (userId == match::ownSeat())
            MoveUpBooster(*aim_booster);
        else
            MoveDownBooster(*aim_booster);
    }
    // The booster lasts one turn. This comes before EnableAimBooster, which reads the flag to
    // choose between the stock and the price.
    isShowingChalkProjection = CustomPhysicsManager::inst->chalkProjection->useChalk = false;
    stopRadicalFeedback();
    EnableAimBooster();
}

void GameManager::EnableAimBooster() {
    aim_booster->setActive(isBoosterOnOffer() && !isWinLoseOccured);

    const bool unlimited = AimBoosterState::AIM_BOOSTER_ACTIVATE;
    const bool owned = SaveLoad::savedGames.getBooster() > 0;
    // At most one of the unlimited sign, the stock count and the price is shown; with a booster
    // already equipped from stock or bought, neither count nor price is.
    const bool forSale = !unlimited && !owned && !isShowingChalkProjection;
    aim_booster_infinite_obj->setActive(unlimited);
    aim_booster_time_obj->setActive(unlimited);
    aim_booster_count_obj->setActive(!unlimited && owned && !isShowingChalkProjection);
    aim_booster_gems_obj->setActive(forSale);
    aim_Booster_count->setText(std::to_string(SaveLoad::savedGames.getBooster()));
    aim_Booster_Purchased_Gems->setText(std::to_string(AimBoosterState::AIM_BOOSTER_DIAMOD));

    const bool tooDear = forSale && EconomyManager::instance->masterDiamonds() <= AimBoosterState::AIM_BOOSTER_DIAMOD;
    aim_Booster_Purchased_Gems->color = tooDear ? Color::red : Color::white;
    for (const int index : {0, 1})
        aim_booster->child(index).get<Image>()->grey = tooDear;
}

void GameManager::runBoosterCountdown() {
    if (!AimBoosterState::AIM_BOOSTER_ACTIVATE)
        return;
    const std::optional<std::int64_t> left = getTimeDifference();
    // An empty optional compares as less than any number, so an unknown time gives a blank text
    // and is never dereferenced.
    aim_booster_time->setText(left > 0 ? convertToFormattedTime(*left) : "");
    // The first test matters: without a known time the period must go on, not end.
    if (left && *left <= 0)
        endUnlimitedBoosters();
}

void GameManager::endUnlimitedBoosters() {
    AimBoosterState::AIM_BOOSTER_ACTIVATE = false;
    AimBoosterState::AIM_BOOSTER_START_TIME = 0;
    platform::Preferences& preferences = platform::preferences();
    // Stored as well as cleared in memory, so that the ended period is not found again in the
    // preferences.
    preferences.setString("AIM_BOOSTER_START_TIME", "0");
    preferences.setInt("BOOSTER_INFINITE_POPUP", 0);
    preferences.save();
    EnableAimBooster();
}

void GameManager::showAimLine() {
    // A second tap in the same turn would otherwise spend another booster on a line that is
    // already shown.
    if (isStrikerMoving || isShowingChalkProjection)
        return;
    if (!AimBoosterState::AIM_BOOSTER_ACTIVATE) {
        if (SaveLoad::savedGames.getBooster() <= 0) {
            // The purchase equips the booster itself, so the stock is not touched on this path.
            BuyAim_Booster_Dimond_1();
            return;
        }
        SaveLoad::savedGames.addBooster(-1);
    }
    MatchReports::aimBoosterUsed();
    equipAimBooster();
}

/// Each one that is bought in a match costs more than the last.
void GameManager::BuyAim_Booster_Dimond_1() {
    // A reference to the shared price: raising it below changes what the button shows and what the
    // next purchase costs.
    int& price = AimBoosterState::AIM_BOOSTER_DIAMOD;
    if (EconomyManager::instance->masterDiamonds() < price) {
        StringConstants::setString(booster_toast->getInChildren<Label>(), StringConstants::BOOSTER_NOT_GMES);
        booster_toast->setActive(true);
        return;
    }
    EconomyManager::instance->ReduceDiamonds(price);
    reportGemsSink(price, "BUY_BOOSTER_INGAME");
    // Raised only after the old price has been paid and reported. With a price of 10, an increment
    // of 5 and a maximum of 12, the next one costs 12.
    price = std::min(price + ServerSettings::AIM_BOOSTER_DIAMOD_INCREMENT, ServerSettings::AIM_BOOSTER_MAX_BUY_DIAMOD);
    equipAimBooster();
}

void GameManager::equipAimBooster() {
    AudioManager::_obj->Play_BoosterSound();
    equipped_Toast->setActive(true);
    // Set before EnableAimBooster, which hides the count and the price while the line is shown.
    isShowingChalkProjection = CustomPhysicsManager::inst->chalkProjection->useChalk = true;
    BoosterAnimObject2->setActive(true);
    EnableAimBooster();
    changeStrikerPosition->updateStiker_selection();
}

void GameManager::stopRadicalFeedback() {
    BoosterAnimObject2->setActive(false);
}

void GameManager::stopToast(int index) {
    constexpr int tooFewGemsToast = 0;
    constexpr int equippedToast = 2;
    constexpr float readingSeconds = 1;
    callAfter(readingSeconds, [this, index] {
        // Index 0 hides only the toast about too few gems, 2 only the equipped one, and other
        // values hide both.
        if (index != equippedToast)
            booster_toast->setActive(false);
        if (index != tooFewGemsToast)
            equipped_Toast->setActive(false);
    });
}

} // namespace game
