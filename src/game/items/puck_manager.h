#pragma once

#include "game/items/item_store.h"

namespace game {

/// The pucks tab. The item help ends here, when the player takes the free set.
class PuckManager : public ItemStore {
public:
    static inline Instance<PuckManager> instance;

    PuckManager();

    void SelectPuckStyle(int puckNumber);
    void actualUnlock(bool isUnlocked) { finishUnlock(isUnlocked); }

private:
    void onCreate() override { instance = this; }
    void switchConfirmation(bool open) override;
    void putInUse(Item item) override;
    void beforeGrant(Item item) override;
    void afterDrawing(bool hasJustOpened) override;
    Task PlayParticle(int id) override;

    void DeActiveScroll();
    static void endItemHelp();
};

} // namespace game
