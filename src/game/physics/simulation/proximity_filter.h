#pragma once

#include "game/physics/simulation/board_model.h"
#include "game/physics/simulation/disc.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace game {

/// Tells cheaply which discs a disc may touch and which pockets it may reach, as sets of indices. Each disc has an
/// anchor within `margin` of where it stands; its sets hold every disc and pocket that come within reach of the
/// anchor, widened by the margins. A disc is re-anchored only when it has moved past its margin, which a slow disc
/// does only every few dozen steps. The sets err only towards "may", so they never change a result.
class ProximityFilter {
public:
    using Set = std::uint32_t;

    /// A full board with four strikers.
    static constexpr std::size_t capacity = 24;
    static constexpr std::size_t mostPockets = 8;

    /// Makes the sets true of `discs` where they now stand, and of `holes`. Nothing is recomputed for a disc that is
    /// still within the margin of its anchor. With more discs or pockets than it holds, every set holds all.
    void track(std::span<Disc* const> discs, std::span<const Hole> holes) {
        if (discs.size() > capacity || holes.size() > mostPockets) {
            isUsable = false;
            return;
        }
        if (!hasHoles(holes))
            takeHoles(holes);
        if (!isUsable || discs.size() != count) {
            restart(discs);
            return;
        }
        Set inPockets = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const Disc& disc = *discs[index];
            const float dx = disc.boardPosition.x - x[index];
            const float dz = disc.boardPosition.z - z[index];
            const bool moved = !(dx * dx + dz * dz <= margin * margin);
            if (&disc != tracked[index] || disc.radious != radius[index] || moved)
                retrack(discs, index);
            inPockets |= Set(disc.startGoingDownEffect != noPocket) << index;
        }
        lingering = inPockets;
    }

    bool usable() const { return isUsable; }

    /// Keeps the sets of the tracked disc `index` true of it at `position`.
    void move(std::size_t index, Vec2 position) {
        const float dx = position.x - x[index];
        const float dz = position.y - z[index];
        // Not a number re-anchors too, and leaves the disc near nothing until it next moves.
        if (!(dx * dx + dz * dz <= margin * margin))
            anchor(index, position);
    }

    /// Whether the tracked disc `index`, were it at `position`, would come within `touchMargin` of another. It is
    /// anchored there if that is past its margin.
    bool mayTouchAnother(std::size_t index, Vec3 position) {
        move(index, onPlane(position));
        const float ownReach = radius[index] + touchMargin;
        for (Set candidates = near[index]; candidates != 0; candidates &= candidates - 1) {
            const auto other = static_cast<std::size_t>(std::countr_zero(candidates));
            const float dx = tracked[other]->boardPosition.x - position.x;
            const float dz = tracked[other]->boardPosition.z - position.z;
            const float reach = radius[other] + ownReach;
            if (dx * dx + dz * dz < reach * reach)
                return true;
        }
        return false;
    }

    /// The discs that disc `index` may touch, itself excluded, while it is within the margin of its anchor.
    Set neighbours(std::size_t index) const { return near[index]; }

    /// The pockets, by their order on the board, that disc `index` may reach.
    Set pocketsInReach(std::size_t index) const { return pockets[index]; }

    /// The discs that may reach a pocket, and those that lie in one's inner circle however far they may go.
    Set discsNearPockets() const { return nearPockets | lingering; }

    /// Keeps `discsNearPockets` true of the tracked disc `index` as its pocket tests change it.
    void notePocket(std::size_t index, const Disc& disc) {
        const Set own = Set(1) << index;
        lingering = (lingering & ~own) | (disc.startGoingDownEffect != noPocket ? own : 0);
    }

private:
    /// How far a disc may stray from its anchor. Wider means fewer re-anchorings and more candidates.
    static constexpr float margin = 0.045f;
    /// Two discs this close may touch. Far wider than a rounding of a position.
    static constexpr float touchMargin = 0.0001f;
    /// Far wider than a rounding of any distance on the board.
    static constexpr float safety = 0.001f;
    static constexpr float farAway = 1000.0f;

    bool hasHoles(std::span<const Hole> holes) const {
        if (holes.size() != holeCount)
            return false;
        for (std::size_t index = 0; index < holeCount; ++index)
            if (holes[index].centre != holeCentre[index] || holes[index].radius != holeRadius[index])
                return false;
        return true;
    }

    void retrack(std::span<Disc* const> discs, std::size_t index) {
        const Disc& disc = *discs[index];
        if (&disc != tracked[index])
            return restart(discs);
        radius[index] = disc.radious;
        anchor(index, onPlane(disc.boardPosition));
    }

    void restart(std::span<Disc* const> discs) {
        isUsable = true;
        count = discs.size();
        // The slots past the last disc lie far away, so that every loop can run over all of them.
        x.fill(farAway);
        z.fill(farAway);
        radius.fill(0.0f);
        near.fill(0);
        pockets.fill(0);
        nearPockets = 0;
        for (std::size_t index = 0; index < count; ++index) {
            tracked[index] = discs[index];
            radius[index] = discs[index]->radious;
        }
        lingering = 0;
        for (std::size_t index = 0; index < count; ++index) {
            anchor(index, onPlane(discs[index]->boardPosition));
            notePocket(index, *discs[index]);
        }
    }

    void takeHoles(std::span<const Hole> holes) {
        holeCount = holes.size();
        for (std::size_t index = 0; index < holeCount; ++index) {
            holeCentre[index] = holes[index].centre;
            holeRadius[index] = holes[index].radius;
        }
        nearPockets = 0;
        for (std::size_t index = 0; index < count; ++index) {
            pockets[index] = pocketsNear(index);
            nearPockets |= pockets[index] != 0 ? Set(1) << index : 0;
        }
    }

    void anchor(std::size_t index, Vec2 position) {
        x[index] = position.x;
        z[index] = position.y;
        const Set own = Set(1) << index;
        const float ownReach = radius[index] + (margin + margin + touchMargin + safety);
        Set found = 0;
        for (std::size_t other = 0; other < capacity; ++other) {
            const float dx = x[other] - position.x;
            const float dz = z[other] - position.y;
            const float reach = radius[other] + ownReach;
            const Set isNear = dx * dx + dz * dz < reach * reach ? 1 : 0;
            found |= isNear << other;
            near[other] = (near[other] & ~own) | (isNear << index);
        }
        const Set present = (Set(1) << count) - 1;
        near[index] = found & present & ~own;
        pockets[index] = pocketsNear(index);
        nearPockets = (nearPockets & ~own) | (pockets[index] != 0 ? own : 0);
    }

    Set pocketsNear(std::size_t index) const {
        Set found = 0;
        for (std::size_t hole = 0; hole < holeCount; ++hole) {
            const float dx = holeCentre[hole].x - x[index];
            const float dz = holeCentre[hole].y - z[index];
            const float reach = holeRadius[hole] + (margin + safety);
            if (dx * dx + dz * dz < reach * reach)
                found |= Set(1) << hole;
        }
        return found;
    }

    // The anchors, and the radii they were taken with.
    std::array<float, capacity> x{};
    std::array<float, capacity> z{};
    std::array<float, capacity> radius{};
    std::array<Set, capacity> near{};
    std::array<Set, capacity> pockets{};
    Set nearPockets = 0;
    /// The discs that lie in a pocket's inner circle, which must be told when they leave it however far they go.
    Set lingering = 0;
    std::array<const Disc*, capacity> tracked{};
    std::size_t count = 0;
    std::array<Vec2, mostPockets> holeCentre{};
    std::array<float, mostPockets> holeRadius{};
    std::size_t holeCount = 0;
    bool isUsable = false;
};

} // namespace game
