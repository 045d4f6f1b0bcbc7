#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace services {

/// The HTTPS server's task queue: each connection runs on a thread of its own, from the moment it is accepted until it
/// is closed, so that one that keeps silent or trickles its bytes holds its socket and a sleeping thread, and never
/// keeps a request of another waiting. Up to `mostThreads` run at once; beyond that, connections wait in turn.
/// `warmThreads` stay for the next connections once theirs are closed.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    ConnectionThreads(std::size_t warmThreads, std::size_t mostThreads);
    ~ConnectionThreads() override;

    void enqueue(std::function<void()> connection) override;
    /// Waits for every connection to end.
    void shutdown() override;

private:
    void serve();
    /// Joins the threads that have ended their last connection.
    void reap();

    const std::size_t warmThreads_;
    const std::size_t mostThreads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> waiting_;
    std::map<std::thread::id, std::thread> threads_;
    std::vector<std::thread::id> ended_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace services
