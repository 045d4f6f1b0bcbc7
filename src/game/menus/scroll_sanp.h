#pragma once

#include "game/prelude.h"

namespace game {

/// The lobby's carousel: it snaps the card nearest the centre into place and enlarges it.
/// The content and its cards are anchored at the centre of the view.
class ScrollSanp : public Component {
public:
    static inline bool enableAutoScrollSnap = true;
    static inline int currentstate = 0; ///< The selected card.

    /// Jumps to a card, if the carousel shows and the backend allows it.
    static void SelectLobbyOnline(int state);
    static void resetAutoScrollSnapConfig(bool enable) { enableAutoScrollSnap = enable; }
    /// The dearest arena that a practised player can easily afford.
    static int currentStateAsPerCoins();

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    void lobbySellected(int state);
    void MoveRight() { slideBy(1); }
    void MoveLeft() { slideBy(-1); }
    void Onvaluechange();
    void slideBy(int cards);
    void resizeCards(int minButtonNum);
    void updateArrows();
    int lastCard() const { return int(_Bttn.size()) - 1; }
    int nearestCard() const;
    /// Where the content is while this card is centred.
    Vec2 targetPos(int card) const;
    float startScrollRectXValue() const { return targetPos(0).x; }
    float endScrollRectXValue() const { return targetPos(lastCard()).x; }

    static inline Signal<int> lobbySelected;

    Ref<ScrollView> _RectPanel;
    Ref<Node> ScrollPanel;
    Ref<Node> _center;
    std::vector<Ref<Node>> _Bttn;
    Ref<Node> RightButton;
    Ref<Node> LeftButton;
    float scale = 0.0085f; ///< What a card grows or shrinks in a frame, at least.
    int previousindex = 0;
};

} // namespace game
