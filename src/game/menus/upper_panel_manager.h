#pragma once

#include "game/prelude.h"

namespace game {

/// The menu's top bar: balances, level, picture and frame. It follows the economy and the profile while it shows.
/// Every widget but the frame may be left out.
class UpperPanelManager : public Component {
public:
    static inline Instance<UpperPanelManager> instance;

    /// Takes on a `TopBar` variant.
    void ActiveUpperPanel(int panel);
    void showProfile(bool show);
    void showPlusButtons(bool show);
    void updateUI();

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void ApplesChanged(std::int64_t coins);
    void ApplesDiamondsChanged(std::int64_t gems);
    void ApplesXpLevelChanged(int level);
    void ApplesXpBarValueChanged(float share);
    void ApplesXpsChanged(int xp);
    void AppliesPlayerImageChanged(Picture picture);
    void AppliesPlayerFrameImageChanged(Picture frame);

    Ref<Node> playerProfile;
    Ref<Image> playerProfileBoarder;
    Ref<Node> playerProfileEditObject;
    Ref<Node> xpBarObject;
    Ref<Slider> xpBarSlider;
    Ref<Label> xpsRequiredText;
    Ref<Label> xpLevelText;
    Ref<Label> coinValueText;
    Ref<Label> diamondsValueText;
    Ref<Node> coinPlusButton; ///< Each plus sign lies below the button that opens the shop.
    Ref<Node> diamondPlusButton;
    Ref<Image> playerImage;
};

} // namespace game
