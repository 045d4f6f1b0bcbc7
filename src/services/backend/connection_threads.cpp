/*
 * Runs connections on a pool of threads that grows on demand and shrinks again. enqueue() queues a
 * connection and wakes an idle thread, or starts one if the limit allows; serve() takes from the
 * queue until it may leave, then lists its thread as ended for the next enqueue() or shutdown() to
 * join. mutex_ guards this state, and is released while a connection runs.
 */
#include "services/backend/connection_threads.h"

namespace services {

ConnectionThreads::ConnectionThreads(std::size_t warmThreads, std::size_t mostThreads)
    : warmThreads_(warmThreads), mostThreads_(std::max(mostThreads, std::size_t{1})) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> connection) {
    const std::lock_guard lock(mutex_);
    reap();
    waiting_.push_back(std::move(connection));
    // A woken thread counts as idle until it runs: with 2 idle, a third waiting connection needs a
    // new thread.
    if (waiting_.size() <= idle_) {
        changed_.notify_one();
    } else if (threads_.size() - ended_.size() < mostThreads_) {
        // The new thread first waits for mutex_, so it cannot end before it is in threads_.
        std::thread thread([this] { serve(); });
        const std::thread::id id = thread.get_id();
        threads_.emplace(id, std::move(thread));
    }
}

void ConnectionThreads::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (waiting_.empty()) {
            // The queue is empty here, so a stop still serves what was waiting.
            if (stopping_ || threads_.size() - ended_.size() > warmThreads_)
                break;
            ++idle_;
            changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            --idle_;
            continue;
        }
        std::function<void()> connection = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        connection();
        connection = nullptr;
        lock.lock();
    }
    ended_.push_back(std::this_thread::get_id());
    changed_.notify_all();
}

void ConnectionThreads::reap() {
    for (const std::thread::id id : ended_) {
        const auto ended = threads_.find(id);
        ended->second.join();
        threads_.erase(ended);
    }
    ended_.clear();
}

void ConnectionThreads::shutdown() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return threads_.size() == ended_.size(); });
    reap();
}

} // namespace services
