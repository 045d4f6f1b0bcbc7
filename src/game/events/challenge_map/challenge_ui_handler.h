#pragma once

#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

class ChallengeEventUI;
class ChallengeUI;
struct ChallengeData;

/// The challenge map: a scrolling column of level buttons with the goal panel, and a marker on the furthest level.
class ChallengeUIHandler : public Component {
public:
    static inline Instance<ChallengeUIHandler> instance;
    /// Asks the open map to draw its buttons and goal again.
    static inline Signal<> updateEventUi;
    static void UpdateEventUIStatic() { updateEventUi.emit(); }

    void updateEventUiLocal();
    void OnScroll();
    void SnapTo(const Node& target);
    bool isVisible(const Node& rectTra) const;
    /// Where the goal's flying icons land: the level last played, or the one below the centred level.
    Node& getPrevChallengeRectTransofrm() const;

    void describe(Fields& fields) override;

    std::vector<Ref<ChallengeUI>> challengeUILists;
    Picture unlockImage;
    Picture playedImage;
    Ref<ScrollView> scrollRect;
    Ref<Node> rect;
    Ref<Node> contentPanel;
    Ref<Node> handUI;
    Ref<Node> particleEffect;
    Ref<ChallengeEventUI> challengeEventUi;
    int Index = 0;
    ChallengeData* data = nullptr; ///< a level whose chest is earned and not opened
    int lastUnockedLevel = 0;
    std::array<Vec2, 4> corners{};

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    Task snapWhenLaidOut(int level);
    void placeMarker();

    TaskHandle snapping;
};

} // namespace game
