#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A stored wait of fixed length, on the local clock as the server corrects it.
class RewardWindow {
public:
    /// The preferences that hold whether it runs, and since when.
    RewardWindow(const char* flagKey, const char* startKey) : flagKey_(flagKey), startKey_(startKey) {}

    /// Reads the stored start. One that cannot be read lets the window end.
    void load(double lengthMilliseconds);
    /// Unless it runs already.
    void start();
    /// Answers whether it ended just now. It never ends while the server's time is unknown.
    bool endIfOver();

    bool isRunning() const;
    double millisecondsLeft() const;

private:
    const char* flagKey_;
    const char* startKey_;
    double length_ = 0;
    std::int64_t start_ = 0; ///< Local milliseconds since 1970.
};

} // namespace game
