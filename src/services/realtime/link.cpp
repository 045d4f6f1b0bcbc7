/*
 * Sorts packets into one queue per channel by their first byte and hands each queue out oldest
 * first.
 */
#include "services/realtime/link.h"

namespace services {

void Inbox::put(std::string packet) {
    // An empty packet, or one whose first byte names none of these channels, matches nothing and
    // is discarded.
    for (Channel channel : {Channel::Rooms, Channel::Voice, Channel::Lockstep}) {
        if (isOnChannel(packet, channel)) {
            packets_[channel].push_back(std::move(packet));
            return;
        }
    }
}

std::optional<std::string> Inbox::take(Channel channel) {
    std::deque<std::string>& queue = packets_[channel];
    if (queue.empty())
        return std::nullopt;
    std::string packet = std::move(queue.front());
    queue.pop_front();
    return packet;
}

} // namespace services
