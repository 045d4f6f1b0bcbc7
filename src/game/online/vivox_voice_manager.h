#pragma once

#include "game/prelude.h"
#include "platform/voice.h"

#include <string>
#include <vector>

namespace game {

/// One member of the voice channel.
class Participant_Model {
public:
    explicit Participant_Model(platform::VoiceParticipant participant) : Participant(std::move(participant)) {}

    /// Mutes the microphone for this device's own entry; otherwise silences the member here, once its sound is on.
    void setIsMuted(bool muted);
    bool isSelf() const { return Participant.isSelf; }
    bool isInAudio() const;

    platform::VoiceParticipant Participant;
    bool isMuted = false;
};

/// The game's link to voice chat, and the flags that the launcher, the match and its voice panels share about it.
/// Two people talk in a channel named after their room, once one has invited the other. Never with a bot.
class VivoxVoiceManager : public Component, private platform::VoiceListener {
public:
    static constexpr int Voice_Version = 2;
    static constexpr int unknownVersion = -1;

    /// Made on first use, and kept for the life of the app. Never null.
    static VivoxVoiceManager* Instance();
    /// Also true against a bot.
    static bool CheckSameVersion();

    void Login();
    void Logout();
    void DisconnectAllChannels();
    /// Logs out, and a second later in again: the way from one room's channel to the next.
    void forceReLogin();
    /// Logs in a second from now, unless this is asked again before.
    void reLoginSoon();
    /// Asks the opponent to talk.
    static void sendInvitation();

    static bool IsMicPermissionGranted();
    void AskForPermissions();

    // From the cards.
    static inline int opponent_Voice_version = unknownVersion;
    static inline bool isPlayerMute = true;
    static inline bool isOpponentMute = true;

    // The player's last choices.
    static void rememberSelfMute(bool muted);
    static void rememberOpponentMute(bool muted);
    static inline bool isLocalSelfMute = true;
    static inline bool isLocalOpponentMute = true;

    static inline bool same_Match_Continue = false; ///< both have agreed to talk in this match
    static inline bool isRematchOver = false;

    /// Muted, whether it is the own microphone, whether the permission was denied.
    static inline Signal<bool, bool, bool> OnChangeMyVoice_Image;
    static inline Signal<bool, bool, bool> OnGameOverChangeVoiceImage;
    static inline Signal<bool> OnPermissionGranted;
    static inline Signal<bool> OnReLogin;
    static inline Signal<bool> OnGameOverReLogin;
    static inline Signal<bool> OnEnableVoiceChatNote; ///< an invitation has come, or is answered
    static inline Signal<bool> onDeclineChat;
    static inline Signal<bool> OpponentSpeakerAnimation;
    static inline Signal<bool> GameOver_OpponentSpeakerAnimation;

    platform::VoiceLoginState LoginState = platform::VoiceLoginState::LoggedOut;
    bool isLoggingIn = false;          ///< despite the name: logged in
    bool isForceFullyLogout = false;   ///< the next log-out is followed by a login
    bool ImagefillAmount = false;      ///< a login or an answer is awaited
    bool hasInvited = false;           ///< and has had no answer yet
    bool oppoenetAllowToSpeak = false; ///< this player has accepted an invitation
    bool oppenetDeclineToSpeak = false;
    std::vector<Participant_Model> _participant_Info_List;

private:
    void onDestroy() override;

    void onLoginStateChanged(platform::VoiceLoginState state) override;
    void onParticipantAdded(const platform::VoiceParticipant& participant) override;
    void onParticipantRemoved(const platform::VoiceParticipant& participant) override;
    void onSpeechChanged(const platform::VoiceParticipant& participant) override;

    void loggedIn();
    void loggedOut();
    void SetupRosterItem(Participant_Model& member);
    Task localMuteVeriry();
    Task loginAfterPause();
    void permissionAnswered(bool granted);

    static inline Ref<VivoxVoiceManager> m_Instance;
    TaskHandle reLogin;
    TaskHandle localMute_Ienumerator;
};

} // namespace game
