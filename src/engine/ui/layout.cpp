/*
 * Measures what nodes need and sets the sizes and places of those in each canvas. A change only
 * marks the layout as stale; the next update walks down from the canvases, settling a node's size
 * before it arranges its children and goes on to them. Widths come before heights throughout,
 * because the height of wrapped text depends on its width. Rows, columns and grids measure and
 * arrange with the same helpers, so that a node gets the room it was measured for.
 */
#include "engine/ui/layout.h"

#include <numeric>

#include "engine/runtime.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// Measuring is recursive: these two ask for a node's content, which in turn asks them about its
// children.
float wantedWidth(const Node& node);
float wantedHeight(const Node& node, float width);

/// What a node's layout, widgets or children need. A `width` of 0 leaves the width free.
Vec2 contentSizeOf(const Node& node, float width) {
    // A layout decides alone; failing that, the first widget that has a size does, and the
    // children count only if there is neither.
    if (Layout* layout = node.inRole<Layout>())
        return layout->contentSize(width);
    for (const auto& component : node.components())
        if (component->role() == Component::Role::Widget)
            if (const auto size = static_cast<Widget&>(*component).contentSize(width))
                return *size;

    Vec2 needed(0);
    node.forEachChild([&](const Node& child) {
        if (!child.isActive() || child.ignoresLayout)
            return;
        // A child that fills has a negative size delta where it keeps a margin. With -20 in a
        // width of 200 it is measured at 180, and the 20 are added back.
        const Vec2 margin(child.widthRule == Sizing::Fill ? -child.sizeDelta().x : 0,
                          child.heightRule == Sizing::Fill ? -child.sizeDelta().y : 0);
        const float childWidth = child.widthRule == Sizing::Fill && width > 0 ? width - margin.x : wantedWidth(child);
        needed = glm::max(needed, Vec2(childWidth, wantedHeight(child, childWidth)) + margin);
    });
    return needed;
}

float wantedWidth(const Node& node) {
    // A node that fills is asked for its content too; stretching it is up to the caller.
    return node.widthRule == Sizing::Fixed ? node.size().x : contentSizeOf(node, 0).x;
}

float wantedHeight(const Node& node, float width) {
    return node.heightRule == Sizing::Fixed ? node.size().y : contentSizeOf(node, width).y;
}

/// The width of a column's item.
float widthWithin(const Node& item, float room) {
    // When the width is free, `room` is 0 less the padding and so may be negative. An item that
    // fills then falls back to its content.
    if (room <= 0 || item.widthRule == Sizing::Fixed)
        return wantedWidth(item);
    return item.widthRule == Sizing::Fill ? room : std::min(wantedWidth(item), room);
}

// A spare of 30 gives 0, 15 or 30. If it is negative, centred content sticks out equally on both
// sides.
float offsetFor(Layout::Align align, float spare) {
    return spare * float(align) / 2;
}

float totalOf(const std::vector<float>& lengths, float gap) {
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * float(lengths.size() - 1));
}

/// Shares out what the other lengths leave of `room` among those that fill; if they leave nothing, those that may
/// shrink do so in proportion.
void shareRoom(std::vector<float>& lengths, const std::vector<Sizing>& rules, float gap, float room) {
    // Items that fill must come in with a length of 0. With a gap of 10 and a room of 100, a fixed
    // 30 and two that fill leave 50, so 25 each. Two contents of 60 lack 30 of their 120, so each
    // shrinks by a quarter to 45.
    const float spare = room - totalOf(lengths, gap);
    const auto fillers = float(std::count(rules.begin(), rules.end(), Sizing::Fill));
    float shrinkable = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i)
        shrinkable += rules[i] == Sizing::Content ? lengths[i] : 0;

    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (spare >= 0 && rules[i] == Sizing::Fill)
            lengths[i] = spare / fillers;
        else if (spare < 0 && rules[i] == Sizing::Content && shrinkable > 0)
            lengths[i] *= std::max(1 + spare / shrinkable, 0.f);
    }
}

void layOut(Node& node, bool isPlaced) {
    // A size given by the parent's layout must stand. Otherwise the width is set first, since the
    // height is measured with it.
    if (!isPlaced && node.widthRule == Sizing::Content)
        node.setSize({contentSizeOf(node, 0).x, node.size().y});
    if (!isPlaced && node.heightRule == Sizing::Content)
        node.setSize({node.size().x, contentSizeOf(node, node.size().x).y});
    Layout* layout = node.inRole<Layout>();
    if (layout)
        layout->arrange();
    node.forEachChild([&](Node& child) {
        if (child.isShown())
            layOut(child, layout && !child.ignoresLayout);
    });
}

} // namespace

SCENE_COMPONENT(Row);
SCENE_COMPONENT(Column);
SCENE_COMPONENT(Grid);

void invalidateLayout() {
    runtime().layoutIsStale = true;
    requestFrame();
}

void updateLayout() {
    Runtime& state = runtime();
    if (!state.layoutIsStale)
        return;
    for (Canvas* canvas : state.canvases)
        layOut(canvas->node(), true);
    // Cleared last, so that changes made by the pass itself do not call for another.
    state.layoutIsStale = false;
}

void Layout::describe(Fields& fields) {
    SCENE_FIELDS(gap, padding);
    fields.choice("alignX", alignX, "start center end");
    fields.choice("alignY", alignY, "start center end");
}

void Layout::onEnable() {
    invalidateLayout();
}

// Measuring and arranging both start from this list, so they agree on which children count and in
// what order.
std::vector<Node*> Layout::items() const {
    std::vector<Node*> items = node().children();
    std::erase_if(items, [](const Node* each) { return !each->isActive() || each->ignoresLayout; });
    return items;
}

void Layout::place(Node& item, Vec2 topLeft, Vec2 size) const {
    // Anchored to the parent's top left, where y runs up, hence the minus. With a padding of 10,
    // an item of 100 by 40 at the origin with its pivot in the middle goes to (60, -30).
    item.setAnchors({0, 1}, {0, 1});
    item.setSizeDelta(size);
    item.setAnchoredPosition({padding.left + topLeft.x + size.x * item.pivot().x,
                              -(padding.top + topLeft.y + size.y * (1 - item.pivot().y))});
}

std::vector<float> Row::widths(const std::vector<Node*>& items, float room) const {
    const bool hugs = node().widthRule == Sizing::Content;
    std::vector<float> widths;
    std::vector<Sizing> rules;
    for (const Node* item : items) {
        // A row as wide as its content has nothing to share out, so an item that fills counts with
        // its content.
        rules.push_back(hugs && item->widthRule == Sizing::Fill ? Sizing::Content : item->widthRule);
        widths.push_back(room > 0 && rules.back() == Sizing::Fill ? 0 : wantedWidth(*item));
    }
    if (room > 0)
        shareRoom(widths, rules, gap, room);
    return widths;
}

Vec2 Row::contentSize(float width) {
    const std::vector<Node*> all = items();
    // Heights are measured at the widths the items will really get, after sharing and shrinking.
    const std::vector<float> lengths = widths(all, width - padding.total().x);
    float height = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        height = std::max(height, wantedHeight(*all[i], lengths[i]));
    return Vec2(totalOf(lengths, gap), height) + padding.total();
}

void Row::arrange() {
    const std::vector<Node*> all = items();
    const Vec2 room = node().size() - padding.total();
    const std::vector<float> lengths = widths(all, room.x);
    // Once an item fills, nothing is spare and the alignment has no effect.
    float x = offsetFor(alignX, room.x - totalOf(lengths, gap));
    for (std::size_t i = 0; i < all.size(); ++i) {
        Node& item = *all[i];
        float height = item.heightRule == Sizing::Fill ? room.y : wantedHeight(item, lengths[i]);
        // Content is limited to the row's height, while a fixed height may stick out.
        if (item.heightRule == Sizing::Content)
            height = std::min(height, room.y);
        place(item, {x, offsetFor(alignY, room.y - height)}, {lengths[i], height});
        x += lengths[i] + gap;
    }
}

Vec2 Column::contentSize(float width) {
    std::vector<float> heights;
    float widest = 0;
    for (const Node* item : items()) {
        const float itemWidth = widthWithin(*item, width - padding.total().x);
        widest = std::max(widest, itemWidth);
        heights.push_back(wantedHeight(*item, itemWidth));
    }
    return Vec2(widest, totalOf(heights, gap)) + padding.total();
}

void Column::arrange() {
    const std::vector<Node*> all = items();
    const Vec2 room = node().size() - padding.total();
    // In a column as tall as its content there is nothing to share, so each item gets what it was measured with.
    const bool hugs = node().heightRule == Sizing::Content;
    std::vector<float> widths, heights;
    std::vector<Sizing> rules;
    for (const Node* item : all) {
        rules.push_back(hugs && item->heightRule == Sizing::Fill ? Sizing::Content : item->heightRule);
        widths.push_back(widthWithin(*item, room.x));
        heights.push_back(rules.back() == Sizing::Fill ? 0 : wantedHeight(*item, widths.back()));
    }
    // Only heights are shared out; each width was settled against the full room, and the heights
    // were measured with it.
    shareRoom(heights, rules, gap, room.y);

    float y = offsetFor(alignY, room.y - totalOf(heights, gap));
    for (std::size_t i = 0; i < all.size(); ++i) {
        place(*all[i], {offsetFor(alignX, room.x - widths[i]), y}, {widths[i], heights[i]});
        y += heights[i] + gap;
    }
}

void Grid::describe(Fields& fields) {
    Layout::describe(fields);
    SCENE_FIELDS(cell, columns);
}

int Grid::columnsIn(float room) const {
    // Each cell counts with its gap, so the room gets one more: 320 with cells of 100 and gaps of
    // 10 is 330 / 110, or 3 columns. The 0.01 keeps rounding from losing the last one. There is at
    // least one column, even when the width is free.
    return columns > 0 ? columns : std::max(int((room + gap + 0.01f) / std::max(cell.x + gap, 1.f)), 1);
}

Vec2 Grid::contentSize(float width) {
    const int across = columnsIn(width - padding.total().x);
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int down = (int(items().size()) + across - 1) / across;
    // Without items the gap taken off would make the height negative, hence the maximum.
    return glm::max(Vec2(across, down) * (cell + gap) - gap, Vec2(0)) + padding.total();
}

void Grid::arrange() {
    const std::vector<Node*> all = items();
    const Vec2 room = node().size() - padding.total();
    const int across = columnsIn(room.x);
    // A room of 320 shared by 3 columns with gaps of 10 gives cells of 100.
    const Vec2 size(cell.x > 0 ? cell.x : (room.x + gap) / float(across) - gap, cell.y);
    const Vec2 spare = room + gap - Vec2(across, (int(all.size()) + across - 1) / across) * (size + gap);
    const Vec2 corner(offsetFor(alignX, spare.x), offsetFor(alignY, spare.y));
    for (int i = 0; i < int(all.size()); ++i)
        place(*all[std::size_t(i)], corner + Vec2(i % across, i / across) * (size + gap), size);
}

} // namespace engine
