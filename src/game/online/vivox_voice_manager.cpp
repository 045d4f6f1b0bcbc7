/*
 * Takes voice chat through login, channel and roster by reacting to the voice service's callbacks.
 * `Login` registers this component as the listener; a successful login joins the channel named
 * after the current room, and arriving members enter `_participant_Info_List` with a first mute
 * state. A log-out ends the chain unless `isForceFullyLogout` was set beforehand, which leads to a
 * new login after a pause. The answer about the microphone permission decides whether to log in
 * again, invite the opponent or stop waiting.
 */
#include "game/online/vivox_voice_manager.h"

#include "game/core/match_status.h"
#include "game/core/menu_facets/back_key.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/match/match_messages.h"
#include "game/online/bots_helper.h"
#include "game/online/multiplyer_handling.h"
#include "game/online/photon_callbacks.h"
#include "platform/preferences.h"

#include <algorithm>

namespace game {

using platform::voice;
using platform::VoiceLoginState;
using platform::VoiceParticipant;

namespace {

void remember(std::string_view key, bool value) {
    platform::preferences().setInt(key, value ? 1 : 0);
    platform::preferences().save();
}

bool isMatchDecided() {
    return MatchStatus::instance && MatchStatus::instance->isWinLoseOccured;
}

/// A player who backs out in the menu has not agreed to talk in the next match.
[[maybe_unused]] const bool backKeyEndsTheAgreement = [] {
    menu_back::pastTheOffers = [] { VivoxVoiceManager::same_Match_Continue = false; };
    return true;
}();

} // namespace

// Asks the service afresh by id, because `Participant` is a copy from when the member joined. A
// member that the service does not find counts as not in audio.
bool Participant_Model::isInAudio() const {
    const VoiceParticipant* current = voice().findParticipant(Participant.id);
    return current && current->inAudio;
}

// An opponent whose sound is not connected is left unchanged: neither `isMuted` nor the stored
// choice moves. `localMuteVeriry` therefore waits for the sound before it calls this.
void Participant_Model::setIsMuted(bool muted) {
    if (isSelf()) {
        voice().setMicrophoneMuted(muted);
        isMuted = muted;
        VivoxVoiceManager::rememberSelfMute(muted);
    } else if (isInAudio()) {
        voice().setParticipantMuted(Participant.id, muted);
        isMuted = muted;
        VivoxVoiceManager::rememberOpponentMute(muted);
    }
}

void VivoxVoiceManager::rememberSelfMute(bool muted) {
    isLocalSelfMute = muted;
    remember("Local_my_Mute", muted);
}

void VivoxVoiceManager::rememberOpponentMute(bool muted) {
    isLocalOpponentMute = muted;
    remember("Local_OPP_Mute", muted);
}

VivoxVoiceManager* VivoxVoiceManager::Instance() {
    if (!m_Instance) {
        Node& home = Node::create("VivoxVoiceManager (Singleton)");
        home.keepAcrossScenes();
        m_Instance = home.add<VivoxVoiceManager>();
    }
    return m_Instance.get();
}

// The service was given a plain pointer to this component, so it must be cleared before the
// component goes. The service itself may already be gone, which is why the lookup can return null.
void VivoxVoiceManager::onDestroy() {
    if (auto* service = platform::facilityIfAny<platform::Voice>())
        service->setListener(nullptr);
}

bool VivoxVoiceManager::CheckSameVersion() {
    return opponent_Voice_version == Voice_Version || BotsHelper::isBotPresent();
}

void VivoxVoiceManager::Login() {
    if (LoginState != VoiceLoginState::LoggedOut)
        return;
    voice().setListener(this);
    voice().login({});
}

void VivoxVoiceManager::Logout() {
    if (LoginState == VoiceLoginState::LoggedIn)
        voice().logout();
}

void VivoxVoiceManager::DisconnectAllChannels() {
    _participant_Info_List.clear();
    voice().leaveChannel();
}

void VivoxVoiceManager::forceReLogin() {
    // Set before logging out, because `loggedOut` reads the flag to tell this from a plain
    // log-out.
    isForceFullyLogout = true;
    DisconnectAllChannels();
    Logout();
}

void VivoxVoiceManager::reLoginSoon() {
    restartTask(reLogin, loginAfterPause());
}

Task VivoxVoiceManager::loginAfterPause() {
    co_await seconds(1);
    ImagefillAmount = true;
    Login();
}

void VivoxVoiceManager::onLoginStateChanged(VoiceLoginState state) {
    // Stored before reacting: `loggedIn` may call `Logout`, which does nothing unless the state
    // already says logged in.
    LoginState = state;
    if (state == VoiceLoginState::LoggedIn)
        loggedIn();
    else if (state == VoiceLoginState::LoggedOut)
        loggedOut();
}

void VivoxVoiceManager::loggedIn() {
    isLoggingIn = true;
    if (const platform::Room* room = platform::rooms().room()) {
        voice().joinChannel(room->name);
    } else {
        DisconnectAllChannels();
        Logout();
    }
}

void VivoxVoiceManager::loggedOut() {
    isLoggingIn = false;
    _participant_Info_List.clear();
    // The exchange stands first so that the flag is cleared even in a bot's game and cannot set
    // off a login after some later log-out.
    if (!std::exchange(isForceFullyLogout, false) || BotsHelper::isItBotsGame()) {
        ImagefillAmount = false;
        return;
    }
    if (isMatchDecided())
        OnGameOverReLogin.emit(true);
    reLoginSoon();
}

void VivoxVoiceManager::onParticipantAdded(const VoiceParticipant& participant) {
    SetupRosterItem(_participant_Info_List.emplace_back(participant));
}

// The own microphone starts muted unless `same_Match_Continue` is set. An opponent who is already
// audible starts unmuted, and one whose sound is still connecting is left to `localMuteVeriry`.
// The signal goes out in each case, to the result screen's listeners once the match is decided.
void VivoxVoiceManager::SetupRosterItem(Participant_Model& member) {
    // A peer's card can bring this device into the channel, but only the player can open its microphone.
    if (member.isSelf() || member.isInAudio())
        member.setIsMuted(member.isSelf() && !same_Match_Continue);
    else
        restartTask(localMute_Ienumerator, localMuteVeriry());
    (isMatchDecided() ? OnGameOverChangeVoiceImage : OnChangeMyVoice_Image)
        .emit(member.isMuted, member.isSelf(), false);
}

/// A member can only be muted or unmuted once its sound is connected.
Task VivoxVoiceManager::localMuteVeriry() {
    const auto isAudibleOpponent = [](const Participant_Model& each) { return !each.isSelf() && each.isInAudio(); };
    while (std::ranges::none_of(_participant_Info_List, isAudibleOpponent))
        co_await seconds(1);
    // The loop has just found such a member and nothing is awaited in between, so the search
    // succeeds. During a match the opponent starts audible; the remembered mute applies once the
    // match is decided.
    std::ranges::find_if(_participant_Info_List, isAudibleOpponent)
        ->setIsMuted(isMatchDecided() && isLocalOpponentMute);
}

void VivoxVoiceManager::onParticipantRemoved(const VoiceParticipant& participant) {
    std::erase_if(_participant_Info_List,
                  [&](const Participant_Model& each) { return each.Participant.id == participant.id; });
}

void VivoxVoiceManager::onSpeechChanged(const VoiceParticipant& participant) {
    if (participant.isSelf || !MatchResult::instance)
        return;
    if (!MatchResult::instance->resultScreen().isActive())
        OpponentSpeakerAnimation.emit(participant.speechDetected);
    else if (isMatchDecided())
        GameOver_OpponentSpeakerAnimation.emit(participant.speechDetected);
}

void VivoxVoiceManager::sendInvitation() {
    Instance()->hasInvited = true;
    if (MatchStatus::instance->canUseNewMultiplayerSystem())
        MatchOnlineTurns::instance->roomLayer().SendReliableData("vivoxEnableProcess", {}, Receivers::Others);
    else
        MatchOnlineTurns::SendReliableData(MatchEventCodes::SEND_VIVOX_CHAT_ENABLE_PROCESS, {}, Receivers::Others);
}

bool VivoxVoiceManager::IsMicPermissionGranted() {
    return voice().hasMicrophonePermission();
}

void VivoxVoiceManager::AskForPermissions() {
    voice().requestMicrophonePermission(whileAlive([this](bool granted) { permissionAnswered(granted); }));
}

void VivoxVoiceManager::permissionAnswered(bool granted) {
    remember("Permission_Grant", granted);
    if (!PhotonCallbacks::instance)
        return;
    PhotonCallbacks::instance->isPermissionAsking = false;
    // A grant goes further only if a channel join was waiting for it, and the exchange uses that
    // request up. A denial skips the exchange and always goes on to the signal below.
    if (granted && !std::exchange(PhotonCallbacks::instance->isJoinChannelCalling, false))
        return;

    // Nobody will be invited, so the waiting ends. A denial emits (false, true, true); a grant in
    // a bot's game emits (false, true, false).
    if (!granted || BotsHelper::isItBotsGame()) {
        ImagefillAmount = false;
        OnChangeMyVoice_Image.emit(false, true, !granted);
    } else if (isLoggingIn) {
        forceReLogin();
    } else {
        sendInvitation();
    }
}

} // namespace game
