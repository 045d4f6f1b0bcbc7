#pragma once

#include "platform/clock.h"
#include "services/realtime/link.h"

#include <deque>
#include <optional>
#include <string>

namespace services {

/// A device's connection to one realtime service: admission, heartbeats, the time-out and the shared clock.
/// Time-outs run on the given clock, not the transport's, so that they hold under simulated time too.
class ClientSession {
public:
    enum class Ending { TimedOut, Unreachable, Refused };

    ClientSession(Link& link, Channel channel, const platform::Clock& clock, std::string key);

    /// Begins a new session. Messages may be sent at once; they follow the greeting.
    void open();
    /// Says goodbye and forgets what has not been taken yet.
    void close();
    void setTimeout(int milliseconds);

    template <class Operation>
    void send(Operation operation, platform::RoomValues fields = {}) {
        transmit(static_cast<std::uint8_t>(operation), std::move(fields));
    }

    /// Once a frame: takes in what has arrived and keeps the connection alive.
    void pump();
    /// The next message, beginning with the Welcome.
    std::optional<Message> next();
    /// Why the session broke; given once, after the last message that arrived before.
    std::optional<Ending> takeEnding();

    /// 0 until the server has answered for the first time.
    double serverTime() const;

private:
    void transmit(std::uint8_t operation, platform::RoomValues fields);
    void accept(Message message);
    void synchroniseClock(const platform::RoomValues& fields);
    void keepAlive();
    void end(Ending ending);

    Link& link_;
    Channel channel_;
    const platform::Clock& clock_;
    std::string key_;

    bool open_ = false;
    std::uint32_t session_ = 0;
    std::uint32_t sent_ = 0;
    std::uint32_t received_ = 0;
    std::deque<Message> arrived_;
    std::optional<Ending> ending_;

    int timeoutMs_ = 10'000;
    double lastHeard_ = 0;
    double lastPump_ = 0;
    double lastPing_ = 0;
    double bestRoundTrip_ = 0;
    std::optional<double> clockOffset_;
};

} // namespace services
