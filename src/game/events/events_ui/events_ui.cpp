/*
 * Switches an event match between its HUD, the offer to continue a failed run, the result and the
 * pause view, and keeps the count of ads watched to continue. A failed shot leads through
 * openEventHalfFailedPopUp and a delayed task to the offer; closing the offer brings the HUD back,
 * and openEventCompleteView hides it again. The views reach the manager through its shared
 * instance, also to swap the board's camera for the event's. The ad count lives in the preferences
 * as one record, read and rewritten by RotatingBoardAdsInfo.
 */
#include "game/events/events_ui.h"

#include "engine/scene/fields.h"
#include "engine/world/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/debug.h"
#include "game/core/lookup.h"
#include "game/core/timer_helper.h"
#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"
#include "game/events/event_constants.h"
#include "game/events/event_handler.h"
#include "game/match/game_manager.h"
#include "platform/base64.h"
#include "platform/preferences.h"

namespace game {

SCENE_COMPONENT(EventsUIManager);

using platform::preferences;

namespace {

constexpr float halfFailedDelay = 1.95f;
// Four bytes of count and eight of start time: the least that the two reads in loadFromPrefs need.
constexpr std::size_t adRecordBytes = 12;

} // namespace

void RotatingBoardAdsInfo::loadFromPrefs() {
    // Zeroed first, so a missing, undecodable or short record leaves a fresh count.
    currentAdCount = 0;
    startTime = 0;
    const std::string stored = preferences().getString(EventsUIManager::AD_WATCH_PREF_KEY);
    if (stored.empty())
        return;
    const auto bytes = platform::base64Decode(stored);
    if (!bytes || bytes->size() < adRecordBytes) {
        Debug::LogWarning("The stored count of continue ads does not read; it starts again");
        return;
    }
    ZyndarNetworkReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    // The fields are read in the order in which saveToPrefs writes them; change both together.
    currentAdCount = reader.ReadInt32();
    startTime = reader.ReadInt64();
}

void RotatingBoardAdsInfo::saveToPrefs() const {
    ZyndarNetworkWriter writer;
    writer.Write(currentAdCount);
    writer.Write(startTime);
    const std::vector<std::uint8_t> bytes = writer.ToArray();
    // Base64, as the preferences take text and the record is raw bytes that may hold zeros.
    preferences().setString(EventsUIManager::AD_WATCH_PREF_KEY,
                            platform::base64Encode(std::string(bytes.begin(), bytes.end())));
    preferences().save();
}

// Counts one more ad. With a refresh time of 100, a difference of 99 still adds to the running
// count, while 100 opens a new period whose first ad is this one.
void RotatingBoardAdsInfo::Save() {
    const std::int64_t now = TimerHelper::getTimeForSync();
    if (now - startTime > EventConstants::ROCKET_EVENT_ADs_REFRESH_TIME - 1) {
        startTime = TimerHelper::getTimeForSync();
        currentAdCount = 1;
    } else {
        ++currentAdCount;
    }
    saveToPrefs();
}

void EventsUIManager::describe(Fields& fields) {
    SCENE_FIELDS(ticketsIcons, eventLevelFailedPopup, eventLevelCompletedView, eventPauseView, InGameHudCanvas,
                 gameCamera, eventCamera);
    SCENE_HANDLER(onClickWonTest);
    SCENE_HANDLER(onClickLostTest);
}

void EventsUIManager::onCreate() {
    if (!Instance)
        Instance = this;
}

Event& EventsUIManager::CurrentEvent() const {
    return EventHandler::Instance->getCurrentEvent();
}

// Both outcomes pay, a loss by its own constant, and the change is saved at once.
void EventsUIManager::handleOnMultiplayerWin(bool hasWon) {
    CurrentEvent().AddCurrentToken(hasWon ? EventConstants::EVENT_MULTIPLAYER_WIN_TOKEN
                                          : EventConstants::EVENT_MULTIPLAYER_LOOSE_TOKEN);
    EventHandler::Instance->SaveData(true);
}

void EventsUIManager::openEventCompleteView(bool hasWon) {
    setHudCanvasActivity(false);
    eventLevelCompletedView->node().setActive(true);
    eventLevelCompletedView->setPopupsActivity(CurrentEvent(), hasWon);
}

void EventsUIManager::OpenPauseView() {
    eventPauseView->Open();
}

void EventsUIManager::openEventHalfFailedPopUp() {
    AudioManager::_obj->Play_YouLose();
    startTask(halfFailedOpening_, SetDelayToOpen());
}

Task EventsUIManager::SetDelayToOpen() {
    co_await seconds(halfFailedDelay);
    // The same shot may have won meanwhile, as its pieces were scored: then the result stands alone.
    if (GameManager::inst && GameManager::inst->isWinLoseOccured)
        co_return;
    setHudCanvasActivity(false);
    eventLevelFailedPopup->node().setActive(true);
    eventLevelFailedPopup->setPopUpActivity(CurrentEvent());
}

// Giving up calls this before openEventCompleteView; the other order would leave the HUD shown
// over the result.
void EventsUIManager::closeEventHalfFailedPopUp() {
    setHudCanvasActivity(true);
    eventLevelFailedPopup->resetpopups();
    eventLevelFailedPopup->node().setActive(false);
}

void EventsUIManager::closeEventCompleteView() {
    eventLevelCompletedView->resetPopups();
    eventLevelCompletedView->node().setActive(false);
}

void EventsUIManager::ClosePauseView() {
    eventPauseView->Close();
}

void EventsUIManager::setHudCanvasActivity(bool isActive) {
    if (InGameHudCanvas)
        InGameHudCanvas->setActive(isActive);
}

void EventsUIManager::setActivityOfEventCam(bool isActive) {
    // Both may be gone already when the match scene unloads.
    if (!gameCamera || !eventCamera)
        return;
    if (isActive) {
        // It sees the board as the board's camera does at this moment, whatever that camera's opening effect left.
        eventCamera->fieldOfView = gameCamera->fieldOfView;
        eventCamera->nearPlane = gameCamera->nearPlane;
        eventCamera->farPlane = gameCamera->farPlane;
    }
    // Exactly one of the two cameras is enabled after this, so a switch to the event's camera
    // needs its switch back.
    eventCamera->setEnabled(isActive);
    gameCamera->setEnabled(!isActive);
}

// An index outside the list gives an empty picture rather than a read past its end.
Picture EventsUIManager::GetTicketIcon(int index) const {
    return hasIndex(ticketsIcons, index) ? ticketsIcons[static_cast<std::size_t>(index)] : Picture();
}

bool EventsUIManager::IsRotatingBoardAdsWatchable() const {
    const RotatingBoardAdsInfo ads;
    const std::int64_t now = TimerHelper::getTimeForSync();
    // The same period test as in Save: once the period has run out, the old count no longer
    // matters. Within it, with a maximum of 3, counts 0 to 2 allow another ad.
    return now - ads.startTime > EventConstants::ROCKET_EVENT_ADs_REFRESH_TIME - 1 ||
           ads.currentAdCount < EventConstants::ROCKET_EVENT_ADs_MAX_COUNT;
}

void EventsUIManager::saveRotatingBoardAdTimer() {
    RotatingBoardAdsInfo ads;
    ads.Save();
}

void EventsUIManager::onClickWonTest() {
    GameManager::inst->userWonTheGame(false);
    openEventCompleteView(true);
}

void EventsUIManager::onClickLostTest() {
    // As a failed shot does: the offer to continue, whose giving up runs the match's loss. A loss first would set the
    // result, and then nothing more opens.
    openEventHalfFailedPopUp();
}

} // namespace game
