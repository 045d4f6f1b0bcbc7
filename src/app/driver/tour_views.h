// The views of the tour that need more set up than a player's taps. Each subsystem keeps its own in a file of
// `app/driver/` (`event_views.cpp`, `social_views.cpp`, ...), registered as the driver's commands are:
//
//     const TourView eventPlayView("EventPlay", [](UIManager&) { openEvent(2); });
//
// A view that its file's `opener` opens as it should needs none.
#pragma once

#include "game/core/match_types.h"
#include "game/items/item.h"

#include <string_view>

namespace game {
class UIManager;
}

namespace app {

/// What a view is given after it opened, before it is looked at.
inline constexpr float secondsToSettle = 0.8f;

struct TourView {
    using Open = void (*)(game::UIManager& menu);

    /// The name is the view's node, or a further state of it. A view that sets something moving as it opens is looked
    /// at once that has come to rest, `settle` seconds after.
    TourView(std::string_view name, Open open, float settle = secondsToSettle);
};

/// The lobby of the online match of that type.
void openLobby(game::UIManager& menu, game::PlayType type);
/// The boards of an offline match.
void openBoards(game::UIManager& menu);
/// The items screen at that tab, at a level that shows every state of a card: owned, on offer, for sale, out of reach.
void openItems(game::UIManager& menu, game::ItemKind tab);

} // namespace app
