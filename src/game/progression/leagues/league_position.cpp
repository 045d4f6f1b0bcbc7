/*
 * Decides how a new league position reaches the menu. If the popup is already up, it is emptied
 * and filled again after a short delay, together with the ladder. Otherwise it opens only while
 * none of the registered popups is up, and a refill skips that question. Without the menu's panels
 * nothing happens.
 */
#include "game/progression/leagues/league_position.h"

#include "game/backend/http_request_handler.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/registration_points.h"
#include "game/progression/leagues/league_ladder.h"
#include "game/progression/leagues/new_position_handler.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

/// Lets the position popup drop its old rows first.
constexpr float refillDelaySeconds = 0.2f;

// Built on first use, so registering works whatever order the source files are initialised in.
std::vector<bool (*)()>& popupsOverLeaguePosition() {
    static std::vector<bool (*)()> popups;
    return popups;
}

TARNWICK_REGISTRATION_POINTS leaguePositionPoints{
    {"showNoLeaguePositionOver", registration_points::SetBy::start, [] { return !popupsOverLeaguePosition().empty(); }},
};

void CallNewpositionData() {
    // Both handlers are looked up when the delay ends, since either may have gone by then.
    if (NewPositionHandler::instance)
        NewPositionHandler::instance->AssignData();
    if (AllLeagueDataHandler::instance)
        AllLeagueDataHandler::instance->AssignData();
}

} // namespace

void showLeaguePosition() {
    if (!MenuSeasonPanels::instance)
        return;
    if (MenuSeasonPanels::instance->NewPositionAsPopup && NewPositionHandler::instance) {
        NewPositionHandler::instance->ClearData();
        HttpRequestHandler::Instance()->callAfter(refillDelaySeconds, CallNewpositionData);
    } else if (std::ranges::none_of(popupsOverLeaguePosition(), [](bool (*anyIsUp)()) { return anyIsUp(); })) {
        MenuSeasonPanels::instance->Active_DeActiveNewPositionPopup(true);
    }
}

void showNoLeaguePositionOver(bool (*anyIsUp)()) {
    popupsOverLeaguePosition().push_back(anyIsUp);
}

} // namespace game
