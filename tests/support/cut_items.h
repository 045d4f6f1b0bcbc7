#pragma once

#include "engine/node.h"
#include "engine/ui/scroll_view.h"

#include <string>
#include <vector>

namespace support {

/// The items of a scroll view's content that an edge of the view cuts across, so that they show only in part.
inline std::vector<std::string> itemsCutBy(const engine::ScrollView& scroll, bool top, bool bottom) {
    const engine::Node& view = scroll.node();
    const auto heightOf = [&](const engine::Node& item, float y) {
        return view.toLocal(item.toWorld(engine::Vec3(0, y, 0))).y;
    };
    const auto cuts = [](float edge, float low, float high) { return low < edge - 0.5f && high > edge + 0.5f; };
    std::vector<std::string> cut;
    for (const engine::Node* item : scroll.content->children()) {
        const float low = heightOf(*item, item->rect().min.y);
        const float high = heightOf(*item, item->rect().max.y);
        if ((top && cuts(view.rect().max.y, low, high)) || (bottom && cuts(view.rect().min.y, low, high)))
            cut.push_back(item->name);
    }
    return cut;
}

} // namespace support
