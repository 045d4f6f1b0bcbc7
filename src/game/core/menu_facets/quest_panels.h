// The quest menu and the two progress banners.
#pragma once

#include "engine/ref.h"
#include "engine/signal.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

class MenuQuestPanels {
public:
    static constexpr MenuDoor<MenuQuestPanels> instance{};

    /// Raised when a task or achievement reward may have become claimable.
    static inline engine::Signal<> completeMove;

    engine::Ref<engine::Node> QuestMenu, QuestProgressMenu, AchievementUnlockMenu;

    /// Marks the buttons whose rewards have become claimable.
    virtual void onComepeteMove() = 0;

protected:
    ~MenuQuestPanels() = default;
};

} // namespace game
