/*
 * Wraps another link and delays or loses the packets that pass through it. In both directions
 * admit either drops a packet or queues it with a due time, and release hands on what has come
 * due. No timer drives this: packets move only inside send, receive and settle, so a delayed one
 * waits for the next such call.
 */
#include "services/realtime/faulty_link.h"

namespace services {

FaultyLink::FaultyLink(Link& link, const platform::Clock& clock, std::uint64_t seed)
    : link_(link), clock_(clock), random_(seed) {}

void FaultyLink::setDelay(double seconds, double jitterSeconds) {
    delay_ = seconds;
    jitter_ = jitterSeconds;
}

void FaultyLink::cut(double seconds) {
    cutUntil_ = clock_.monotonicSeconds() + seconds;
}

void FaultyLink::cutAt(Trigger trigger, double seconds) {
    trigger_ = std::move(trigger);
    triggeredCut_ = seconds;
}

void FaultyLink::send(std::string packet) {
    admit(Direction::Outgoing, outgoing_, std::move(packet));
    releaseOutgoing();
}

std::optional<std::string> FaultyLink::receive(Channel channel) {
    releaseOutgoing();
    while (auto packet = link_.receive(channel))
        admit(Direction::Incoming, incoming_, std::move(*packet));
    release(incoming_, [this](std::string packet) { arrived_.put(std::move(packet)); });
    return arrived_.take(channel);
}

void FaultyLink::settle() {
    releaseOutgoing();
    link_.settle();
}

void FaultyLink::admit(Direction direction, std::deque<Delayed>& queue, std::string packet) {
    // Packets are decoded only while a trigger is set. The cut starts before the isCut test below,
    // which is how the matching packet is itself lost.
    if (const auto message = trigger_ ? decode(packet) : std::nullopt; message && trigger_(direction, *message)) {
        trigger_ = nullptr;
        cut(triggeredCut_);
    }
    if (!isCut())
        queue.push_back({clock_.monotonicSeconds() + delay_ + jitter_ * random_.value(), std::move(packet)});
}

void FaultyLink::release(std::deque<Delayed>& queue, const std::function<void(std::string)>& deliver) const {
    // Only the front is tested, which keeps the order under jitter: of two packets due at 1.3 and
    // 1.1, the second waits until 1.3.
    for (; !queue.empty() && queue.front().due <= clock_.monotonicSeconds(); queue.pop_front())
        deliver(std::move(queue.front().packet));
}

void FaultyLink::releaseOutgoing() {
    release(outgoing_, [this](std::string packet) { link_.send(std::move(packet)); });
}

} // namespace services
