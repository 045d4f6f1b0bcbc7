// The milestones that analytics also hands to the push service's own analytics.
#pragma once

#include <cstdint>

namespace game {

/// The push service's analytics, as analytics tells it of the player's milestones. The push service implements it.
class MilestoneReports {
public:
    /// Whether the platform's analytics has started, so that events may go to it.
    virtual bool hasStarted() const = 0;
    virtual void matchesPlayedEvent(std::int64_t totalMatches, int xp) = 0;
    virtual void matchesCompletedEvent(std::int64_t totalMatches, int xp) = 0;
    virtual void matchesCompeletedRepetedEvent(std::int64_t totalMatches, int xp) = 0;
    virtual void ChallengeStarted(int level) = 0;
    virtual void ChallengeCompleted(int level, bool isWon) = 0;
    virtual void ChallengeWin(int level) = 0;
    virtual void ChallengeLost(int level) = 0;
    virtual void ChallengeRetry(int level) = 0;

protected:
    ~MilestoneReports() = default;
};

/// The push service registers its reports, once, before the first milestone.
inline MilestoneReports& (*milestoneReports)() = nullptr;
/// The install's attribution has arrived, so that the push service may ask for its first messages.
inline bool isAttributionReceived = false;

} // namespace game
