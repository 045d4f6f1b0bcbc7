#pragma once

#include "platform/clock.h"
#include "platform/random.h"
#include "services/realtime/link.h"

#include <deque>
#include <functional>

namespace services {

/// Puts a bad network between a device and its link. Faultless until told otherwise.
class FaultyLink final : public Link {
public:
    enum class Direction { Outgoing, Incoming };
    using Trigger = std::function<bool(Direction, const Message&)>;

    FaultyLink(Link& link, const platform::Clock& clock, std::uint64_t seed = 0);

    /// Each way: `seconds`, and up to `jitterSeconds` more. Packets stay in order.
    void setDelay(double seconds, double jitterSeconds);
    /// Loses every packet, in both directions, for that long.
    void cut(double seconds);
    /// Cuts once, when `trigger` first holds for a message; that message is the first one lost.
    void cutAt(Trigger trigger, double seconds);
    void setUnplugged(bool unplugged) { unplugged_ = unplugged; }
    bool isCut() const { return unplugged_ || clock_.monotonicSeconds() < cutUntil_; }

    void send(std::string packet) override;
    std::optional<std::string> receive(Channel channel) override;
    void renew() override { link_.renew(); }
    void settle() override;

private:
    struct Delayed {
        double due;
        std::string packet;
    };

    void admit(Direction direction, std::deque<Delayed>& queue, std::string packet);
    void release(std::deque<Delayed>& queue, const std::function<void(std::string)>& deliver) const;
    void releaseOutgoing();

    Link& link_;
    const platform::Clock& clock_;
    platform::Random random_;
    double delay_ = 0;
    double jitter_ = 0;
    double cutUntil_ = 0;
    bool unplugged_ = false;
    Trigger trigger_;
    double triggeredCut_ = 0;
    std::deque<Delayed> outgoing_;
    std::deque<Delayed> incoming_;
    Inbox arrived_;
};

} // namespace services
