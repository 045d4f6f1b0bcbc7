/*
 * Puts a banner over the match, blocks play while it shows, and clears it away again.
 * `OpenMessagePanel` takes a layout by its number, has `fill` set pictures and text, and then
 * waits in `hold`. Offline that wait is a fixed time. Online it also carries the exchange of start
 * events, so a banner can stay longer when another device is late, though only up to a limit while
 * the match is undecided.
 */
#include "game/match/in_game_message_handler.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/items/item_choices.h"
#include "game/localisation/string_constants.h"
#include "game/match/event_board.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/room_popups.h"
#include "game/online/multiplyer_handling.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr float bannerSeconds = 3;

struct BannerText {
    std::string_view english;
    // A pointer, so the static table below yields the string as it stands when the banner shows,
    // not as it was when the table was built.
    const std::string* translated;
    bool celebrates = false;
};

// Matches the whole English text exactly, and returns null for anything else. The result points
// into a static table and stays valid.
const BannerText* findBannerText(std::string_view english) {
    using Texts = StringConstants;
    static const std::array texts{
        BannerText{"Score at least 160 first to win!", &Texts::Score_at_least_160_first_to_win},
        BannerText{"Score at least 120 first to win!", &Texts::Score_at_least_120_first_to_win},
        BannerText{"Your Team Win", &Texts::Your_Team_Win, true},
        BannerText{"You Win", &Texts::You_Win, true},
        BannerText{"Computer Team Win", &Texts::Computer_Team_Win},
        BannerText{"Opponent Team Win", &Texts::Opponent_Team_Win},
        BannerText{"Computer Win", &Texts::Computer_Win},
        BannerText{"Opponent Win", &Texts::Opponent_Win},
        BannerText{"Player1 Win", &Texts::Player1_Win, true},
        BannerText{"Player2 Win", &Texts::Player2_Win, true},
    };
    const auto found = std::ranges::find(texts, english, &BannerText::english);
    return found == texts.end() ? nullptr : &*found;
}

// With a duration of 3 and 1.2 seconds gone, it waits another 1.8. If the time is already up, it
// returns at once.
Task waitOutRestOf(float duration, float startTime) {
    if (const float left = duration - (frameTime().now - startTime); left > 0)
        co_await seconds(left);
}

Task holdInOlderLayer() {
    constexpr float checkInterval = 1;
    constexpr float patience = 4;
    const float startTime = frameTime().now;

    GameManager::callGameStartEvent(match::ownSeat());
    // Looks once a second and gives up after about four. If everyone has answered at the first
    // look, the rest of the three seconds is still waited out below.
    do {
        co_await seconds(checkInterval);
    } while (!GameManager::inst->isAllStartGameeventsReceived() && frameTime().now - startTime <= patience);
    co_await waitOutRestOf(bannerSeconds, startTime);
}

} // namespace

SCENE_COMPONENT(InGameMessageHandler);

void MessageInfo::describe(Fields& fields) {
    OPTIONAL_SCENE_FIELDS(messageObject, potSpieceImage, messageText, doNotTakePuckImage);
}

void InGameMessageHandler::describe(Fields& fields) {
    SCENE_FIELDS(mainLabelSprites, MainObject, confeetiParticle, messageInfosObject, oppLeftObject);
}

Task InGameMessageHandler::OpenMessagePanel(Panel panelNumber, Backing LabelImage, int potSpieceImage,
                                            std::string textMessage, bool blockFutureMsg) {
    // The caller carries on at once, without the pause that a banner would have given.
    if (blockFutureMessages)
        co_return;
    // The layouts share one backing picture, so one left visible would show through the new
    // message.
    for (const MessageInfo& each : messageInfosObject)
        match::setActive(each.messageObject, false);
    // A plain banner is silent unless its text contains "Level"; the other layouts always play the
    // sound.
    if (panelNumber != Panel::Plain || textMessage.find("Level") != std::string::npos)
        AudioManager::_obj->Play_StripShowAndGoes();

    const MessageInfo& info = layout(panelNumber);
    GameManager::inst->isBlockEventsForMessages = true;
    MainObject->picture = mainLabelSprites.at(static_cast<std::size_t>(LabelImage));
    MainObject->setActive(true);
    info.messageObject->setActive(true);
    fill(info, potSpieceImage, textMessage);

    co_await hold();

    GameManager::inst->isBlockEventsForMessages = false;
    MainObject->setActive(false);
    info.messageObject->setActive(false);
    confeetiParticle->stop();
    // Set only after the banner has closed, so the block applies from then on.
    blockFutureMessages = blockFutureMsg;
}

// Hides the layout alone. The backing picture stays until `OpenMessagePanel` finishes its wait.
void InGameMessageHandler::disableMsg() {
    layout(Panel::OnlineOpponentStarts).messageObject->setActive(false);
}

void InGameMessageHandler::enableOppLeftObject(bool enable) {
    oppLeftObject->setActive(enable);
}

// The position in the list must equal the `Panel` value. The enum skips 7, so the list needs an
// entry there to keep 8 to 11 in place.
const MessageInfo& InGameMessageHandler::layout(Panel panel) const {
    return messageInfosObject.at(static_cast<std::size_t>(panel));
}

void InGameMessageHandler::fill(const MessageInfo& info, int puckSet, const std::string& message) {
    // An event challenge brings its own two pictures; the puck set and the message are not looked
    // at.
    if (match::isEventChallenge()) {
        info.potSpieceImage->picture = EventBoard::board->eventChallangeSpecialSprite;
        info.doNotTakePuckImage->picture = EventBoard::board->eventChallangeDoNotTakeSprite;
        return;
    }
    // With `noPuck` the picture is not touched, so a layout without one can be used.
    if (puckSet != noPuck) {
        const PuckFaces faces =
            ItemChoices::current().getPuckTexture(puckSet, ItemChoices::current().getDefaultPuckSkinValue(), true);
        info.potSpieceImage->picture = faces.of(match::me().targetPieceId);
    }
    if (message.empty())
        return;
    // An unknown text is shown as it came. "You Win" is found, translated and celebrated with
    // confetti.
    const BannerText* known = findBannerText(message);
    StringConstants::setString(info.messageText, known ? *known->translated : message);
    if (known && known->celebrates)
        confeetiParticle->play();
}

Task InGameMessageHandler::hold() {
    if (!match::isOnline())
        co_await seconds(bannerSeconds);
    else if (GameManager::inst->canUseNewMultiplayerSystem())
        co_await holdInNewerLayer();
    else
        co_await holdInOlderLayer();
}

// Closes when the shared timer has run out and the start events of all users are in. If the timer
// ends at 3.2 seconds and the last event comes at 5, the banner closes at 5.
Task InGameMessageHandler::holdInNewerLayer() {
    constexpr float sharedSeconds = 3.2f;
    constexpr float leastSeconds = 2;
    constexpr float patience = 7;
    constexpr int firstTurn = 0;
    GameManager& game = *GameManager::inst;
    MultiplyerHandling& layer = *game.multiplyer;
    const float startTime = frameTime().now;

    openMessagePanelTimer = sharedSeconds;
    layer.StartCustomCoroutines(game.sendGameStartEvent());
    layer.StartCustomCoroutines(game.gameStartTimeSyncing(firstTurn));

    const auto isFinished = [&] {
        if (openMessagePanelTimer <= 0 && layer.isAllUserEventsCame("callGameStartEvent", match::ownSeat(), firstTurn))
            return true;
        // After seven seconds it stops waiting for missing events, unless the match has been
        // decided meanwhile; then only the condition above ends the wait.
        return frameTime().now - startTime > patience && !game.isWinLoseOccured;
    };
    while (!isFinished()) {
        // The match can be decided on time while the banner is still up, so this is checked in
        // every frame of the wait.
        if (layer.isTimerForGameOver())
            game.declearTimeRelatedWinAndLost();
        openMessagePanelTimer -= frameTime().delta;
        co_await nextFrame();
    }
    RoomPopups::popups->DisablePleaseWait(false);
    // The timer starts at 3.2 seconds, so this minimum matters only if the timer was lowered from
    // outside during the wait.
    co_await waitOutRestOf(leastSeconds, startTime);
}

} // namespace game
