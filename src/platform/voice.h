// The voice-chat service, and the microphone and speaker that it talks through.
#pragma once

#include "platform/facility.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class VoiceLoginState { LoggedOut = 0, LoggedIn = 1, LoggingIn = 2, LoggingOut = 3 };

struct VoiceParticipant {
    int id = 0;
    std::string channel;
    bool isSelf = false;
    bool inAudio = false; ///< its sound is connected, which may be some time after it was added
    bool speechDetected = false;
};

/// Called between frames, never inside the call that asked.
class VoiceListener {
public:
    virtual ~VoiceListener() = default;

    /// A login that fails, and one whose connection is lost, ends in `LoggedOut`.
    virtual void onLoginStateChanged(VoiceLoginState) {}
    /// Raised for this device too, and for everybody who was in the channel before it.
    virtual void onParticipantAdded(const VoiceParticipant&) {}
    virtual void onParticipantRemoved(const VoiceParticipant&) {}
    virtual void onSpeechChanged(const VoiceParticipant&) {}
};

/// One device's link to the service. It is in at most one channel, and holds its own credentials.
class Voice {
public:
    virtual ~Voice() = default;

    /// The one listener, or null.
    virtual void setListener(VoiceListener* listener) = 0;

    virtual void login(std::string_view displayName) = 0;
    virtual void logout() = 0;
    virtual void joinChannel(std::string_view name) = 0;
    virtual void leaveChannel() = 0;
    /// Null when nobody with that id is in the channel. Valid until the next frame.
    virtual const VoiceParticipant* findParticipant(int id) const = 0;

    virtual void setMicrophoneMuted(bool muted) = 0;
    virtual bool isMicrophoneMuted() const = 0;
    /// Silences a participant on this device only.
    virtual void setParticipantMuted(int id, bool muted) = 0;

    virtual bool hasMicrophonePermission() const = 0;
    virtual void requestMicrophonePermission(std::function<void(bool granted)> answer) = 0;
};

/// The device's sound hardware as voice chat uses it: mono, signed 16 bits.
class VoiceAudio {
public:
    static constexpr int sampleRate = 48000;

    virtual ~VoiceAudio() = default;

    /// False on a device without a microphone, which can still listen.
    virtual bool openMicrophone() = 0;
    virtual void closeMicrophone() = 0;
    /// Fills all of `samples` with the oldest sound not yet taken; false, taking nothing, while there is less.
    virtual bool record(std::span<std::int16_t> samples) = 0;
    virtual void play(std::span<const std::int16_t> samples) = 0;
};

inline Voice& voice() {
    return facility<Voice>();
}

} // namespace platform
