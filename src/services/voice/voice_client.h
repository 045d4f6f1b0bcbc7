/*
 * Declares the voice client and what it remembers between polls: the login state, the members of
 * the channel, and what is wanted of the microphone beside what it does. Nothing is locked, so
 * poll and the other calls belong on one thread.
 */
#pragma once

#include "platform/polled.h"
#include "platform/voice.h"
#include "services/realtime/client_session.h"
#include "services/voice/opus_codec.h"

#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace services {

/// A device's side of voice chat. The microphone is open only while it is unmuted in a channel.
/// Sound goes to the `platform::VoiceAudio` that is provided; without one the device is deaf and dumb.
class VoiceClient final : public platform::Voice, public platform::Polled {
public:
    VoiceClient(Link& link, const platform::Clock& clock, std::string key);
    ~VoiceClient() override;

    void poll() override;

    void setListener(platform::VoiceListener* listener) override;
    // The display name is not used.
    void login(std::string_view displayName) override;
    void logout() override;
    // Success shows as participants being added; a channel that the server refuses brings no
    // answer.
    void joinChannel(std::string_view name) override;
    void leaveChannel() override;
    const platform::VoiceParticipant* findParticipant(int id) const override;

    // Takes effect at the next poll, which opens or closes the microphone.
    void setMicrophoneMuted(bool muted) override { microphoneMuted_ = muted; }
    bool isMicrophoneMuted() const override { return microphoneMuted_; }
    void setParticipantMuted(int id, bool muted) override;

    bool hasMicrophonePermission() const override { return permitted_; }
    void requestMicrophonePermission(std::function<void(bool granted)> answer) override;

private:
    struct Member {
        platform::VoiceParticipant participant;
        // One for each member, since mixing two streams in one decoder would garble both.
        VoiceDecoder decoder;
        // Known to this device only; the server goes on sending the sound.
        bool muted = false;
        // Monotonic seconds at the last frame loud enough for speech.
        double lastSpeech = 0;
    };

    void enter(platform::VoiceLoginState state);
    void loggedOut();
    void handle(const Message& message);
    void remove(int id);
    void hear(Member& member, std::span<const std::uint8_t> packet);
    void setSpeaking(Member& member, bool speaking);
    void transmit();
    void useMicrophone(bool wanted);

    ClientSession session_;
    const platform::Clock& clock_;
    platform::VoiceListener nobody_;
    platform::VoiceListener* listener_ = &nobody_;
    // May be ahead of what the listener has heard, by the steps in unreportedStates_.
    platform::VoiceLoginState state_ = platform::VoiceLoginState::LoggedOut;
    std::deque<platform::VoiceLoginState> unreportedStates_;
    std::map<int, Member> members_;

    VoiceEncoder encoder_;
    bool microphoneMuted_ = false;
    bool microphoneWanted_ = false;
    // Differs from microphoneWanted_ when the device has no microphone to open or opening failed.
    bool microphoneOpen_ = false;
    // Once granted, stays so for the life of the client.
    bool permitted_ = false;
    std::vector<std::function<void(bool)>> permissionRequests_;
};

} // namespace services
