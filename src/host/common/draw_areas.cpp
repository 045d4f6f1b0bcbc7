/*
 * Finds which pixels differ between two draw lists, so that only those need painting again.
 * Commands are compared by content, changed ones are turned into pixel rectangles by their old and
 * new places, and rectangles that touch are joined. Layers are the complication: a change to a
 * command within one counts as a change to the whole outermost layer around it. Two further
 * functions work on the unchanged commands at the start of a list and tell how many there are or
 * whether they still match.
 */
#include "host/common/draw_areas.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

namespace host {
namespace {

using platform::DrawCommand;
using platform::DrawList;
using platform::Rect;
using platform::Vec2;
using Kind = DrawCommand::Kind;

std::span<const int> indicesOf(const DrawList& list, const DrawCommand& command) {
    return std::span(list.indices).subspan(command.firstIndex, command.indexCount);
}

/// Whether the two commands paint alike, wherever their vertices are kept.
bool paintAlike(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y) {
    // The cheap comparisons come first. Indices count from the command's own first vertex, so
    // equal commands match even when their vertices have shifted within the list.
    return x.kind == y.kind && x.clip == y.clip && x.texture == y.texture && x.vertexCount == y.vertexCount &&
           x.indexCount == y.indexCount && std::ranges::equal(verticesOf(a, x), verticesOf(b, y)) &&
           std::ranges::equal(indicesOf(a, x), indicesOf(b, y));
}

/// Whether the two commands draw the same triangles from the same texture, wherever their corners lie.
bool sameShape(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y) {
    // Equal indices let the triangles be compared corner by corner, and an equal clip means that
    // one clip serves for both.
    return x.kind == Kind::Triangles && y.kind == Kind::Triangles && x.clip == y.clip && x.texture == y.texture &&
           x.vertexCount == y.vertexCount && x.indexCount == y.indexCount &&
           std::ranges::equal(indicesOf(a, x), indicesOf(b, y));
}

/// The pixels that the triangles of two commands of the same shape can touch, in either, where a corner has moved or
/// changed its colour. Many widgets share one command, and a turning spinner should not paint all of them again.
SDL_Rect changedTriangles(const DrawList& a, const DrawCommand& x, const DrawList& b, const DrawCommand& y) {
    const std::span<const platform::DrawVertex> before = verticesOf(a, x), after = verticesOf(b, y);
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first corner sets both ends.
    Rect changed{Vec2(far), Vec2(-far)};
    const std::span<const int> indices = indicesOf(b, y);
    for (std::size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const std::span<const int> corners = indices.subspan(first, 3);
        if (std::ranges::all_of(corners, [&](int i) { return before[std::size_t(i)] == after[std::size_t(i)]; }))
            continue;
        // Takes in the old and the new corners, since the pixels that a triangle leaves must be
        // painted too. If a corner at x = 10 moves to 14 and the others stay at 0, the area spans
        // 0 to 14.
        for (const int i : corners)
            for (const platform::DrawVertex& vertex : {before[std::size_t(i)], after[std::size_t(i)]})
                changed = {glm::min(changed.min, Vec2(vertex.x, vertex.y)),
                           glm::max(changed.max, Vec2(vertex.x, vertex.y))};
    }
    // The extra pixel makes up for the rounding in toPixels(): a right edge at 10.4 would round to
    // 10 and lose the pixel column it reaches into, while 11.4 rounds to 11. The clip is applied
    // afterwards, so the margin cannot go beyond it.
    changed = changed.grown(1).intersection(y.clip);
    return changed.isEmpty() ? SDL_Rect{} : toPixels(changed);
}

/// What a change to the commands of one list can alter. A change inside a layer can alter all of the layer, as
/// laid down.
class Reach {
public:
    // Notes for each command the BeginLayer of the outermost layer around it, or the command
    // itself outside of layers. For triangles, BeginLayer, triangles, BeginMask, triangles,
    // EndMasked, triangles this gives 0, 1, 1, 1, 1, 1, 6. The depth falls only after the entry is
    // written, so the closing command still belongs to its layer.
    explicit Reach(const DrawList& list) : list_(list), outermost_(list.commands.size()) {
        int depth = 0;
        std::size_t begin = 0;
        for (std::size_t i = 0; i < list.commands.size(); ++i) {
            const Kind kind = list.commands[i].kind;
            if (kind == Kind::BeginLayer && depth++ == 0)
                begin = i;
            outermost_[i] = depth > 0 ? begin : i;
            if (kind == Kind::EndMasked || kind == Kind::EndCutOut)
                --depth;
        }
    }

    bool inLayer(std::size_t index) const { return list_.commands[outermost_[index]].kind == Kind::BeginLayer; }

    SDL_Rect of(std::size_t index) {
        const std::size_t outermost = outermost_[index];
        if (!inLayer(index))
            return coveredPixels(list_, index);
        // Bounds are worked out once for each layer, however many of its commands have changed.
        const auto [known, isNew] = layers_.try_emplace(outermost);
        if (isNew)
            known->second = layerBounds(list_, outermost);
        return known->second;
    }

private:
    const DrawList& list_;
    std::vector<std::size_t> outermost_;
    std::map<std::size_t, SDL_Rect> layers_;
};

bool touch(const SDL_Rect& a, const SDL_Rect& b) {
    // Rectangles that merely share an edge or a corner count too: one from 0 to 10 touches one
    // that begins at 10.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

/// Joins the rectangles that touch, and all of them if there are too many to paint one by one.
std::vector<SDL_Rect> joined(std::vector<SDL_Rect> areas) {
    for (bool joinedSome = true; joinedSome;) {
        joinedSome = false;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (touch(areas[i], areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + std::ptrdiff_t(j));
                    joinedSome = true;
                    // The grown rectangle may now touch some that were passed over, so the search
                    // for it begins again at i + 1. Those before i get their turn in the next
                    // round of the outer loop.
                    j = i;
                }
    }
    if (areas.size() > mostAreas) {
        for (const SDL_Rect& area : std::span(areas).subspan(1))
            SDL_UnionRect(&areas[0], &area, &areas[0]);
        areas.resize(1);
    }
    return areas;
}

} // namespace

SDL_Rect toPixels(const Rect& rect) {
    // Rounds the edges and not the size, so that neighbours still meet: 0.4 to 10.6 becomes 0 to
    // 11, and a rectangle that starts at 10.6 begins at 11.
    const PixelSize min(glm::round(rect.min));
    const PixelSize size = glm::max(PixelSize(glm::round(rect.max)) - min, 0);
    return {min.x, min.y, size.x, size.y};
}

std::span<const platform::DrawVertex> verticesOf(const DrawList& list, const DrawCommand& command) {
    return std::span(list.vertices).subspan(command.firstVertex, command.vertexCount);
}

// Goes by all vertices of the command, whether or not an index uses them. Commands that only open
// or close layers and masks cover nothing themselves.
SDL_Rect coveredPixels(const DrawList& list, std::size_t index) {
    const DrawCommand& command = list.commands[index];
    if (command.kind != Kind::Triangles)
        return {};
    constexpr float far = std::numeric_limits<float>::max();
    Rect covered{Vec2(far), Vec2(-far)};
    for (const platform::DrawVertex& vertex : verticesOf(list, command))
        covered = {glm::min(covered.min, Vec2(vertex.x, vertex.y)), glm::max(covered.max, Vec2(vertex.x, vertex.y))};
    covered = covered.grown(1).intersection(command.clip);
    return covered.isEmpty() ? SDL_Rect{} : toPixels(covered);
}

// Expects `begin` at a BeginLayer, which brings the depth to 1. Inner layers add their triangles,
// those of their masks included, so the result may be larger than needed but not too small.
SDL_Rect layerBounds(const DrawList& list, std::size_t begin) {
    SDL_Rect bounds{};
    int depth = 0;
    for (std::size_t i = begin; i < list.commands.size(); ++i) {
        const Kind kind = list.commands[i].kind;
        if (kind == Kind::Triangles) {
            const SDL_Rect covered = coveredPixels(list, i);
            // SDL_UnionRect passes over an empty rectangle, so the empty start does not pull the
            // bounds to the origin.
            SDL_UnionRect(&bounds, &covered, &bounds);
        } else if (kind == Kind::BeginLayer) {
            ++depth;
        } else if (depth == 1) {
            // What the mask draws can only take away from the layer.
            break;
        } else if (kind != Kind::BeginMask) {
            --depth;
        }
    }
    return bounds;
}

// The count stops only where no layer is open, so the commands can be split there. If triangles,
// BeginLayer and triangles are alike and the fourth command differs, the result is 1.
std::size_t unchangedBack(const DrawList& before, const DrawList& after) {
    if (before.background != after.background)
        return 0;
    std::size_t outside = 0;
    int depth = 0;
    const std::size_t shorter = std::min(before.commands.size(), after.commands.size());
    for (std::size_t i = 0; i < shorter && paintAlike(before, before.commands[i], after, after.commands[i]); ++i) {
        const Kind kind = after.commands[i].kind;
        depth += kind == Kind::BeginLayer ? 1 : kind == Kind::EndMasked || kind == Kind::EndCutOut ? -1 : 0;
        if (depth == 0)
            outside = i + 1;
    }
    return outside;
}

bool sameBack(const DrawList& a, const DrawList& b, std::size_t count) {
    // A list with fewer commands than `count` does not match. With a count of 0 the backgrounds
    // alone decide.
    if (a.background != b.background || a.commands.size() < count || b.commands.size() < count)
        return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!paintAlike(a, a.commands[i], b, b.commands[i]))
            return false;
    return true;
}

std::vector<SDL_Rect> changedAreas(const DrawList& before, const DrawList& after, PixelSize viewSize) {
    const SDL_Rect view{0, 0, viewSize.x, viewSize.y};
    // The background lies behind everything, so a new one alters the whole view.
    if (before.background != after.background)
        return {view};

    const std::size_t oldCount = before.commands.size(), newCount = after.commands.size();
    const auto alike = [&](std::size_t oldIndex, std::size_t newIndex) {
        return paintAlike(before, before.commands[oldIndex], after, after.commands[newIndex]);
    };
    // Paired by position when the counts agree; otherwise all that lies between what begins and ends alike.
    std::vector<std::size_t> oldChanges, newChanges;
    std::vector<SDL_Rect> areas;
    if (oldCount == newCount) {
        const Reach oldReach(before), newReach(after);
        for (std::size_t i = 0; i < newCount; ++i) {
            const DrawCommand &was = before.commands[i], &is = after.commands[i];
            if (alike(i, i))
                continue;
            // Only outside of layers may the area shrink to single triangles. Within a layer the
            // change can reach further, so such commands go by the layer's bounds below.
            if (!oldReach.inLayer(i) && !newReach.inLayer(i) && sameShape(before, was, after, is)) {
                // SDL_IntersectRect cuts the area to the view and is false when nothing is left,
                // in which case there is nothing to paint.
                if (SDL_Rect area = changedTriangles(before, was, after, is); SDL_IntersectRect(&area, &view, &area))
                    areas.push_back(area);
                continue;
            }
            oldChanges.push_back(i);
            newChanges.push_back(i);
        }
    } else {
        std::size_t head = 0, tail = 0;
        const std::size_t shorter = std::min(oldCount, newCount);
        while (head < shorter && alike(head, head))
            ++head;
        // The bound keeps a command from counting in both head and tail. From A B C to A X B C,
        // head is 1 and tail is 2: nothing of the old list has changed, and only X of the new one.
        // From A to A A, head is 1 and tail stays 0.
        while (tail < shorter - head && alike(oldCount - 1 - tail, newCount - 1 - tail))
            ++tail;
        for (std::size_t i = head; i < oldCount - tail; ++i)
            oldChanges.push_back(i);
        for (std::size_t i = head; i < newCount - tail; ++i)
            newChanges.push_back(i);
    }

    // Adds the area of each listed command, in the list that it comes from. Both lists are needed:
    // the old one for what has to vanish, the new one for what has to appear.
    const auto add = [&](const DrawList& list, const std::vector<std::size_t>& changes) {
        Reach reach(list);
        for (const std::size_t index : changes) {
            SDL_Rect area = reach.of(index);
            if (SDL_IntersectRect(&area, &view, &area))
                areas.push_back(area);
        }
    };
    add(before, oldChanges);
    add(after, newChanges);
    return joined(std::move(areas));
}

} // namespace host
