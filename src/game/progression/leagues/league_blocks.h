#pragma once

#include "game/backend/http_state.h"
#include "game/prelude.h"

#include <cstdint>
#include <optional>

#include <string_view>

namespace game {

class PositionDataAssigner;
struct LeaderBoardEntry;
struct LeaguePrize;

// What the league screens show alike: the leaderboard's league tab and the new-position views.

/// The emblem of a league index; none for an index that names no league.
void showEmblem(const std::vector<Ref<Node>>& emblems, int index);
void setInteractable(const Ref<Node>& button, bool interactable);

/// The previous league's prize: a claim and its icon, or for a rank without one only the acknowledgement.
void showPrize(const LeaguePrize& prize, const Ref<Node>& claimButton, const Ref<Node>& okButton,
               const Ref<Node>& coinIcon, const Ref<Node>& gemIcon, Label& value);

/// A table row's player and what his rank wins in that league; his rank is the table's to give.
void fillRow(PositionDataAssigner& row, const LeaderBoardEntry& entry, int leagueIndex);

/// Settles the previous league and pays what its rank won, with the claim's sound, its analytics (gems under
/// `gemsSource`) and the icons' flight from the one that shows the prize. False if it had been settled already.
bool claimPreviousLeague(std::string_view gemsSource, const Ref<Node>& coinIcon, const Ref<Node>& gemIcon);

/// Once the league's time has run out, asks for the table again by `operation`, once for each end time, so that a
/// league that stays over after the refetch is not asked about again. `refetchedEnd` is the screen's record of it.
void refetchOncePerEnd(std::optional<std::int64_t>& refetchedEnd, HTTP_STATE operation);

} // namespace game
