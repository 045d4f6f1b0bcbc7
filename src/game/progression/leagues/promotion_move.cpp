// The promotion: the player's row leaves a gap at his old place, flies up to a gap that opens at his new one, and its
// rank runs to the new rank. The rows between keep the ranks of the table without him until he has arrived.
#include "game/progression/leagues/new_position_view.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/audio_manager.h"
#include "game/progression/leaderboard/position_data_assigner.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/leagues/league_blocks.h"
#include "platform/preferences.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The same key that NewPositionView::AssignData writes when there is no promotion; the two must
// stay equal.
constexpr const char* lastRankKey = "LeagueLastRank";
/// A player never shown a rank in this league starts below every table.
constexpr int unknownLastRank = 100;
constexpr std::size_t mostGaps = 5;
constexpr float snapSeconds = 0.3f;
constexpr float gapSeconds = 0.5f;
constexpr float riseSeconds = 1;
constexpr float rankRunSeconds = 0.5f;

bool isSeparator(const Node& node) {
    return node.name.find("PromotionLabel") != std::string::npos;
}

// Gaps and separators are known by their node names alone, so renaming either prefab in the scene
// would break the promotion.
bool isGap(const Node& node) {
    return node.name.find("EmptyData") != std::string::npos;
}

// Zero or less counts as no stored rank. The 100 then matches no row of a shorter table, so no gap
// opens for an old place and the flight starts from refrenceImage.
int storedLastRank() {
    const int rank = platform::preferences().getInt(lastRankKey);
    return rank <= 0 ? unknownLastRank : rank;
}

Vec3 centreOf(const Node& node) {
    return node.toWorld(Vec3(node.rect().center(), 0));
}

} // namespace

// One more child also adds one spacing to the table. A closed gap has a height of minus that
// spacing, so with the default 10 it adds 10 - 10 = 0 and shifts nothing.
Node& NewPositionView::addGap(int siblingIndex, bool open) {
    Node& gap = emptyPrefab->instantiate(parent.get());
    gap.setSize({gap.size().x, open ? openGap : -rowGap});
    gap.setActive(true);
    gap.setSiblingIndex(siblingIndex);
    return gap;
}

// Runs as a task over several seconds, and each wait lets the movement before it end, since the
// next step measures where things have come to rest. It needs mainObj, which AssignData checks
// before starting it.
Task NewPositionView::ChangeIndex() {
    const LeagueLeaderboardData& league = *LeagueDataHandler::instance->leagueLeaderboardData;
    const int lastRank = storedLastRank();
    const int newRank = league.MyRank;

    // A copy of the list, because addGap puts new children among the parent's while the loop runs.
    for (Node* child : parent->children())
        positionDataAssigners.push_back(child);
    for (const Ref<Node>& child : positionDataAssigners) {
        if (isSeparator(*child))
            continue;
        if (child == &mainObj->node()) {
            // The closed gap takes the place of the hidden row, and myDataMovable, filled with the
            // same entry but the old rank, flies in its stead.
            addGap(child->siblingIndex(), false);
            child->setActive(false);
            PositionDataAssigner& moving = *myDataMovable;
            moving.ClearData();
            moving.rank = lastRank;
            moving.isMyData = true;
            // The search always finds an entry, as mainObj exists only if one holds the player's
            // rank.
            const auto own = std::ranges::find(league.leaderBoardEntries, newRank, &LeaderBoardEntry::Rank);
            fillRow(moving, *own, league.NewLeagueIndex);
            moving.AssignData();
            continue;
        }
        // The player's old place lies just below the row that now shows the rank above it.
        if (child->get<PositionDataAssigner>()->rank + 1 == lastRank)
            addGap(child->siblingIndex() + 1, true);
    }
    // Children come from top to bottom, so for a rising player the first gap is his new place and
    // the second his old one.
    for (Node* child : parent->children())
        if (isGap(*child) && emptyArray.size() < mostGaps)
            emptyArray.push_back(child);
    co_await seconds(snapSeconds);

    SnapTo(*emptyArray[0]);
    // Waits out the scroll, so that the positions read below are final.
    co_await seconds(snapSeconds);

    updateLayout();
    Node& moving = myDataMovable->node();
    // If the old place is missing or scrolled out of view, the row sets out from refrenceImage
    // instead.
    const bool oldPlaceShows = emptyArray.size() > 1 && isVisible(*emptyArray[1]);
    const Vec3 start = centreOf(oldPlaceShows ? *emptyArray[1] : *refrenceImage);
    moving.setActive(true);
    moving.setPosition(Vec3(moving.position().x, start.y, moving.position().z));
    // The new place opens while the others close at the same pace, so the table keeps its height.
    // Each step must lay the table out again, or the rows would not follow.
    for (std::size_t i = 0; i < emptyArray.size(); ++i) {
        Node& gap = *emptyArray[i];
        tween::property(gap, Property::Size, PropertyValue(gap.size().x, i == 0 ? openGap : -rowGap, 0, 0), gapSeconds)
            .onUpdate(invalidateLayout);
    }
    co_await seconds(gapSeconds);

    updateLayout();
    tween::moveY(moving, centreOf(*emptyArray[0]).y, riseSeconds);
    co_await seconds(0.2f);

    AudioManager::_obj->Play_SwooshSound();
    co_await seconds(0.3f);

    // Starts 0.2 + 0.3 seconds into the rise of one second and takes 0.5, so the rank reaches its
    // end just as the row lands.
    tween::value(moving, float(lastRank), float(newRank), rankRunSeconds, [this](float rank) {
        myDataMovable->rank = static_cast<int>(std::lround(rank));
        myDataMovable->ChangeRank();
    });
    // Covers the remaining half second of the rise and leaves another half second at rest.
    co_await seconds(1);

    finishPromotion();
}

void NewPositionView::finishPromotion() {
    const LeagueLeaderboardData& league = *LeagueDataHandler::instance->leagueLeaderboardData;
    myDataMovable->node().setActive(false);
    for (const Ref<Node>& gap : emptyArray)
        if (gap)
            gap->destroyNow();
    emptyArray.clear();
    mainObj->node().setActive(true);
    std::size_t entry = 0;
    // Walks rows and entries side by side. Separators use up no entry, and the gaps are not in
    // this list, as it was taken before they were added. Entry 6, which showed 5 during the rise,
    // gets its 6 back.
    for (const Ref<Node>& child : positionDataAssigners) {
        if (!child || isSeparator(*child) || entry == league.leaderBoardEntries.size())
            continue;
        const Ref<PositionDataAssigner> row = child->get<PositionDataAssigner>();
        row->rank = league.leaderBoardEntries[entry++].Rank;
        row->ChangeRank();
    }
    updateLayout();
    promotionParticle->node().setPosition(centreOf(mainObj->node()));
    promotionParticle->play();
    // Stored only now, so a promotion that is cut short starts from the old rank next time.
    platform::preferences().setInt(lastRankKey, league.MyRank);
    LeagueDataHandler::instance->isCanICallGetLeagueLeaderboard = false;
}

void NewPositionView::SnapScroll() {
    if (mainObj)
        SnapTo(mainObj->node());
}

/// Brings the target to the middle of the view, as far as the table reaches.
void NewPositionView::SnapTo(const Node& target) {
    updateLayout();
    Node& content = *scrollRect->content;
    const Vec2 from = content.anchoredPosition();
    const Node& view = scrollRect->node();
    const float middle = view.rect().center().y;
    const float targetY = view.toLocal(centreOf(target)).y;
    const float travel = std::max(content.size().y - view.size().y, 0.f);
    // From offset 100, a target 150 below the middle asks for 250; with content of 600 in a view
    // of 400 the limit is 200, so it stops there.
    const float y = std::clamp(from.y + middle - targetY, 0.f, travel);
    scrollRect->stopMovement();
    tween::moveAnchored(content, Vec2(from.x, y), snapSeconds);
}

/// Whether any corner of the target lies within the table's visible area.
bool NewPositionView::isVisible(const Node& target) const {
    const Rect area = rect->rect();
    const Rect own = target.rect();
    for (const Vec2 corner : {own.min, own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)})
        if (area.contains(Vec2(rect->toLocal(target.toWorld(Vec3(corner, 0))))))
            return true;
    return false;
}

} // namespace game
