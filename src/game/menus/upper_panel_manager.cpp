/*
 * Keeps the menu's top bar in step with the player's balances, level and pictures. While the
 * component is enabled, events from EconomyManager and PlayerProfileManager lead to small handlers
 * that each write one widget, and updateUI runs those handlers with the managers' current values.
 * ActiveUpperPanel works apart from this and only picks which parts of the bar are visible. Both
 * managers must have their instances before the panel is enabled, because enabling ends with a
 * full refresh.
 */
#include "game/menus/upper_panel_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/menus/ui_manager.h"

namespace game {

SCENE_COMPONENT(UpperPanelManager);

namespace {

void showNumber(const Ref<Label>& label, std::int64_t number) {
    if (label)
        label->setText(std::to_string(number));
}

} // namespace

void UpperPanelManager::describe(Fields& fields) {
    // The frame is the one required widget, so the code below uses it without a null check. A
    // field moved into this list or out of it needs its checks changed to match.
    SCENE_FIELDS(playerProfileBoarder);
    OPTIONAL_SCENE_FIELDS(playerProfile, playerProfileEditObject, xpBarObject, xpBarSlider, xpsRequiredText,
                          xpLevelText, coinValueText, diamondsValueText, coinPlusButton, diamondPlusButton,
                          playerImage);
}

void UpperPanelManager::onCreate() {
    instance = this;
}

void UpperPanelManager::onEnable() {
    // Each connection here has its counterpart in onDisable, so a new event must be added in both
    // places.
    EconomyManager::updateUI.connect(*this, &UpperPanelManager::updateUI);
    EconomyManager::changeEvent.connect(*this, &UpperPanelManager::ApplesChanged);
    EconomyManager::diamondsChangeEvent.connect(*this, &UpperPanelManager::ApplesDiamondsChanged);
    EconomyManager::xpLevelChangeEvent.connect(*this, &UpperPanelManager::ApplesXpLevelChanged);
    EconomyManager::xpBarStatusEvent.connect(*this, &UpperPanelManager::ApplesXpBarValueChanged);
    EconomyManager::xpsChangeEvent.connect(*this, &UpperPanelManager::ApplesXpsChanged);
    PlayerProfileManager::changePlayerImage.connect(*this, &UpperPanelManager::AppliesPlayerImageChanged);
    PlayerProfileManager::changePlayerFrameImage.connect(*this, &UpperPanelManager::AppliesPlayerFrameImageChanged);
    // Events tell only of later changes. This refresh brings in whatever changed while the panel
    // was disabled.
    updateUI();
}

void UpperPanelManager::onDisable() {
    EconomyManager::updateUI.disconnect(*this);
    EconomyManager::changeEvent.disconnect(*this);
    EconomyManager::diamondsChangeEvent.disconnect(*this);
    EconomyManager::xpLevelChangeEvent.disconnect(*this);
    EconomyManager::xpBarStatusEvent.disconnect(*this);
    EconomyManager::xpsChangeEvent.disconnect(*this);
    PlayerProfileManager::changePlayerImage.disconnect(*this);
    PlayerProfileManager::changePlayerFrameImage.disconnect(*this);
}

void UpperPanelManager::updateUI() {
    const EconomyManager& economy = *EconomyManager::instance;
    ApplesChanged(economy.masterCoins());
    ApplesDiamondsChanged(economy.masterDiamonds());
    ApplesXpLevelChanged(economy.MasterXpLevel);
    ApplesXpBarValueChanged(economy.completeXPBarValue);
    ApplesXpsChanged(economy.MasterXp);
    AppliesPlayerImageChanged(PlayerProfileManager::instance->playerImage);
    AppliesPlayerFrameImageChanged(PlayerProfileManager::instance->playerFrameImage);
}

void UpperPanelManager::ApplesChanged(std::int64_t coins) {
    showNumber(coinValueText, coins);
}

void UpperPanelManager::ApplesDiamondsChanged(std::int64_t gems) {
    showNumber(diamondsValueText, gems);
}

void UpperPanelManager::ApplesXpLevelChanged(int level) {
    showNumber(xpLevelText, level);
}

void UpperPanelManager::ApplesXpBarValueChanged(float share) {
    if (xpBarSlider)
        xpBarSlider->setValue(share);
}

// The event carries only the player's own points. The second number is read from the economy at
// this moment, so 40 points of 100 show as "40/100".
void UpperPanelManager::ApplesXpsChanged(int xp) {
    if (xpsRequiredText)
        xpsRequiredText->setText(std::to_string(xp) + "/" +
                                 std::to_string(EconomyManager::instance->nextLevelXPRequire));
}

void UpperPanelManager::AppliesPlayerImageChanged(Picture picture) {
    if (playerImage)
        playerImage->picture = std::move(picture);
}

void UpperPanelManager::AppliesPlayerFrameImageChanged(Picture frame) {
    playerProfileBoarder->picture = std::move(frame);
}

// The plus signs depend on the UI manager's current state and not on `panel`, so that state must
// be set before this call. A `panel` outside the TopBar range still updates them but leaves the
// profile part as it was.
void UpperPanelManager::ActiveUpperPanel(int panel) {
    const GameState screen = UIManager::instance->currentState;
    showPlusButtons(screen != GameState::ShopPanel && screen != GameState::matchMakingPanel);
    if (panel >= TOP_BAR_HOME && panel <= TOP_BAR_BALANCES)
        showProfile(panel != TOP_BAR_BALANCES);
}

void UpperPanelManager::showProfile(bool show) {
    playerProfileBoarder->setActive(show);
    for (const Ref<Node>& part : {playerProfile, playerProfileEditObject, xpBarObject})
        if (part)
            part->setActive(show);
}

void UpperPanelManager::showPlusButtons(bool show) {
    for (const Ref<Node>& plus : {coinPlusButton, diamondPlusButton}) {
        if (!plus)
            continue;
        plus->setActive(show);
        // The plus sign is only a part of the button, so hiding it would leave the button open to
        // taps. Both are switched together.
        plus->getInParents<Button>()->setInteractable(show);
    }
}

} // namespace game
