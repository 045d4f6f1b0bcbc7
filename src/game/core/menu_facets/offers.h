// The offers of the home screen: removing the ads, the boosters, the bundle and the festival.
#pragma once

#include <cstdint>

#include "engine/ref.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Node;
}

namespace game {

class MenuOffers {
public:
    static constexpr MenuDoor<MenuOffers> instance{};

    /// The festival's popup is up; it takes the back key.
    static inline bool isDiwaliPopup = false;
    engine::Ref<engine::Node> DiwaliEventPopup;

    // The grants need no menu.
    static void removeAdsSucesss();
    static void removeAdsSucesss_40_Off();
    static void removeAdsSucesss_80_Off();
    static void removeAds_NewYear_Sucesss(bool firstOffer);
    /// The seconds left of the unlimited aim booster. Clears a window that is over.
    static std::int64_t getTimeDifference();

    /// Opens whichever offer the season and the calendar call for.
    virtual void openMultiRemovePopup() = 0;
    virtual void HandleAimBoosterPopup(bool enable) = 0;
    virtual void HandleSaleBooster(bool value) = 0;
    virtual void Close_IndependenceDayOffer_Popup() = 0;
    virtual void OpenDiwaliPopupPanel() = 0;
    virtual void HandleMadeINdiaBUtton() = 0;

protected:
    ~MenuOffers() = default;
};

} // namespace game
