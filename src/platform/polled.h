#pragma once

namespace platform {

/// A service whose answers wait until the host hands them to the main thread.
class Polled {
public:
    virtual ~Polled() = default;

    /// Once a frame: delivers the answers that have arrived. Never blocks.
    virtual void poll() = 0;

    /// Under simulated time, before poll(): blocks until everything in flight locally has arrived.
    virtual void settle() {}
};

} // namespace platform
