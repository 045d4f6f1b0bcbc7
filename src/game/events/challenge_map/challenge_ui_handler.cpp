/*
 * Fills the column of level buttons, scrolls to the level that matters now and keeps a marker on
 * the furthest unlocked one. onEnable does the full setup and picks Index, lastUnockedLevel and
 * any level with a due chest; the update signal later repaints buttons and goal without touching
 * these or the scroll position. Scrolling waits a frame in snapWhenLaidOut, then OnScroll decides
 * whether the marker shows.
 */
#include "game/events/challenge_map/challenge_ui_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/events/challenge_event_handler.h"
#include "game/events/challenge_goal/challenge_event_ui.h"
#include "game/events/challenge_map/challenge_ui.h"
#include "game/events/challenges_handler.h"
#include "game/physics/challenge_shot.h"

#include <algorithm>

namespace game {

SCENE_COMPONENT(ChallengeUIHandler);

void ChallengeUIHandler::describe(Fields& fields) {
    SCENE_FIELDS(challengeUILists, unlockImage, playedImage, scrollRect, rect, contentPanel, handUI, particleEffect,
                 challengeEventUi);
    SCENE_HANDLER(OnScroll);
}

void ChallengeUIHandler::onEnable() {
    // Connected while the map is enabled and dropped in onDisable, so an update emitted with the
    // map closed does not reach it.
    updateEventUi.connect(*this, [this] { updateEventUiLocal(); });
    ChallengesHandler& levels = *ChallengesHandler::instance;
    levels.setBoardToUnlock();
    Index = 0;
    data = nullptr;
    lastUnockedLevel = 0;

    const ChallengeData* first = levels.level(0);
    handUI->setActive(first && !first->isPlayed);
    // Levels and buttons may differ in number: 12 levels with 10 buttons draw 10, while 8 levels
    // leave two buttons that are hidden below.
    const int count = std::min(levels.levelCount(), static_cast<int>(challengeUILists.size()));
    for (int i = 0; i < count; ++i) {
        ChallengeData& level = levels.challengeDatas[static_cast<std::size_t>(i)];
        challengeUILists[static_cast<std::size_t>(i)]->setData(i, level, *this, true);
        // If several chests are due, the last one in level order is offered.
        if (level.isChestDue())
            data = &level;
        if (level.isUnlock)
            Index = lastUnockedLevel = i;
    }
    for (std::size_t i = static_cast<std::size_t>(count); i < challengeUILists.size(); ++i)
        challengeUILists[i]->node().setActive(false);

    // The level last played wins over the furthest unlocked one as the place to scroll to, but the
    // marker still follows lastUnockedLevel.
    const int played = ChallengeShot::current().currentChallangeIndex;
    if (played >= 0 && played < count)
        Index = played;
    restartTask(snapping, snapWhenLaidOut(Index));
    // Index must be settled by now: enabling the goal panel starts its icons, and
    // getPrevChallengeRectTransofrm may choose their target from Index.
    challengeEventUi->node().setActive(ChallengeEventHandler::instance->challengeEvent.has_value());

    if (data && TimerChallengeRewardUI::Instance)
        TimerChallengeRewardUI::Instance->setData(*data);
    placeMarker();
}

void ChallengeUIHandler::onStart() {
    restartTask(snapping, snapWhenLaidOut(Index));
}

void ChallengeUIHandler::onDisable() {
    updateEventUi.disconnect(*this);
}

void ChallengeUIHandler::updateEventUiLocal() {
    ChallengesHandler& levels = *ChallengesHandler::instance;
    const int count = std::min(levels.levelCount(), static_cast<int>(challengeUILists.size()));
    for (int i = 0; i < count; ++i)
        challengeUILists[static_cast<std::size_t>(i)]->setData(i, levels.challengeDatas[static_cast<std::size_t>(i)],
                                                               *this, false);
    challengeEventUi->updateUI(true);
}

Task ChallengeUIHandler::snapWhenLaidOut(int level) {
    // The content has its size only once the layout has run.
    co_await nextFrame();
    if (level >= 0 && level < static_cast<int>(challengeUILists.size()))
        SnapTo(challengeUILists[static_cast<std::size_t>(level)]->node());
    OnScroll();
}

void ChallengeUIHandler::SnapTo(const Node& target) {
    // The point 30 units above the target comes to the middle of the view; the view keeps its edges in bounds.
    constexpr float above = 30;
    scrollRect->stopMovement();
    // Shifts the content by the target's distance from the view's origin. A target at y = 200
    // gives 230, so content at y = -100 moves to -330.
    const float targetY = scrollRect->node().toLocal(target.position()).y + above;
    const Vec2 content = contentPanel->anchoredPosition();
    contentPanel->setAnchoredPosition({content.x, content.y - targetY});
}

// True when all four corners lie inside the view, so a button that is partly scrolled out counts
// as not visible. Corners are compared in world space, since the two nodes have different local
// spaces.
bool ChallengeUIHandler::isVisible(const Node& rectTra) const {
    const Rect own = rectTra.rect();
    const Rect area = rect->rect();
    const Vec3 areaMin = rect->toWorld({area.min, 0});
    const Vec3 areaMax = rect->toWorld({area.max, 0});
    const std::array<Vec2, 4> points{own.min, {own.max.x, own.min.y}, own.max, {own.min.x, own.max.y}};
    return std::ranges::all_of(points, [&](Vec2 corner) {
        const Vec3 world = rectTra.toWorld({corner, 0});
        return world.x >= areaMin.x && world.x <= areaMax.x && world.y >= areaMin.y && world.y <= areaMax.y;
    });
}

void ChallengeUIHandler::OnScroll() {
    if (challengeUILists.empty())
        return;
    const Node& furthest = challengeUILists.at(static_cast<std::size_t>(lastUnockedLevel))->node();
    const bool visible = isVisible(furthest);
    particleEffect->setActive(visible);
    // The marker is placed by world position, so it has to be moved again as the content scrolls
    // under it.
    if (visible)
        placeMarker();
}

void ChallengeUIHandler::placeMarker() {
    if (challengeUILists.empty())
        return;
    particleEffect->setPosition(challengeUILists.at(static_cast<std::size_t>(lastUnockedLevel))->node().position());
}

// A played index of 4 gives button 4. Index 0, or one out of range, falls back to the button
// before Index, so Index 6 gives 5 and Index 0 stays at 0. The result is also held to the last
// button, and the list must have at least one.
Node& ChallengeUIHandler::getPrevChallengeRectTransofrm() const {
    const int played = ChallengeShot::current().currentChallangeIndex;
    const int count = static_cast<int>(challengeUILists.size());
    const int level = played > 0 && played < count ? played : std::max(0, Index - 1);
    return challengeUILists.at(static_cast<std::size_t>(std::min(level, count - 1)))->node();
}

} // namespace game
