#pragma once

#include "game/items/item.h"

namespace game {

class ItemStore;

/// The items screen: it switches between the three tabs.
class ItemManager : public Component {
public:
    /// An item was chosen, unlocked or upgraded. The profile is uploaded when the screen next closes.
    static inline bool isDataChanged = false;

    void ActiveItemPanel(ItemKind tab);

    void describe(Fields& fields) override;

private:
    void onEnable() override;
    void onDisable() override;

    void firstOpeneAssign();
    void showTab(ItemKind tab);
    void handleExlamation();
    /// Tells of the items bought on another device too, and paid back here, once the screen shows.
    void sayBoughtItemsRepaid();

    // By `ItemKind`.
    std::vector<Ref<ItemStore>> itemPanel;
    std::vector<Ref<Button>> itemButton;
    Ref<Node> pucksExlamtion, boardsExlamation;
    Ref<Node> repaidNotice;
};

} // namespace game
