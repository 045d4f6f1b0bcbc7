/*
 * Joins devices to a server in the same process through plain queues, where a peer's number is its
 * index in ends_.
 */
#include "services/realtime/local_network.h"

namespace services {

Link& LocalNetwork::addLink() {
    // Growing a deque at its end leaves references to its elements valid, so links handed out
    // earlier stay usable.
    return ends_.emplace_back();
}

void LocalNetwork::poll() {
    for (PeerId peer = 0; peer < ends_.size(); ++peer) {
        for (const std::string& packet : std::exchange(ends_[peer].outgoing, {}))
            server_.received(peer, packet);
    }
    server_.tick();
}

void LocalNetwork::send(PeerId peer, std::string packet) {
    ends_[peer].incoming.put(std::move(packet));
}

} // namespace services
