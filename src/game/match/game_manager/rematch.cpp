/*
 * Takes the players from the rematch button to the loading of the next match, or back out when
 * someone cannot play. Offline, the press itself resets the layout and loads the scene. Online, it
 * sends a request that each device collects in rematchRequest, and once all seats are in, each
 * device starts callRematch for itself. That task waits, looks again at who is present, clears the
 * old result from the room and lets Rematch charge the fee and load. rematchEnumarator holds the
 * task, and while it is set no second one starts.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/ai/carrom_ai.h"
#include "game/core/audio_manager.h"
#include "game/core/debug.h"
#include "game/core/economy_manager.h"
#include "game/core/match_seats.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/match_stakes.h"
#include "game/match/online_room.h"
#include "game/match/rules/seats.h"
#include "game/online/room_actors.h"
#include "game/online/room_signals.h"
#include "game/online/vivox_voice_manager.h"

#include <tuple>

// Offline a rematch starts at once. Online every seat must ask for it, and pays the entry fee again.

namespace game {
namespace {

enum class Answer { WantsRematch, CannotPlay };

void ActiveRemtchOpponentPopup(Node& popup, Answer answer) {
    // One of the two children is shown at a time, so a later refusal replaces an earlier request
    // on the same popup.
    popup.child(1).setActive(answer == Answer::WantsRematch);
    popup.child(2).setActive(answer == Answer::CannotPlay);
    popup.setActive(true);
}

/// The index into `rematchPopupOpponent2vs2`.
std::size_t popupIndex(int userId) {
    // Panels are counted from this device's own seat, so one userId can give different indices on
    // different devices.
    switch (rules::panelOf(userId, match::ownSeat())) {
    case rules::Panel::FirstOpponent: return 1;
    case rules::Panel::SecondOpponent: return 2;
    default: return 0;
    }
}

/// A bot's seat has no player in the room, and always stays.
bool isEverybodyStillHere() {
    for (int userId = 0; userId < match::seatCount(); ++userId) {
        const platform::RoomPlayer* player = platform::rooms().findPlayer(RoomActors::current().getActorIndex(userId));
        if (player && player->inactive)
            return false;
    }
    return true;
}

/// The reset draws a layout rotation of this device's own, but online all must go on from the one they agreed on.
void prepareNextLayout() {
    CarromAI::incrRanomizeRotation();
    CarromAI::pieceRandomRotation %= 360;
    // The tie holds references and the tuple below holds copies. The copy must come after the new
    // rotation is set and before resetGameVars, so that assigning it back restores all three
    // values.
    auto rotation = std::tie(CarromAI::pieceRandomRotation, CarromAI::newPieceRandomRotation, CarromAI::useNewRotation);
    const std::tuple<int, float, bool> agreed = rotation;
    OnlineRoom::resetGameVars();
    if (match::isOnline())
        rotation = agreed;
}

} // namespace

void GameManager::rematchButtonPressed() {
    AudioManager::_obj->Play_ButtonClick();
    VivoxVoiceManager::isRematchOver = false;
    // Done before the modes part, so a second press cannot send another request or load twice.
    greyRematchButton();

    if (rules::hasOneSeat(match::mode()))
        return;
    if (!match::isOnline()) {
        MatchSeats::current().gameRoation = 0; // on one device the board may still face the last shooter
        prepareNextLayout();
        loadNextMatch(false);
    } else if (EconomyManager::instance->CheckReduceCoins(MatchStakes::current().selectedEntryFees)) {
        (is4x4Mode() ? rematchPopupPlayer2vs2 : rematchPopupPlayer1vs1)->setActive(true);
        // The sender is a receiver too, and its own seat enters rematchRequest through rematchRPC
        // like the others. ReduceCoins waits for Rematch, when all seats have agreed.
        platform::rooms().call("rematchRPC", {static_cast<std::uint8_t>(match::ownSeat())}, Receivers::All);
    } else {
        startTask(Active_InsufficientCoinPopup());
    }
}

void GameManager::rematchRPC(Sender sender, std::uint8_t userId) {
    if (!speaksFor(sender, userId))
        return;
    if (userId != match::ownSeat()) {
        ActiveRemtchOpponentPopup(is4x4Mode() ? *rematchPopupOpponent2vs2.at(popupIndex(userId))
                                              : *rematchPopupOpponent1vs1,
                                  Answer::WantsRematch);
    }

    rematchRequest.insert(userId);
    Debug::Log("rematchRPC : {} of {} seats, the last being {}", rematchRequest.size(), match::seatCount(), userId);
    // In a four-seat match the fourth seat starts the task. A message that comes again while it
    // runs finds the handle set and starts nothing.
    if (std::ssize(rematchRequest) == match::seatCount() && !rematchEnumarator)
        startTask(rematchEnumarator, callRematch());
    if (totalUsersOnline() != match::seatCount() && isRematchRequestPresent(match::ownSeat()))
        cantPlayNow();
}

Task GameManager::callRematch() {
    constexpr float pause = 2;
    constexpr float wipeInterval = 0.1f;
    constexpr int mostWipes = 20;
    platform::Rooms& rooms = platform::rooms();

    // giveUpRematch takes back these three steps. A rematch that goes ahead leaves them in force
    // while the next scene loads.
    showLeaveButtons(false);
    isRematchStarting = true;
    holdMatchMessages();
    if (rooms.isConnected()) {
        co_await seconds(pause);
        MatchSeats::current().incrementRematchTurnCounter();
    }
    // The connection may drop or a player go inactive during the pause, so both are looked at
    // after it. Without a connection at the start there is no pause and the task ends here.
    if (!rooms.isConnected() || !isEverybodyStillHere()) {
        giveUpRematch();
        co_return;
    }

    // The next match must not start with this one's result in the room. A peer may keep writing it back.
    for (int wipes = 0; RoomActors::current().getGameWinLostOnServer() != MatchOutcome::NO_ONE_WON; ++wipes) {
        // Twenty writes 0.1 seconds apart give the room about two seconds to come clear, and then
        // the rematch is dropped before any fee is taken.
        if (wipes == mostWipes) {
            giveUpRematch();
            co_return;
        }
        RoomActors::updateGameWinLostOnServer(noSeat);
        co_await seconds(wipeInterval);
    }
    isWinLoseOccured = false;
    Rematch();
    // stopRematch and rematchRPC read an empty handle as no rematch under way.
    rematchEnumarator = nullptr;
}

void GameManager::giveUpRematch() {
    rematchEnumarator.stopAndClear();
    isRematchStarting = false;
    showLeaveButtons(true);
    releaseMatchMessages();
}

void GameManager::Rematch() {
    VivoxVoiceManager::Instance()->ImagefillAmount = false;
    StopParticle();

    const int fee = MatchStakes::current().selectedEntryFees;
    EconomyManager::instance->ReduceCoins(fee);
    reportCoinsSink(fee, "Rematch_Fee");
    OnlineRoom::stakeTrophies();

    prepareNextLayout();
    AudioManager::_obj->Play_ButtonClick();
    loadNextMatch(true);
}

void GameManager::stopRematch() {
    if (!rematchEnumarator)
        return;
    giveUpRematch();
    Button_BackButton();
}

void GameManager::cantPlayNow(int userId) {
    // A seat that has gone must not help fill the count. With three of four seats in, losing one
    // leaves two.
    rematchRequest.erase(userId);
    cantPlayNow();
}

void GameManager::cantPlayNow() {
    VivoxVoiceManager::isRematchOver = true;
    greyRematchButton();
    if (!is4x4Mode()) {
        ActiveRemtchOpponentPopup(*rematchPopupOpponent1vs1, Answer::CannotPlay);
        return;
    }
    // With four seats one missing player ends it for all, so every popup says so.
    for (const Ref<Node>& popup : rematchPopupOpponent2vs2)
        ActiveRemtchOpponentPopup(*popup, Answer::CannotPlay);
}

void GameManager::disableRematchButton() {
    VivoxVoiceManager::isRematchOver = true;
    if (const ChatUiHandler* chat = ChatUiHandler::Instance())
        chat->chatUI->setActive(false);
    greyRematchButton();
}

void GameManager::greyRematchButton() {
    constexpr Color grey{0.75f, 0.75f, 0.75f, 1};
    rematchButton->setInteractable(false);
    rematchButton->node().getInChildren<Label>()->color = grey;
}

void GameManager::showLeaveButtons(bool shown) {
    bottombackButton->setActive(shown);
    bottomHomeButton->setActive(shown);
}

Task GameManager::Active_InsufficientCoinPopup() {
    constexpr float shownSeconds = 2;
    insufficientCoinPopup->setActive(true);
    co_await seconds(shownSeconds);
    insufficientCoinPopup->setActive(false);
}

void GameManager::RematchSoundAppere() {
    AudioManager::_obj->Play_SwooshSound();
}

} // namespace game
