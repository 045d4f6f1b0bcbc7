/*
 * Carries chat and the voice-chat handshake between the devices of a match. A chat message goes
 * out through the room and is shown by the receiving handlers, which first check that the sender
 * may speak for the seat it names. In a bots game a received message can also draw an answer from
 * a bot. For voice, the inviter logs in once the answer is yes and then tells the others, whose
 * own login step follows from that message.
 */
#include "game/core/server_settings.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/vivox_voice_manager.h"

#include <utility>

namespace game {
namespace {

constexpr std::uint8_t yes = 1;

void showInChat(std::uint8_t kind, int userId, std::string message) {
    // Without a chat handler the message is dropped silently.
    if (ChatUiHandler* chat = ChatUiHandler::Instance())
        chat->recievedMessege(kind, userId, std::move(message));
}

bool canLogInToVoice() {
    return !VivoxVoiceManager::Instance()->isLoggingIn && ServerSettings::isVoiceOpen &&
           VivoxVoiceManager::CheckSameVersion();
}

} // namespace

void MatchOnlineTurns::sendChatMessage(std::uint8_t id, std::string message) {
    // Nothing is shown locally here: the message is addressed to All, not Others, and appears
    // through the receiving side.
    platform::rooms().call("chatMessageReceived", ChatMessageContent{id, match::ownSeat(), std::move(message)}.values(),
                           Receivers::All);
}

void GameManager::chatMessageReceived(Sender sender, std::uint8_t id, std::uint8_t userId, std::string message) {
    if (!speaksFor(sender, userId))
        return;
    // Messages from bots are excluded, so bots do not answer each other, and just the device
    // responsible for the bots replies, so one message does not get several answers. The counter
    // is a budget: at 2, two messages are answered and the third is not.
    const bool botAnswers = BotsHelper::isItBotsGame() && !match::seat(userId).isBotNew &&
                            BotsHelper::replyToUsersChat && BotsHelper::replyToUsersChatCouner > 0 &&
                            botsHelper1->getResonsibleUserId() == match::ownSeat();
    if (botAnswers) {
        --BotsHelper::replyToUsersChatCouner;
        BotsHelper::sendChatMessageforReply(id, message, userId);
    }
    // The message is moved last because the bot's reply above still reads it.
    showInChat(id, userId, std::move(message));
}

void GameManager::typedChatReceived(const platform::RoomEvent& event) {
    const auto fields = platform::unpack<std::uint8_t, std::uint8_t, std::string>(event.content);
    // Content that does not unpack into these three fields is ignored.
    if (!fields)
        return;
    const auto& [kind, userId, message] = *fields;
    if (speaksFor(event.sender, userId))
        showInChat(kind, userId, message);
}

/// The opponent's answer to this player's invitation to talk.
void GameManager::vivoxEnableResponse(const RoomValues& content) {
    const std::uint8_t* answer = platform::valueAt<std::uint8_t>(content, 0);
    VivoxVoiceManager& voice = *VivoxVoiceManager::Instance();
    // Reading the invitation also clears it, so a second answer does nothing. A malformed answer
    // leaves it open, because the exchange is then not reached.
    if (!answer || !std::exchange(voice.hasInvited, false))
        return;
    VivoxVoiceManager::OnEnableVoiceChatNote.emit(false);
    if (*answer != yes) {
        voice.ImagefillAmount = false;
        VivoxVoiceManager::onDeclineChat.emit(true);
        return;
    }

    VivoxVoiceManager::same_Match_Continue = true;
    if (canLogInToVoice()) {
        // The login starts before the others are told, since their own login step is triggered by
        // that message.
        voice.Login();
        if (canUseNewMultiplayerSystem())
            multiplyer->SendReliableData("vivoxLoginProcess", {yes}, Receivers::Others);
        else
            SendReliableData(SEND_VIVOX_START_LOGIN_PROCESS, {}, Receivers::Others);
    } else if (voice.isLoggingIn) {
        // Reached when a login is already under way. If voice is closed or the versions differ and
        // no login is running, nothing more happens.
        voice.forceReLogin();
    }
}

/// The inviter has logged in, and this device follows if its player has accepted.
void GameManager::vivoxLoginProcess() {
    VivoxVoiceManager& voice = *VivoxVoiceManager::Instance();
    if (!canLogInToVoice())
        return;
    if (!voice.oppoenetAllowToSpeak) {
        VivoxVoiceManager::same_Match_Continue = false;
        return;
    }
    voice.ImagefillAmount = true;
    VivoxVoiceManager::OnReLogin.emit(true);
    voice.Login();
}

} // namespace game
