// What the social screen's files share: the click, the lists' object, and the rows kept across a refresh.
#pragma once

#include "game/core/audio_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/social/social_network_handler.h"

#include <algorithm>
#include <vector>

namespace game::social_screen {

inline void playClick() {
    if (AudioManager::_obj)
        AudioManager::_obj->Play_ButtonClick();
}

inline SocialNetworkHandler& social() {
    return *SocialNetworkHandler::Instance;
}

inline int ownUserId() {
    return PlayerProfileManager::instance->playerUser_Id;
}

/// Whether the services know this player: without an id, his lists are not empty but unknown.
inline bool hasProfileId() {
    return PlayerProfileManager::instance->isUserPresent();
}

template <typename Row>
void clearList(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows)
        if (row)
            row->node().destroy();
    rows.clear();
}

template <typename Row>
Ref<Row> makeRow(const Ref<Node>& prefab, const Ref<Node>& parent) {
    Node& node = prefab->instantiate(parent.get());
    node.setActive(true);
    return node.get<Row>();
}

/// The row that showed `shows` before the refresh, taken out of `rows`, or a new one; at `place` among its siblings.
/// A row lives as long as its entry is listed, so that a press, a wait or a popup begun on it is not lost.
template <typename Row, typename Shows>
Ref<Row> keptRow(std::vector<Ref<Row>>& rows, Shows shows, const Ref<Node>& prefab, const Ref<Node>& parent,
                 int place) {
    const auto kept = std::ranges::find_if(rows, [&](const Ref<Row>& row) { return row && shows(*row); });
    Ref<Row> row;
    if (kept != rows.end()) {
        row = *kept;
        rows.erase(kept);
    } else {
        row = makeRow<Row>(prefab, parent);
    }
    row->node().setSiblingIndex(place);
    return row;
}

} // namespace game::social_screen
