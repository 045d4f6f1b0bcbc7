/*
 * Runs the lobby's carousel of arena cards. Every frame finds the card nearest the centre, resizes
 * the cards and, unless a drag, a slide or a fast fling is under way, eases the content towards
 * that card. Arrows slide by a tween, while outside requests jump through lobbySelected, which is
 * connected just while the carousel is enabled. All of them meet in currentstate, the selected
 * card.
 */
#include "game/menus/scroll_sanp.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/backend/replies/configuration.h"
#include "game/core/arenas.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/online/photon_launcher.h"
#include "platform/json.h"

namespace game {

SCENE_COMPONENT(ScrollSanp);

using namespace menu_access;

namespace {

constexpr int matchesOfABeginner = 6;
constexpr float flingSpeed = 250; ///< Units a second; below it the carousel snaps.
constexpr float snapRate = 5;     ///< The share of the way that it snaps in a second.
constexpr float slideSeconds = 0.5f;
constexpr float sideCardScale = 0.85f;

[[maybe_unused]] const bool readsItsSetting = [] {
    readSettings(SettingsStep::rules, [](const platform::Json& config) {
        // A configuration without this key leaves the switch as it was.
        if (const platform::Json& snap = config["enableAutoScrollSnap"]; snap.exists())
            ScrollSanp::enableAutoScrollSnap = snap.asBool();
    });
    return true;
}();

} // namespace

void ScrollSanp::describe(Fields& fields) {
    SCENE_FIELDS(_RectPanel, ScrollPanel, _center, _Bttn, RightButton, LeftButton, scale);
    SCENE_HANDLER(MoveRight);
    SCENE_HANDLER(MoveLeft);
    SCENE_HANDLER(Onvaluechange);
}

void ScrollSanp::SelectLobbyOnline(int state) {
    if (enableAutoScrollSnap)
        lobbySelected.emit(state);
}

int ScrollSanp::currentStateAsPerCoins() {
    // Up to 6 online matches count as a beginner's, who starts at the first arena. The ratio is
    // checked for zero because it divides below.
    if (AnalyticsData::totalMatchesOnline <= matchesOfABeginner || Arenas::current().ratioOfLobbySelection == 0)
        return 0;
    // With 10000 coins and a ratio of 10 the budget is 1000: a fee of 1000 is refused, one of 500
    // accepted. The search runs down from the last arena, so it relies on fees rising with the
    // index, and it ends at arena 0 whatever that costs.
    const std::int64_t budget = economy().masterCoins() / Arenas::current().ratioOfLobbySelection;
    int arena = int(Arenas::current().lobbyData.size()) - 1;
    while (arena > 0 && Arenas::current().lobbyData[arena].entryFees >= budget)
        --arena;
    return arena;
}

void ScrollSanp::onEnable() {
    lobbySelected.connect(*this, &ScrollSanp::lobbySellected);
    // Called directly rather than emitted, so the opening position does not depend on
    // enableAutoScrollSnap.
    lobbySellected(currentStateAsPerCoins());
}

void ScrollSanp::onDisable() {
    lobbySelected.disconnect(*this);
}

void ScrollSanp::lobbySellected(int state) {
    // At least one card is needed, as std::clamp requires a lower bound that is not above the
    // upper.
    currentstate = std::clamp(state, 0, lastCard());
    PhotonLauncher::currentSelectedLobbyIndex = currentstate;
    // A fling or slide still running would carry the content away from the place set below.
    _RectPanel->stopMovement();
    tween::kill(*ScrollPanel);
    ScrollPanel->setAnchoredPosition(targetPos(currentstate));
    updateArrows();
}

void ScrollSanp::onFrame() {
    const int minButtonNum = nearestCard();
    const bool isSliding = tween::isTweening(*ScrollPanel);
    if (std::exchange(previousindex, minButtonNum) != minButtonNum) {
        audio().Play_LobbyChange();
        // During a slide currentstate already holds the destination, and the cards passed on the
        // way must not replace it.
        if (!isSliding)
            currentstate = minButtonNum;
        updateArrows();
    }
    resizeCards(minButtonNum);

    // The player's finger takes over from a running slide.
    if (_RectPanel->isDragging()) {
        tween::kill(*ScrollPanel);
    } else if (!isSliding && std::abs(_RectPanel->velocity.x) <= flingSpeed) {
        _RectPanel->stopMovement();
        const Vec2 place = ScrollPanel->anchoredPosition();
        const Vec2 target = targetPos(minButtonNum);
        // Coming to a full stop lets the host skip drawing.
        const bool isThere = std::abs(place.x - target.x) < 0.5f;
        // At 0.02 seconds a frame the share is 0.1, so content 100 units away moves 10.
        ScrollPanel->setAnchoredPosition(isThere ? target : engine::lerp(place, target, snapRate * frameTime().delta));
    }
}

void ScrollSanp::resizeCards(int minButtonNum) {
    const float easing = 0.5f * frameTime().delta;
    for (int card = 0; card <= lastCard(); ++card) {
        const float now = _Bttn[card]->localScale().x;
        // With scale 0.0085, a card at 0.85 and a frame of 0.02 seconds, the step is about 0.017.
        // The clamp then holds sizes between 0.85 and 1.
        const float step = engine::lerp(scale, now, easing);
        _Bttn[card]->setLocalScale(std::clamp(card == minButtonNum ? now + step : now - step, sideCardScale, 1.0f));
    }
}

void ScrollSanp::Onvaluechange() {
    const Vec2 place = ScrollPanel->anchoredPosition();
    // Targets are negated card positions, so the last card gives the lower bound: cards from 0 to
    // 900 allow -900 to 0.
    const float inside = std::clamp(place.x, endScrollRectXValue(), startScrollRectXValue());
    if (inside != place.x) {
        _RectPanel->stopMovement();
        ScrollPanel->setAnchoredPosition({inside, place.y});
    }
}

void ScrollSanp::slideBy(int cards) {
    // Counts from the selected card, not the nearest, so quick clicks add up while a slide is
    // running.
    currentstate = std::clamp(currentstate + cards, 0, lastCard());
    _RectPanel->stopMovement();
    tween::kill(*ScrollPanel);
    tween::moveAnchored(*ScrollPanel, targetPos(currentstate), slideSeconds);
    updateArrows();
}

void ScrollSanp::updateArrows() {
    RightButton->setActive(currentstate < lastCard());
    LeftButton->setActive(currentstate > 0);
}

int ScrollSanp::nearestCard() const {
    const auto distance = [this](const Ref<Node>& card) {
        return std::abs(_center->position().x - card->position().x);
    };
    // Of two cards equally near, the first wins.
    const auto nearest = std::min_element(_Bttn.begin(), _Bttn.end(),
                                          [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    return int(nearest - _Bttn.begin());
}

Vec2 ScrollSanp::targetPos(int card) const {
    return {-_Bttn.at(card)->anchoredPosition().x, ScrollPanel->anchoredPosition().y};
}

} // namespace game
