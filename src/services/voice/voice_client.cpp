/*
 * Runs a voice session from poll: messages come in, members and login states change, and recorded
 * sound goes out. The game's own calls only send a request or alter state; the listener is called
 * from within poll alone. Sound that arrives is decoded by its speaker's own decoder, played, and
 * measured to tell speech from silence.
 */
#include "services/voice/voice_client.h"

#include "services/voice/voice_protocol.h"

#include <cmath>

namespace services {

using platform::VoiceLoginState;

namespace {

/// About 36 dB below full scale: above a quiet room, below a quiet voice.
constexpr double speechLevel = 500;
/// The pauses between words do not end speech.
constexpr double speechHangover = 0.4;

// Samples are widened to double, as the squares of a loud frame would overflow an int when summed.
// A frame that swings between 500 and -500 gives 500, which just counts as speech.
double rootMeanSquare(const VoiceFrame& frame) {
    double sum = 0;
    for (double sample : frame)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(frame.size()));
}

platform::VoiceAudio* audio() {
    return platform::facilityIfAny<platform::VoiceAudio>();
}

} // namespace

VoiceClient::VoiceClient(Link& link, const platform::Clock& clock, std::string key)
    : session_(link, Channel::Voice, clock, std::move(key)), clock_(clock) {}

VoiceClient::~VoiceClient() {
    useMicrophone(false);
    session_.close();
}

void VoiceClient::setListener(platform::VoiceListener* listener) {
    // Never null, so the calls to it need no check.
    listener_ = listener ? listener : &nobody_;
}

void VoiceClient::login(std::string_view) {
    // A login during a logout is ignored too; it has to wait until a poll has finished the logout.
    if (state_ != VoiceLoginState::LoggedOut)
        return;
    session_.open();
    enter(VoiceLoginState::LoggingIn);
}

void VoiceClient::logout() {
    if (state_ == VoiceLoginState::LoggedOut || state_ == VoiceLoginState::LoggingOut)
        return;
    session_.close();
    enter(VoiceLoginState::LoggingOut);
}

void VoiceClient::joinChannel(std::string_view name) {
    session_.send(VoiceRequest::Join, {std::string(name)});
}

void VoiceClient::leaveChannel() {
    session_.send(VoiceRequest::Leave);
}

const platform::VoiceParticipant* VoiceClient::findParticipant(int id) const {
    const auto found = members_.find(id);
    return found == members_.end() ? nullptr : &found->second.participant;
}

void VoiceClient::setParticipantMuted(int id, bool muted) {
    if (const auto found = members_.find(id); found != members_.end())
        found->second.muted = muted;
}

// A desktop has no system dialog: the game's own popup is the question, and it holds for this run.
void VoiceClient::requestMicrophonePermission(std::function<void(bool)> answer) {
    permissionRequests_.push_back(std::move(answer));
}

// Queues each step for poll instead of calling the listener from inside login or logout. Both
// steps of a login and logout between two polls are thus still reported, in order.
void VoiceClient::enter(VoiceLoginState state) {
    state_ = state;
    unreportedStates_.push_back(state);
}

void VoiceClient::loggedOut() {
    // Starts from the beginning each time because remove takes the element out of the map. Each
    // member's removal is reported before the LoggedOut state.
    while (!members_.empty())
        remove(members_.begin()->first);
    enter(VoiceLoginState::LoggedOut);
}

void VoiceClient::poll() {
    // Taken out as a whole, so a request made from within an answer waits for the next poll and
    // does not disturb the loop.
    for (const auto& answer : std::exchange(permissionRequests_, {})) {
        permitted_ = true;
        answer(true);
    }

    session_.pump();
    while (const auto message = session_.next())
        handle(*message);
    // takeEnding stands first so that it is called even during a logout; an ending left behind
    // could otherwise cut off the next login.
    if (session_.takeEnding() || state_ == VoiceLoginState::LoggingOut)
        loggedOut();
    for (VoiceLoginState state : std::exchange(unreportedStates_, {}))
        listener_->onLoginStateChanged(state);

    for (auto& [id, member] : members_) {
        // Checked by the clock, so speech ends even if no more packets come. After a last loud
        // frame at 10.0 s, it ends with the first poll past 10.4 s.
        if (clock_.monotonicSeconds() - member.lastSpeech > speechHangover)
            setSpeaking(member, false);
    }
    transmit();
}

void VoiceClient::handle(const Message& message) {
    // Belongs to the session, not to VoiceNotice, so it is picked out before the switch.
    if (message.operation == static_cast<std::uint8_t>(SessionOperation::Welcome))
        return enter(VoiceLoginState::LoggedIn);

    switch (static_cast<VoiceNotice>(message.operation)) {
    case VoiceNotice::Added:
        if (const auto added = platform::unpack<int, std::string, bool>(message.fields)) {
            const auto& [id, channel, isSelf] = *added;
            // An id that is already known keeps its decoder and its muting. The device's own entry
            // comes this way too.
            members_[id].participant = {.id = id, .channel = channel, .isSelf = isSelf, .inAudio = true};
            listener_->onParticipantAdded(members_[id].participant);
        }
        break;
    case VoiceNotice::Removed:
        if (const int* id = platform::valueAt<int>(message.fields, 0))
            remove(*id);
        break;
    case VoiceNotice::Sound:
        if (const auto sound = platform::unpack<int, std::vector<std::uint8_t>>(message.fields)) {
            // Sound from an id that is not a member is dropped.
            if (const auto speaker = members_.find(std::get<0>(*sound)); speaker != members_.end())
                hear(speaker->second, std::get<1>(*sound));
        }
        break;
    }
}

void VoiceClient::remove(int id) {
    // Out of the map before the listener hears of it, so findParticipant no longer finds the
    // member, while the extracted node keeps it alive for both reports.
    if (auto gone = members_.extract(id)) {
        setSpeaking(gone.mapped(), false);
        listener_->onParticipantRemoved(gone.mapped().participant);
    }
}

void VoiceClient::hear(Member& member, std::span<const std::uint8_t> packet) {
    // Decoded even when muted, to keep the decoder in step with the stream for when the muting
    // ends.
    const auto frame = member.decoder.decode(packet);
    if (!frame || member.muted)
        return;
    if (audio())
        audio()->play(*frame);
    if (rootMeanSquare(*frame) >= speechLevel) {
        member.lastSpeech = clock_.monotonicSeconds();
        setSpeaking(member, true);
    }
}

void VoiceClient::setSpeaking(Member& member, bool speaking) {
    if (std::exchange(member.participant.speechDetected, speaking) != speaking)
        listener_->onSpeechChanged(member.participant);
}

void VoiceClient::transmit() {
    // Having members means being in a channel, as the server announces each peer to itself as
    // well.
    useMicrophone(permitted_ && !microphoneMuted_ && !members_.empty());
    VoiceFrame frame;
    while (microphoneOpen_ && audio()->record(frame))
        session_.send(VoiceRequest::Sound, {encoder_.encode(frame)});
}

void VoiceClient::useMicrophone(bool wanted) {
    // The wish is stored even if opening fails, so a failed microphone is not tried again at every
    // poll, only once the wish has changed, as by muting and unmuting.
    if (std::exchange(microphoneWanted_, wanted) == wanted || !audio())
        return;
    if (microphoneOpen_)
        audio()->closeMicrophone();
    microphoneOpen_ = wanted && audio()->openMicrophone();
}

} // namespace services
