#pragma once

#include "game/prelude.h"

namespace game {

/// The carousel of the aim-booster packs: it snaps the nearest card to its centre, and enlarges it.
class ScrollSnapping : public Component {
public:
    /// Raised when an arrow's move has settled, except in a sale.
    static inline Signal<> btnClickEvent;

    void describe(Fields& fields) override;

private:
    /// A screen that fills its cards itself leaves these unbound.
    struct PackLabels {
        void describe(Fields& fields);

        Ref<Label> price, percentage, offer;
    };

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void NextBtnClick();
    void PreviousBtnClick();
    void StartDrag();
    void EndDrag();

    void showPacks() const;
    float DistancefromCenter(int card) const;
    void findCentredCard();
    void slideTo(int card);
    void delay();
    void AnimateCenterElement();
    void CheckArrows(int centerBtnId) const;
    void handleDownSwitches(int index) const;

    bool isSalePackageScroll = false;
    Ref<Node> HoldingPanel, center;
    std::vector<Ref<Node>> btn; ///< The cards, evenly spaced.
    std::vector<PackLabels> packs;
    Ref<Node> NextBtn, PreviousBtn;
    float minCardScaling = 0.9f;
    float MaxCardScaling = 1;
    float ScrollSpeed = 0.2f; ///< The seconds that an arrow's move takes.
    float ScaleDelay = 0.1f;
    std::vector<Ref<Image>> downToggles; ///< A sale's page marks.
    Color selectedColor;
    float maxscaleOnSelected = 1.3f;
    float minscaleNonSelected = 0.7f;

    int btnDistance = 0;
    int m_MinDistanceBtnNum = 0; ///< The centred card.
    bool IsDragging = false;
    bool IsScrollingStarted = false;
    float Scalespeed = 0; ///< In seconds; the first scaling is instant.
};

} // namespace game
