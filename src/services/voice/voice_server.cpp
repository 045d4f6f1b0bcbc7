/*
 * Passes Opus packets on to the others in the speaker's channel without decoding them. One map
 * says which channel each peer is in: joining and leaving change it and tell both sides, and
 * relaying only reads it.
 */
#include "services/voice/voice_server.h"

#include "services/voice/voice_protocol.h"

namespace services {

VoiceServer::VoiceServer(Outlet& outlet, const platform::Clock& clock, std::string key, Doorman mayJoin)
    : SessionServer(outlet, Channel::Voice, clock, std::move(key)), mayJoin_(std::move(mayJoin)) {}

void VoiceServer::handle(PeerId peer, Message message) {
    switch (static_cast<VoiceRequest>(message.operation)) {
    case VoiceRequest::Join:
        // A malformed or refused request gets no answer and leaves the peer in the channel it had.
        if (const auto* channel = platform::valueAt<std::string>(message.fields, 0);
            channel && mayJoin_(peer, *channel))
            join(peer, *channel);
        break;
    case VoiceRequest::Leave: return leave(peer);
    case VoiceRequest::Sound: return relay(peer, message.fields);
    }
}

void VoiceServer::join(PeerId peer, const std::string& channel) {
    // Keeps a peer to one channel. Joining the same one again also removes and adds it for
    // everybody.
    leave(peer);
    send(peer, VoiceNotice::Added, {static_cast<int>(peer), channel, true});
    for (const auto& [member, memberChannel] : channelOf_) {
        if (memberChannel != channel)
            continue;
        send(peer, VoiceNotice::Added, {static_cast<int>(member), channel, false});
        send(member, VoiceNotice::Added, {static_cast<int>(peer), channel, false});
    }
    // Entered only after the loop, which would otherwise meet the peer and announce it to itself
    // twice.
    channelOf_[peer] = channel;
}

void VoiceServer::leave(PeerId peer) {
    // Taken out first, so the loop meets only those who stay. A peer in no channel ends here.
    const auto left = channelOf_.extract(peer);
    if (!left)
        return;
    for (const auto& [member, channel] : channelOf_) {
        if (channel != left.mapped())
            continue;
        send(member, VoiceNotice::Removed, {static_cast<int>(peer)});
        send(peer, VoiceNotice::Removed, {static_cast<int>(member)});
    }
    send(peer, VoiceNotice::Removed, {static_cast<int>(peer)});
}

void VoiceServer::relay(PeerId speaker, const platform::RoomValues& fields) {
    const auto own = channelOf_.find(speaker);
    const auto* sound = platform::valueAt<std::vector<std::uint8_t>>(fields, 0);
    // A packet of 1275 bytes still passes; one of 1276 is dropped.
    if (own == channelOf_.end() || !sound || sound->size() > maxSoundPacket)
        return;
    for (const auto& [member, channel] : channelOf_) {
        if (member != speaker && channel == own->second)
            send(member, VoiceNotice::Sound, {static_cast<int>(speaker), *sound});
    }
}

} // namespace services
