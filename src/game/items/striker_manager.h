#pragma once

#include "game/items/item_store.h"

namespace game {

/// The strikers tab, which also sells upgrades.
class StrikerManager : public ItemStore {
public:
    static inline Instance<StrikerManager> instance;

    StrikerManager();

    /// The hint that points at the skin button has just come up.
    bool isFTUEActive = false;
    /// The paint of a card's label, by `StrikerType`.
    std::vector<engine::Gradient> strikerLabelImage;

    void SelectStriker(int strikerNumber) { choose(strikerNumber); }
    void unlockedNewItem(bool isUnlocked) { finishUnlock(isUnlocked); }
    void UpgradeStriker(int strikerNo);
    void actualUpgrade(bool upgradeStriker, int strikerNumber);
    /// Ends the skin hint for good.
    void openSkinChooser();

    static std::string getTypeName(StrikerType type);
    Color getColorTypeString(StrikerType type) const;

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void onDisable() override;
    void switchConfirmation(bool open) override;
    void afterDrawing(bool hasJustOpened) override;
    Task PlayParticle(int id) override;

    void offerSkinHint();
    void ListenerMethod();
    /// Tells of the upgrades that a merge cut off at a striker's highest level, and paid back, once the tab shows.
    void sayCutUpgradesRepaid();

    Color classicColor, liteColor, heavyColor, superliteColor, superHeavyColor;
    Ref<Node> repaidNotice;
    bool isUPgrading = false;
};

} // namespace game
