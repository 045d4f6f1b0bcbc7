/*
 * Runs one numbered conversation with a server over a link that may be shared with other channels.
 * Opening sends a greeting; after that, pump checks the session and sequence of each packet,
 * queues messages for next, and sends pings or ends a silent session. An ending is held back until
 * the queue is empty, so callers should drain next before asking takeEnding.
 */
#include "services/realtime/client_session.h"

#include <limits>

namespace services {
namespace {
constexpr double pingInterval = 0.5;
}

ClientSession::ClientSession(Link& link, Channel channel, const platform::Clock& clock, std::string key)
    : link_(link), channel_(channel), clock_(clock), key_(std::move(key)) {}

void ClientSession::open() {
    // The goodbye must go out under the old session number and before the link is renewed.
    close();
    link_.renew();
    open_ = true;
    // Lets pump discard late packets that belong to an earlier session.
    ++session_;
    sent_ = received_ = 0;
    lastHeard_ = lastPump_ = lastPing_ = clock_.monotonicSeconds();
    bestRoundTrip_ = std::numeric_limits<double>::infinity();
    // Needs the session marked open, since transmit drops whatever is sent while closed. The
    // greeting takes sequence 0.
    send(SessionOperation::Hello, {key_, timeoutMs_, lastPing_});
}

void ClientSession::close() {
    send(SessionOperation::Goodbye);
    open_ = false;
    arrived_.clear();
    ending_.reset();
}

void ClientSession::setTimeout(int milliseconds) {
    timeoutMs_ = milliseconds;
    // Tells an open session's server at once. While closed nothing is sent, but the next greeting
    // carries the value.
    send(SessionOperation::Ping, {timeoutMs_, clock_.monotonicSeconds()});
}

void ClientSession::transmit(std::uint8_t operation, platform::RoomValues fields) {
    if (open_)
        link_.send(encode({channel_, operation, session_, sent_++, std::move(fields)}));
}

void ClientSession::pump() {
    // Drains the channel even when closed, so old packets do not pile up for the next session.
    while (const auto packet = link_.receive(channel_)) {
        if (auto message = decode(*packet); message && open_ && message->session == session_)
            accept(std::move(*message));
    }
    if (open_)
        keepAlive();
}

void ClientSession::accept(Message message) {
    const auto operation = static_cast<SessionOperation>(message.operation);
    // A goodbye as the server's very first message is a refusal; a later one means that an
    // accepted session was given up.
    if (operation == SessionOperation::Goodbye)
        return end(message.sequence == 0 ? Ending::Refused : Ending::TimedOut);
    // Counts each message, pongs included. If 3 is expected and 5 arrives, something was lost and
    // the session ends.
    if (message.sequence != received_++)
        return end(Ending::TimedOut);

    lastHeard_ = clock_.monotonicSeconds();
    if (operation == SessionOperation::Welcome || operation == SessionOperation::Pong)
        synchroniseClock(message.fields);
    if (operation != SessionOperation::Pong)
        arrived_.push_back(std::move(message));
}

// The quickest round trip so far has the least room for lopsided delay.
void ClientSession::synchroniseClock(const platform::RoomValues& fields) {
    const auto times = platform::unpack<double, double>(fields);
    if (!times)
        return;
    const auto [asked, serverNow] = *times;
    const double now = clock_.monotonicSeconds();
    // Asked at 10.0, answered with 50.0 and received at 10.2, the round trip is 0.2 and the offset
    // 50.0 + 0.1 - 10.2 = 39.9, so server time is now 50.1.
    if (now - asked < bestRoundTrip_) {
        bestRoundTrip_ = now - asked;
        clockOffset_ = serverNow + bestRoundTrip_ / 2 - now;
    }
}

void ClientSession::keepAlive() {
    const double now = clock_.monotonicSeconds();
    // After a stall of this process the silence was its own. If the server has given up, it will say so.
    if (now - std::exchange(lastPump_, now) > stallSeconds)
        lastHeard_ = now;
    if ((now - lastHeard_) * platform::millisecondsPerSecond > timeoutMs_) {
        // Silence from the start means that no server was reached; silence after a message means
        // that it was lost.
        end(received_ == 0 ? Ending::Unreachable : Ending::TimedOut);
    } else if (now - lastPing_ >= pingInterval) {
        lastPing_ = now;
        send(SessionOperation::Ping, {timeoutMs_, now});
    }
}

void ClientSession::end(Ending ending) {
    // Sent while still open, or transmit would drop it. Unlike close, this keeps the queued
    // messages for the caller.
    send(SessionOperation::Goodbye);
    open_ = false;
    ending_ = ending;
}

std::optional<Message> ClientSession::next() {
    if (arrived_.empty())
        return std::nullopt;
    Message message = std::move(arrived_.front());
    arrived_.pop_front();
    return message;
}

std::optional<ClientSession::Ending> ClientSession::takeEnding() {
    return arrived_.empty() ? std::exchange(ending_, std::nullopt) : std::nullopt;
}

double ClientSession::serverTime() const {
    return clockOffset_ ? clock_.monotonicSeconds() + *clockOffset_ : 0;
}

} // namespace services
